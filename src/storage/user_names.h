#pragma once
// Who owns a file, as the messages name them.

#include <sys/types.h>

#include <string>

namespace taliro {

// The login name of the user uid, or the number where the system knows no name for it.
std::string UserName(uid_t uid);

}  // namespace taliro
