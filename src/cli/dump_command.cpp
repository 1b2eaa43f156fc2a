// taliro-cli dump FILE: the whole document as JSON, fields in file order, written record by
// record (a million records would otherwise be a tree of a few gigabytes first).
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "model/cp1251.h"

namespace taliro::cli {
namespace {

// Laid out as a JSON library's dump with an indent of two, whose number forms it also uses.
class JsonOut {
 public:
  explicit JsonOut(OutputWriter& out) : out_(out) {}

  // Opens an object or an array; the first member follows without a comma.
  void Open(char bracket) {
    out_.Put(bracket);
    ++depth_;
    first_ = true;
  }
  // Closes it; one that got nothing is "{}" or "[]".
  void Close(char bracket) {
    --depth_;
    if (!first_) {
      out_.Put('\n');
      Indent();
    }
    out_.Put(bracket);
    first_ = false;
    out_.EndRow();
  }
  // The next member of an object, its value to follow.
  void Key(std::string_view name) {
    Item();
    out_.Put('"');
    out_.Put(name);
    out_.Put("\": ");
  }
  // The next element of an array.
  void Item() {
    if (!first_) out_.Put(',');
    out_.Put('\n');
    Indent();
    first_ = false;
  }

  void Int(int64_t value) { out_.Put(std::to_string(value)); }
  // JSON has no place for the non-finite values a file may hold.
  void Float(double value) {
    if (std::isnan(value))
      out_.Put("\"nan\"");
    else if (std::isinf(value))
      out_.Put(value > 0 ? "\"inf\"" : "\"-inf\"");
    else
      out_.Put(nlohmann::json(value).dump());
  }
  void Null() { out_.Put("null"); }
  // A document text (Windows-1251) as a JSON string.
  void Text(std::string_view bytes) {
    utf8_.clear();
    AppendCp1251AsUtf8(utf8_, bytes);
    out_.Put('"');
    for (const char c : utf8_) {
      switch (c) {
        case '"': out_.Put("\\\""); break;
        case '\\': out_.Put("\\\\"); break;
        case '\b': out_.Put("\\b"); break;
        case '\f': out_.Put("\\f"); break;
        case '\n': out_.Put("\\n"); break;
        case '\r': out_.Put("\\r"); break;
        case '\t': out_.Put("\\t"); break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out_.Put(escaped);
          } else {
            out_.Put(c);
          }
      }
    }
    out_.Put('"');
  }
  void Date(const DateTime& date) {
    Open('{');
    Key("status");
    Int(date.Status());
    Key("value");
    Float(date.Value());
    Close('}');
  }

 private:
  void Indent() {
    for (int i = 0; i < depth_; ++i) out_.Put("  ");
  }

  OutputWriter& out_;
  std::string utf8_;
  int depth_ = 0;
  bool first_ = true;
};

void WriteDocument(const OpenedDocument& opened, JsonOut& j) {
  const CTaliroDoc& doc = *opened.doc;
  j.Open('{');
  j.Key("version");
  if (std::isnan(opened.version))
    j.Null();
  else
    j.Float(opened.version);
  j.Key("password");
  j.Text(doc.Password());
  j.Key("lastCurrencyId");
  j.Int(doc.LastCurrencyId());
  j.Key("lastCategoryId");
  j.Int(doc.LastCategoryId());
  j.Key("lastOperationId");
  j.Int(doc.LastOperationId());
  j.Key("lastMasterOpId");
  j.Int(doc.LastMasterOpId());
  j.Key("currencies");
  j.Open('[');
  for (const Currency& c : doc.Currencies()) {
    j.Item();
    j.Open('{');
    j.Key("id");
    j.Int(c.id);
    j.Key("name");
    j.Text(c.name);
    j.Close('}');
  }
  j.Close(']');
  j.Key("categories");
  j.Open('[');
  for (const Category& c : doc.Categories()) {
    j.Item();
    j.Open('{');
    j.Key("id");
    j.Int(c.id);
    j.Key("name");
    j.Text(c.name);
    j.Key("parentId");
    j.Int(c.parentId);
    j.Close('}');
  }
  j.Close(']');
  j.Key("operations");
  j.Open('[');
  for (const Operation& op : doc.Operations()) {
    j.Item();
    j.Open('{');
    j.Key("id");
    j.Int(op.id);
    j.Key("date");
    j.Date(op.date);
    j.Key("descr");
    j.Text(op.descr);
    j.Key("type");
    j.Int(op.type);
    j.Key("categoryId");
    j.Int(op.categoryId);
    j.Key("sum");
    j.Float(op.sum);
    j.Key("currencyId");
    j.Int(op.currencyId);
    j.Key("sumBGL");
    j.Float(op.sumBGL);
    j.Key("notes");
    j.Text(op.notes);
    j.Key("lastModified");
    j.Date(op.lastModified);
    j.Key("paid");
    j.Int(op.paid);
    j.Key("masterOpId");
    j.Int(op.masterOpId);
    j.Close('}');
  }
  j.Close(']');
  j.Close('}');
}

}  // namespace

int RunDump(const CommandLine& line, CliIo& io) {
  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  OutputWriter out(io.out);
  JsonOut json(out);
  WriteDocument(opened, json);
  out.Put('\n');
  out.Flush();
  return kExitOk;
}

}  // namespace taliro::cli
