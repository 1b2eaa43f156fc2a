#pragma once
// How the process's allocator treats the memory of a closed document.

namespace taliro {

// Called once at start-up, before the first document is read. Keeps the memory of a closed
// document (up to 256 MiB) for the next one instead of handing it back to the system and
// paying a page fault per 4 KiB again when it is reopened.
void TuneMemoryForDocuments();

}  // namespace taliro
