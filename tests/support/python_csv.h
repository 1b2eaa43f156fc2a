#pragma once
// Reads a CSV file back the way a script would, with Python's csv module (python3 is one of
// the packages tools/setup.sh installs): "utf-8-sig" takes off the byte-order mark, and the
// module's default dialect is the one spreadsheets write.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace taliro {

// The rows and their fields; nothing when python3 fails (its error goes to stderr).
inline std::optional<std::vector<std::vector<std::string>>> ReadCsvWithPython(
    const std::string& path) {
  // Fields and rows come back separated by the unit and record separators, which no test
  // text holds; everything else, line breaks too, as the module read it.
  const std::string script =
      "import csv,sys\n"
      "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
      "  for row in csv.reader(f, strict=True):\n"
      "    sys.stdout.buffer.write('\\x1f'.join(row).encode() + b'\\x1e')\n";
  std::string command = "python3 -c \"" + script + "\" '" + path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  while (const size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  size_t start = 0;
  while (start < out.size()) {
    const size_t end = out.find('\x1e', start);
    if (end == std::string::npos) break;
    std::vector<std::string> fields(1);
    for (size_t i = start; i < end; ++i) {
      if (out[i] == '\x1f')
        fields.emplace_back();
      else
        fields.back() += out[i];
    }
    rows.push_back(std::move(fields));
    start = end + 1;
  }
  return rows;
}

}  // namespace taliro
