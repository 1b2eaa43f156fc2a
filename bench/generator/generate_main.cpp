// taliro-generate: writes a synthetic document for benchmarks and examples.
#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>

#include "generator/document_generator.h"
#include "model/cp1251.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

namespace {

// The defaults in brackets repeat those of GeneratorOptions and must change with them.
const char kUsage[] =
    "Usage: taliro-generate [--seed N] [--year Y] [--days D] [--password TEXT] RECORDS FILE\n"
    "Writes a document of RECORDS operation records spread over D days (365) from 1 January\n"
    "of year Y (2024); the same seed (1) gives the same file.\n";

// The whole text must be a number that fits the type: "12x", an empty text, a leading plus or a
// value out of range all give false.
template <typename T>
bool Number(std::string_view text, T& value) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Exit code 2 stands for a wrong command line, 1 for a failure while generating or writing.
int Usage() {
  std::cerr << kUsage;
  return 2;
}

int Run(int argc, char** argv) {
  taliro::GeneratorOptions options;
  std::string positional[2];
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that comes last without its value matches none of the branches below and ends in
    // Usage().
    const bool hasValue = i + 1 < argc;
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--seed" && hasValue) {
      if (!Number(argv[++i], options.seed)) return Usage();
    } else if (arg == "--year" && hasValue) {
      if (!Number(argv[++i], options.firstYear)) return Usage();
    } else if (arg == "--days" && hasValue) {
      if (!Number(argv[++i], options.days) || options.days < 1) return Usage();
    } else if (arg == "--password" && hasValue) {
      const auto text = taliro::Utf8ToCp1251(argv[++i]);
      if (!text) {
        std::cerr << "taliro-generate: the password does not fit Windows-1251\n";
        return 2;
      }
      // The options hold the password in Windows-1251, while the argument is read as UTF-8.
      options.password = *text;
    } else if (count < 2 && !arg.starts_with("-")) {
      // Options and the two plain arguments may be mixed in any order. A third plain argument, or
      // an unknown one starting with a dash, is refused, so a negative record count never gets
      // this far.
      positional[count++] = std::string(arg);
    } else {
      return Usage();
    }
  }
  // The count is tested first, so the number is read only when both arguments were given.
  if (count != 2 || !Number(positional[0], options.records) || options.records < 0) return Usage();
  std::string error;
  // The document is generated and serialized in memory before the file is written, so the memory
  // needed grows with the record count.
  if (!taliro::WriteFileSafely(
          positional[1], taliro::SerializeDocument(taliro::GenerateDocument(options)), error)) {
    std::cerr << "taliro-generate: " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// A document too big for the memory ends with a message, never with an uncaught exception.
int main(int argc, char** argv) {
  // bad_alloc must be caught first, because it is itself a std::exception and the general handler
  // would take it.
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "taliro-generate: not enough memory for that many records\n";
  } catch (const std::exception& e) {
    std::cerr << "taliro-generate: " << e.what() << '\n';
  }
  return 1;
}
