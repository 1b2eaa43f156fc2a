#pragma once
// Which column a header click sorted last and in which direction.

namespace taliro {

struct SortClickState {
  int lastColumn = -1;  // none yet
  bool ascending = true;

  // The same column again flips the direction; another column starts ascending. Returns the
  // direction to sort in.
  bool Click(int column);
};

// Every list in typed mode shares one state for the whole run, so a click in one list decides
// the direction of the next click in another: the application owns that one and hands it to
// each typed list. It is never stored.

}  // namespace taliro
