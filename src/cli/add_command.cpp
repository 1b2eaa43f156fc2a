// taliro-cli add FILE …: one operation with its payments, saved the way the operation editor
// saves it, for scripts (a monthly rent entered by a timer). It writes no setting.
#include <charconv>
#include <cmath>
#include <ostream>

#include "cli/command.h"
#include "cli/open_for_command.h"
#include "cli/write_document.h"
#include "editors/core/operation_save.h"
#include "editors/core/payment_rules.h"
#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/text_forms.h"
#include "storage/document_mark.h"
#include "view/core/filter_options.h"

namespace taliro::cli {
namespace {

// ReadRequest compares these names as literals and passes over a name it does not know, so an
// option added here needs its own branch there.
constexpr OptionSpec kOptions[] = {
    {"--date", "ДД-ММ-ГГГГ", "датата на операцията"},
    {"--descr", "ТЕКСТ", "краткото описание"},
    {"--type", "income|expense", "приход или разход"},
    {"--category", "НОМЕР", "номерът на категорията"},
    {"--notes", "ТЕКСТ", "забележка (по избор)"},
    {"--payment", "СУМА,КОД[,СТОЙНОСТ][,unpaid]",
     "едно плащане: сумата, валутата (BGL или код от документа), стойността в BGL (задължителна "
     "за чужда валута освен EUR, която без нея е по фиксирания курс 1.95583) и unpaid за "
     "неизплатено; може да се повтаря"},
};

// Used only as text in the messages. The bound itself is applied by CheckPaymentSum and
// CheckPaymentValue, so this must change together with them.
constexpr const char* kLargest = "1000000000000";

// An empty value means that none was given, which is not the same as a given 0:
// CheckAgainstDocument decides whether it may be missing, and RunAdd then fills it in.
struct PaymentArg {
  double sum = 0.0;
  std::string code;  // Windows-1251
  std::optional<double> value;
  int paid = 1;
};

// The optionals tell a missing option from a given one. Once ReadRequest succeeds, the four of
// them are set and there is at least one payment, so the later steps read them without asking
// again.
struct AddRequest {
  std::optional<DateTime> date;
  std::optional<std::string> descr;  // Windows-1251
  std::optional<int> typeChoice;
  std::optional<int32_t> category;
  std::string notes;
  std::vector<PaymentArg> payments;
};

// The whole text a number, with a decimal point, and finite.
std::optional<double> ReadNumber(std::string_view text) {
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it cannot use, so without the comparison of r.ptr
  // "12.5x" would pass as 12.5. It also reads "inf" and "nan", which only the isfinite test
  // refuses.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() ||
      !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::optional<std::string> ReadText(const std::string& utf8, const std::string& option,
                                    std::string& reason) {
  auto text = Utf8ToCp1251(utf8);
  if (!text) reason = option + ": текстът съдържа знак, който файлът не може да съхрани";
  return text;
}

// Returns an empty string on success, else the whole complaint. For "100,EUR,195.58,unpaid" the
// split gives four fields, the last is taken off and sets paid to 0, and the three left are sum,
// code and value. On failure p may be half filled, so the caller must drop it.
std::string ReadPayment(const std::string& text, PaymentArg& p) {
  const std::string bad = "--payment " + text + ": ";
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(text.substr(start, comma - start));
  // The rest after the last comma is a field even when it is empty: "100," gives "100" and "", and
  // the empty code is refused below.
  fields.push_back(text.substr(start));
  // The word counts only in the last place and is removed before the fields are counted, so
  // "100,unpaid" is left with one field and is refused for its missing currency.
  if (fields.size() > 1 && fields.back() == "unpaid") {
    p.paid = 0;
    fields.pop_back();
  }
  if (fields.size() < 2 || fields.size() > 3) return bad + "очаква се СУМА,КОД[,СТОЙНОСТ][,unpaid]";
  const auto sum = ReadNumber(fields[0]);
  if (!sum) return bad + "сумата не е число с десетична точка";
  switch (CheckPaymentSum(*sum)) {
    case AmountFault::None: break;
    case AmountFault::TooLarge: return bad + "сумата е по-голяма от " + kLargest;
    default: return bad + "сумата трябва да е поне 0.01";
  }
  p.sum = *sum;
  const auto code = Utf8ToCp1251(fields[1]);
  if (!code || code->empty()) return bad + "непозната валута";
  p.code = *code;
  if (fields.size() == 3) {
    const auto value = ReadNumber(fields[2]);
    if (!value) return bad + "стойността не е число с десетична точка";
    switch (CheckPaymentValue(*value)) {
      case AmountFault::None: break;
      case AmountFault::TooLarge: return bad + "стойността е по-голяма от " + kLargest;
      default: return bad + "стойността не може да е отрицателна";
    }
    p.value = *value;
  }
  return {};
}

// Empty on success, else the reason.
std::string ReadRequest(const std::vector<GivenOption>& options, AddRequest& r) {
  std::string reason;
  // When an option is repeated the last one given wins, except --payment, where each one adds a
  // payment.
  for (const GivenOption& o : options) {
    if (o.name == "--date") {
      r.date = ParseDayOption(o.value);
      if (!r.date) return "--date " + o.value + " (очаква се дата ДД-ММ-ГГГГ)";
    } else if (o.name == "--descr") {
      r.descr = ReadText(o.value, o.name, reason);
      if (!r.descr) return reason;
    } else if (o.name == "--notes") {
      const auto notes = ReadText(o.value, o.name, reason);
      if (!notes) return reason;
      r.notes = *notes;
    } else if (o.name == "--type") {
      if (o.value != "income" && o.value != "expense")
        return "--type " + o.value + " (очаква се income или expense)";
      r.typeChoice = o.value == "income" ? 0 : 1;
    } else if (o.name == "--category") {
      int32_t id = 0;
      const auto res = std::from_chars(o.value.data(), o.value.data() + o.value.size(), id);
      // A number too large for int32_t comes back as an error in res.ec, so it is refused here
      // instead of being cut short. Zero and negative numbers pass, and CheckAgainstDocument turns
      // them down.
      if (o.value.empty() || res.ec != std::errc() || res.ptr != o.value.data() + o.value.size())
        return "--category " + o.value + " (очаква се номер на категория)";
      r.category = id;
    } else if (o.name == "--payment") {
      PaymentArg p;
      if (std::string why = ReadPayment(o.value, p); !why.empty()) return why;
      r.payments.push_back(std::move(p));
    }
  }
  if (!r.date) return "липсва --date";
  if (!r.descr || r.descr->empty()) return "липсва описание (--descr)";
  if (!r.typeChoice) return "липсва --type";
  if (!r.category) return "липсва --category";
  if (r.payments.empty()) return "липсва плащане (--payment)";
  return {};
}

// What only the document can answer: the category and the currencies exist, and a value in
// BGL is given where it must be.
std::string CheckAgainstDocument(const CTaliroDoc& doc, const AddRequest& r) {
  if (*r.category < 1 || doc.FindCategory(*r.category) == nullptr)
    return "--category " + std::to_string(*r.category) + ": няма такава категория";
  for (const PaymentArg& p : r.payments) {
    const std::string code = Cp1251ToUtf8(p.code);
    if (doc.GetCurrencyId(p.code) < 0) return "--payment: документът няма валута " + code;
    const bool base = p.code == doc.GetBaseCurrencyName();
    const bool euro = IsEuroCode(p.code);
    // Only the base currency and the euro can do without a value: the first is worth its own sum,
    // the second has a fixed rate.
    if (!base && !euro && !p.value) return "--payment: за " + code + " е нужна стойността в BGL";
    // The sum was checked in euro, but its value in BGL is almost twice as large: 600000000000 EUR
    // is within the limit, while at 1.95583 it makes 1173498000000 BGL, which is not.
    if (euro && !p.value && CheckPaymentValue(EuroPayment(p.sum).value) != AmountFault::None)
      return "--payment: стойността в BGL на " + code + " е по-голяма от " + kLargest;
    // Compared as formatted text, so a difference that FormatMoney does not show is no reason to
    // refuse.
    if (base && p.value && FormatMoney(*p.value) != FormatMoney(p.sum))
      return "--payment: стойността на плащане в BGL е самата сума";
  }
  return {};
}

// A document open in the desktop program must not be changed behind its back.
}  // namespace

std::span<const OptionSpec> AddOptions() { return kOptions; }

// The options are read before the file is opened, so a mistake in them costs no access to the
// document. Everything after that changes only the document in memory until WriteDocumentBack.
int RunAdd(const CommandLine& line, CliIo& io) {
  AddRequest request;
  if (const std::string reason = ReadRequest(line.options, request); !reason.empty())
    return UsageError(io, reason);
  const std::string& path = line.operands[0];
  // Another program with the document open would overwrite the addition with its next save.
  DocumentMark mark;
  // The mark and the document are both locals of this function, so they last until after the
  // document is written back.
  OpenedDocument opened;
  if (const int code = OpenForWriting(line, io, mark, opened); code != kExitOk) return code;
  CTaliroDoc& doc = *opened.doc;
  if (const std::string reason = CheckAgainstDocument(doc, request); !reason.empty())
    return UsageError(io, reason);
  // Comes after both checks, so a refused request does not reach it, and before the new operation
  // is added.
  ForgetUnissuedPostings(path, doc, io);

  // The payments as the editor's list would hold them, then the editor's own save.
  OperationInput input{request.date->StartOfDay(), *request.descr, *request.typeChoice,
                       *request.category, request.notes};
  PaymentList payments;
  for (const PaymentArg& p : request.payments) {
    // The euro without a value is entered as the editor enters it: at the fixed rate.
    const bool fixed = !p.value && IsEuroCode(p.code);
    // The sum stands in for the value only in the base currency, because CheckAgainstDocument has
    // refused other currencies without one.
    const double value = fixed ? EuroPayment(p.sum).value : p.value.value_or(p.sum);
    // A sum of 100 with a value of 180 gives a rate of 1.8, and 100 BGL without a value gives 1.
    // The divisor is not zero, since ReadPayment has refused sums that are too small.
    const double rate = fixed ? EuroPayment(p.sum).rate : value / p.sum;
    payments.Add(TypedPayment(p.sum, p.code, value, rate, p.paid == kPaid, doc));
  }
  const std::vector<int32_t> ids = SaveOperation(doc, input, 0, payments);

  if (const int code = WriteDocumentBack(path, doc, io); code != kExitOk) return code;
  // Printed only after the file was written, so a script does not receive the number of an
  // operation that was not saved.
  for (const int32_t id : ids) io.out << id << '\n';
  return kExitOk;
}

}  // namespace taliro::cli
