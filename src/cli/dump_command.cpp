// taliro-cli dump FILE: the whole document as JSON, fields in file order, written record by
// record (a million records would otherwise be a tree of a few gigabytes first).
#include <cmath>

#include "cli/command.h"
#include "cli/json_out.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"

namespace taliro::cli {
namespace {

// Walks the document once and hands each value straight to the JSON writer, so no second copy of
// the records is built. Open and Close must pair up, and each array element needs Item before its
// brace. The keys are what scripts read, so renaming one changes the output format.
void WriteDocument(const OpenedDocument& opened, JsonOut& j) {
  const CTaliroDoc& doc = *opened.doc;
  j.Open('{');
  j.Key("version");
  // JSON has no notation for NaN or infinity, so such a version is written as null.
  if (std::isfinite(opened.version))
    j.Float(opened.version);
  else
    j.Null();
  j.Key("password");
  j.Text(doc.Password());
  j.Key("lastCurrencyId");
  // The four counters are written beside the records because they can't be derived from them: the
  // last issued id may belong to no record that is still present.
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
    // Number takes the key together with the value, so no Key call goes before it, unlike the Int,
    // Text and Date fields around it.
    j.Number("sum", op.sum);
    j.Key("currencyId");
    j.Int(op.currencyId);
    j.Number("sumBGL", op.sumBGL);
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

// Nothing is printed until the document has opened, so a failure leaves the standard output empty
// and only the exit code and complaint tell of it.
int RunDump(const CommandLine& line, CliIo& io) {
  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  // The writer is declared before the JsonOut built on it, so it is also destroyed after it.
  OutputWriter out(io.out);
  JsonOut json(out);
  WriteDocument(opened, json);
  // The closing newline goes to the writer directly, since the root object is already closed and
  // the newline isn't part of the JSON.
  out.Put('\n');
  out.Flush();
  return kExitOk;
}

}  // namespace taliro::cli
