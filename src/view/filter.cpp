#include "view/filter.h"

// Placeholder until the filter lands.
namespace taliro {}
