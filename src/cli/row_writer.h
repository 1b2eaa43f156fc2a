#pragma once
// The operation list's rows as taliro-cli totals prints them, written straight into the output:
// the ten cells the list shows (columns 2 to 11), tab-separated or as the list's CSV export
// writes its lines. The same bytes as making each cell's text and converting it, at a fraction
// of the cost: the texts that depend on an id or a day alone are made once per id or day (the
// rows come by day), the rest is written in place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/records.h"
#include "model/value_unit.h"

namespace taliro {
class CTaliroDoc;
}

namespace taliro::cli {

class OutputWriter;

class RowWriter {
 public:
  enum class Form { Tabs, Csv };
  RowWriter(const CTaliroDoc& doc, const ValueUnit& unit, Form form);

  void Write(OutputWriter& out, const Operation& op);
  // Whether a row written so far showed a figure as "—".
  bool WroteUnshownFigure() const { return unshown_; }

 private:
  // The written form of the category's or the currency's cell of each id.
  struct Names {
    std::vector<std::string> forms;  // by id, for the small ids files have
    std::vector<bool> made;
    std::unordered_map<int32_t, std::string> other;
  };
  const std::string& Named(Names& names, const Operation& op, int column, int32_t id);
  std::string FormOf(std::string_view bytes) const;
  char* Text(char* p, std::string_view bytes) const;
  char* Amount(char* p, double value);
  char* Date(char* p, const DateTime& date);
  char* LastModified(char* p, const DateTime& date);

  const CTaliroDoc& doc_;
  ValueUnit unit_;
  bool csv_;
  char separator_;
  std::string end_;
  std::string income_, expense_, yes_, no_, dash_;
  Names categories_, currencies_;
  int64_t dateDay_ = 0;
  std::string dateForm_;
  bool dateMade_ = false;
  // The last modifications lie near their rows' dates, a few days apart: "D-M-YYYY " of the
  // last day seen in each of a few slots.
  struct DayPrefix {
    int64_t day = INT64_MIN;
    char text[16] = {};
    size_t size = 0;
  };
  std::array<DayPrefix, 8> modifiedDays_;
  bool unshown_ = false;
};

// How a long list's rows are shared out: blocks of this many rows made on this many threads
// (one: all on the calling thread).
struct RowThreads {
  unsigned threads = 1;
  size_t blockRows = 4096;
  // As many as the machine has cores, at most four: writing is then about as fast as the
  // stream takes it.
  static RowThreads ForThisMachine();
};

// The count rows rowAt(0), rowAt(1), ... written in order into out; whether one showed a figure
// as "—". On several threads each block goes into a buffer of its own and out in its turn, at
// most two blocks a thread held at once; the bytes are the same as on one. The rows and the
// document are only read meanwhile.
bool WriteRows(OutputWriter& out, const CTaliroDoc& doc, const ValueUnit& unit,
               RowWriter::Form form, size_t count,
               const std::function<const Operation&(size_t)>& rowAt, RowThreads threads);

}  // namespace taliro::cli
