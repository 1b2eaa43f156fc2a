/*
 * Turns successive header clicks into directions: columns 3, 3, 5 give true, false, true.
 */
#include "lists/sort_click_state.h"

namespace taliro {

bool SortClickState::Click(int column) {
  ascending = column == lastColumn ? !ascending : true;
  lastColumn = column;
  return ascending;
}

}  // namespace taliro
