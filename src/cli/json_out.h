#pragma once
// taliro-cli's JSON, written piece by piece into the output (a million records would otherwise
// be a tree of a few gigabytes first), laid out as a JSON library's dump with an indent of two.
// Every value is what a JSON reader takes: a figure that is not finite is null with its text
// beside it, and a date carries its ISO 8601 form.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/date_time.h"

namespace taliro::cli {

class OutputWriter;

class JsonOut {
 public:
  explicit JsonOut(OutputWriter& out) : out_(out) {}

  // Opens an object or an array; the first member follows without a comma.
  void Open(char bracket);
  // Closes it; one that got nothing is "{}" or "[]".
  void Close(char bracket);
  // The next member of an object, its value to follow.
  void Key(std::string_view name);
  // The next element of an array.
  void Item();

  void Int(int64_t value);
  // A finite figure (null for any other).
  void Float(double value);
  // A member holding a figure; one that is not finite is null, with "<name>Text" beside it
  // ("nan", "inf", "-inf").
  void Number(std::string_view name, double value);
  // A member holding a figure as the program writes it ("1234.56"); a text that is no figure
  // ("—") is null, with "<name>Text" beside it.
  void NumberText(std::string_view name, std::string_view utf8);
  void Bool(bool value);
  void Null();
  // A document text (Windows-1251) as a JSON string.
  void Text(std::string_view cp1251);
  // A UTF-8 text as a JSON string.
  void Utf8(std::string_view utf8);
  // {"status", "value", "iso"}: the stored pair and "YYYY-MM-DDTHH:MM:SS", null for a date
  // that is not valid.
  void Date(const DateTime& date);
  // "YYYY-MM-DDTHH:MM:SS" or null.
  void IsoDate(const DateTime& date);
  // "YYYY-MM-DD" or null.
  void IsoDay(const DateTime& date);

 private:
  void Indent();

  OutputWriter& out_;
  std::string utf8_;
  int depth_ = 0;
  bool first_ = true;
};

}  // namespace taliro::cli
