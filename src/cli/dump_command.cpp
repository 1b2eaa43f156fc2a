// taliro-cli dump FILE: the whole document as JSON, fields in file order.
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/command.h"
#include "cli/open_for_command.h"
#include "model/cp1251.h"

namespace taliro::cli {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no place for the non-finite values a file may hold.
Json Float(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

Json Text(const std::string& bytes) { return Cp1251ToUtf8(bytes); }

Json Date(const DateTime& date) {
  Json j;
  j["status"] = date.Status();
  j["value"] = Float(date.Value());
  return j;
}

Json DocumentJson(const OpenedDocument& opened) {
  const CTaliroDoc& doc = *opened.doc;
  Json j;
  j["version"] = std::isnan(opened.version) ? Json(nullptr) : Float(opened.version);
  j["password"] = Text(doc.Password());
  j["lastCurrencyId"] = doc.LastCurrencyId();
  j["lastCategoryId"] = doc.LastCategoryId();
  j["lastOperationId"] = doc.LastOperationId();
  j["lastMasterOpId"] = doc.LastMasterOpId();
  Json& currencies = j["currencies"] = Json::array();
  for (const Currency& c : doc.Currencies()) {
    Json& item = currencies.emplace_back();
    item["id"] = c.id;
    item["name"] = Text(c.name);
  }
  Json& categories = j["categories"] = Json::array();
  for (const Category& c : doc.Categories()) {
    Json& item = categories.emplace_back();
    item["id"] = c.id;
    item["name"] = Text(c.name);
    item["parentId"] = c.parentId;
  }
  Json& operations = j["operations"] = Json::array();
  for (const Operation& op : doc.Operations()) {
    Json& item = operations.emplace_back();
    item["id"] = op.id;
    item["date"] = Date(op.date);
    item["descr"] = Text(op.descr);
    item["type"] = op.type;
    item["categoryId"] = op.categoryId;
    item["sum"] = Float(op.sum);
    item["currencyId"] = op.currencyId;
    item["sumBGL"] = Float(op.sumBGL);
    item["notes"] = Text(op.notes);
    item["lastModified"] = Date(op.lastModified);
    item["paid"] = op.paid;
    item["masterOpId"] = op.masterOpId;
  }
  return j;
}

}  // namespace

int RunDump(const CommandLine& line, CliIo& io) {
  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  io.out << DocumentJson(opened).dump(2) << '\n';
  return kExitOk;
}

}  // namespace taliro::cli
