#pragma once
// A folder of its own for one test, removed with everything in it at the end.

#include <string>
#include <string_view>

namespace taliro {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Path() + "/" + name.
  std::string File(std::string_view name) const;

 private:
  std::string path_;
};

// The whole file, or "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Fails the test when the file cannot be written.
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace taliro
