#pragma once
// Cell texts on taliro-cli's one-line-per-row output, written straight into the output buffer.

#include <cstddef>
#include <string>
#include <string_view>

namespace taliro::cli {

// The most a cell or a CSV field of these bytes takes, with one byte to spare for the writers,
// which store four bytes at a time.
inline size_t CellRoom(std::string_view bytes) { return 3 * bytes.size() + 4; }

// A document text (Windows-1251) as UTF-8 at out, with a tab, line break or backslash inside it
// written as "\t", "\n", "\r" or "\\", so it cannot break the line or its columns; the end of
// what was written.
char* WriteCell(char* out, std::string_view bytes);
// A document text as the list's CSV export writes a field (view/core/list_csv.h): quoted when
// it holds a comma, a quote or a line break, disarmed with an apostrophe when it could be
// taken for a formula (never an amount's).
char* WriteCsvField(char* out, std::string_view bytes, bool amount);
// The same onto the end of a string, for texts made once and written many times.
void AppendCell(std::string& out, std::string_view bytes);
void AppendCsvField(std::string& out, std::string_view bytes, bool amount);

// Whether a figure's text (an amount, a total) is the "—" of a figure that cannot be shown.
bool IsUnshownFigure(const std::string& bytes);
// Said once on stderr when the output shows such a figure, so a script can tell a "—" from data.
std::string UnshownFiguresNote(const std::string& path);

}  // namespace taliro::cli
