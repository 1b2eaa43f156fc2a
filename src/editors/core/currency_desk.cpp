/*
 * Builds the currency list's cell texts and decides what may be added, renamed or deleted. A row
 * is made from the document's statistics for one currency, with average values expressed in the
 * requested unit. SortedDeskRows fills the rows in list order and then rearranges them by code.
 * The actions test for the base currency before they ask the document, and return either a message
 * to show or nothing once the change is made.
 */
#include "editors/core/currency_desk.h"

#include <cmath>

#include "model/amounts.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {
namespace {

// Indexed by DeskColumn, so the entries must stay in the order of that enum. The average value's
// header here is not the one DeskColumnHeader returns, which is put together with the unit's name.
const std::array<DeskColumnInfo, kDeskColumnCount> kDeskColumns = {{
    {"", 0, false, SortColumnType::Decimal},
    {QT_TRANSLATE_NOOP("CurrencyDesk", "валута"), 80, false, SortColumnType::Text},
    {QT_TRANSLATE_NOOP("CurrencyDesk", "в наличност"), 100, true, SortColumnType::Decimal},
    {QT_TRANSLATE_NOOP("CurrencyDesk", "ср. стойност в BGL"), 120, true, SortColumnType::Decimal},
    {QT_TRANSLATE_NOOP("CurrencyDesk", "сред. курс"), 70, true, SortColumnType::Decimal},
    {QT_TRANSLATE_NOOP("CurrencyDesk", "бр. операции"), 80, true, SortColumnType::Decimal},
    {QT_TRANSLATE_NOOP("CurrencyDesk", "приход"), 80, true, SortColumnType::Decimal},
    {QT_TRANSLATE_NOOP("CurrencyDesk", "разход"), 80, true, SortColumnType::Decimal},
}};

const char* const kNotAvailable = "n/a";
constexpr const char* kExists =
    QT_TRANSLATE_NOOP("CurrencyDesk", "Тази валута вече съществува в този документ!");

Message Refusal(const char* text, const char* caption) {
  return {text, caption, MsgButtons::Ok, MsgIcon::Stop};
}

// An exact comparison of the code, in which case counts.
bool IsBase(const std::string& code) { return code == BaseCurrencyName(); }

}  // namespace

// Does not check the range: column must be from 0 to kDeskColumnCount - 1. DeskColumnHeader tests
// this before calling.
const DeskColumnInfo& DeskColumnAt(int column) { return kDeskColumns[static_cast<size_t>(column)]; }

std::string DeskColumnHeader(int column, const ValueUnit& unit) {
  if (column < 0 || column >= kDeskColumnCount) return {};
  if (column == kDeskColAverageValue) return Tr("CurrencyDesk", "ср. стойност в ") + unit.Name();
  return Translated("CurrencyDesk", DeskColumnAt(column).header);
}

std::string SuggestedNewCurrency(const CTaliroDoc& doc) {
  // An id above the base currency's means the document already has the euro, so nothing is
  // suggested.
  return doc.GetCurrencyId(EuroName()) > kBaseCurrencyId ? std::string() : EuroName();
}

CurrencyDeskRow MakeDeskRow(const CTaliroDoc& doc, int32_t currencyId, const ValueUnit& unit) {
  const CurrencyStats s = doc.GetCurrencyStats(currencyId);
  CurrencyDeskRow row;
  row.id = currencyId;
  auto& t = row.texts;
  t[kDeskColId] = std::to_string(currencyId);
  t[kDeskColCode] = doc.GetCurrencyName(currencyId);
  t[kDeskColBalance] = AmountText(s.balance);
  // The base currency has no average rate to work out: its value is its leva balance in the chosen
  // unit, and its rate is always 1.
  if (currencyId == kBaseCurrencyId) {
    t[kDeskColAverageValue] = AmountText(unit.FromLeva(s.balanceBGL));
    t[kDeskColAverageRate] = FormatRate(1.0);
  } else {
    // Without a paid record the average rate is 0/0: the value then reads 0.00, never "nan".
    // The euro's balance is its value in euro; anything else is converted from leva.
    const bool euro = unit.InEuro() && doc.GetCurrencyName(currencyId) == EuroName();
    // For example, 50 units at an average rate of 1.8 are worth 90 leva, which FromLeva then turns
    // into the shown unit. Euro shown in euro skips this: 100 euro bought at 1.96 would pass
    // through 196 leva and come back at the fixed 1.95583 as about 100.21 instead of 100.
    const double value = euro ? s.balance : unit.FromLeva(s.balance * s.averageRate);
    t[kDeskColAverageValue] = std::isnan(s.averageRate) ? FormatMoney(0.0) : AmountText(value);
    const bool rated = s.balance != 0.0 && s.balanceBGL != 0.0 && std::isfinite(s.averageRate);
    t[kDeskColAverageRate] = !rated                         ? kNotAvailable
                             : IsShownAmount(s.averageRate) ? FormatRate(s.averageRate)
                                                            : UnshownAmountText();
  }
  t[kDeskColCount] = std::to_string(s.count);
  t[kDeskColIncome] = AmountText(s.incomeSum);
  t[kDeskColExpense] = AmountText(s.expenseSum);
  return row;
}

std::vector<CurrencyDeskRow> DeskRowsInFillOrder(const CTaliroDoc& doc, const ValueUnit& unit) {
  const std::vector<Currency>& currencies = doc.Currencies();
  std::vector<CurrencyDeskRow> rows;
  rows.reserve(currencies.size() + 1);
  // Walking backwards gives the same result as inserting each row at the top: a document with A
  // then B yields B, A and finally the base currency. The base currency is not in Currencies(),
  // hence the extra place reserved above.
  for (auto c = currencies.rbegin(); c != currencies.rend(); ++c)
    rows.push_back(MakeDeskRow(doc, c->id, unit));
  rows.push_back(MakeDeskRow(doc, kBaseCurrencyId, unit));
  return rows;
}

std::vector<size_t> DeskSortOrder(const std::vector<std::string>& codes) {
  // The second sort returns positions in the already sorted list, so they must be mapped back
  // through typed. For usd, EUR, USD, a first pass of 1, 0, 2 gives EUR, usd, USD; the byte pass
  // then gives 0, 2, 1, and the mapped order is 1, 2, 0, which reads EUR, USD, usd.
  const std::vector<size_t> typed = TypedSortOrder(codes, SortColumnType::Text, true);
  std::vector<std::string> typedCodes;
  typedCodes.reserve(codes.size());
  for (const size_t i : typed) typedCodes.push_back(codes[i]);
  const std::vector<size_t> bytes = ByteSortOrder(typedCodes, true);
  std::vector<size_t> order;
  order.reserve(codes.size());
  for (const size_t i : bytes) order.push_back(typed[i]);
  return order;
}

std::vector<CurrencyDeskRow> SortedDeskRows(const CTaliroDoc& doc, const ValueUnit& unit) {
  std::vector<CurrencyDeskRow> rows = DeskRowsInFillOrder(doc, unit);
  std::vector<std::string> codes;
  codes.reserve(rows.size());
  // The codes are copied out because the rows themselves are moved away below.
  for (const CurrencyDeskRow& row : rows) codes.push_back(row.texts[kDeskColCode]);
  std::vector<CurrencyDeskRow> sorted;
  sorted.reserve(rows.size());
  // Relies on each index appearing exactly once, since a row that has been moved from no longer
  // holds its texts.
  for (const size_t i : DeskSortOrder(codes)) sorted.push_back(std::move(rows[i]));
  return sorted;
}

CurrencyDeskRow NewCurrencyRow(int32_t id, const std::string& code) {
  CurrencyDeskRow row;
  row.id = id;
  // The texts follow the order of DeskColumn, with the rate reading n/a as MakeDeskRow has it for
  // a zero balance. The zeros are written directly, without going through AmountText.
  row.texts = {std::to_string(id), code, "0", "0", kNotAvailable, "0", "0", "0"};
  return row;
}

std::optional<Message> AddDeskCurrency(CTaliroDoc& doc, const std::string& name) {
  if (IsBase(name))
    return Refusal(
        TrC("CurrencyDesk",
            "Не можете да създавате валута с това име!\nТова означение е основно за програмата,\nи "
            "по тази причина се създава автоматично."),
        TrC("CurrencyDesk", "Грешка"));
  if (!doc.AddCurrency(name))
    return Refusal(TrC("CurrencyDesk", kExists), TrC("CurrencyDesk", "Грешка"));
  return std::nullopt;
}

// RenameDeskCurrency looks only at the new name, so this test of the present code has to be made
// first to keep the base currency from being renamed.
std::optional<Message> RefuseRenameOf(const std::string& code) {
  if (!IsBase(code)) return std::nullopt;
  return Refusal(
      TrC("CurrencyDesk",
          "Не можете да променяте наименованието на тази валута.\nТя е основната за програмата,\nи "
          "по тази причина се създава автоматично."),
      TrC("CurrencyDesk", "Грешка"));
}

std::optional<Message> RenameDeskCurrency(CTaliroDoc& doc, int32_t id, const std::string& name) {
  // Taking the base currency's name is answered like any other name in use, and the document is
  // not asked in that case.
  if (IsBase(name) || !doc.RenameCurrency(id, name))
    return Refusal(TrC("CurrencyDesk", kExists), TrC("CurrencyDesk", "Грешка"));
  return std::nullopt;
}

Message DeleteCurrencyQuestion() {
  return {Tr("CurrencyDesk", "Сигурни ли сте, че желаете да премахнете тази валута?"),
          Tr("CurrencyDesk", "Потвърдете!"), MsgButtons::YesNo, MsgIcon::Question};
}

// The base currency is recognised by code, while the document deletes by id, so both must come
// from the same row.
std::optional<Message> DeleteDeskCurrency(CTaliroDoc& doc, int32_t id, const std::string& code) {
  if (IsBase(code))
    return Refusal(TrC("CurrencyDesk",
                       "Не можете да изтриете тази валута.\nТя е основната валута в програмата."),
                   TrC("CurrencyDesk", "Отказ"));
  // The document's refusal comes without a reason, so the message names existing records only as
  // the probable one.
  if (!doc.DeleteCurrency(id))
    return Refusal(
        TrC("CurrencyDesk",
            "Валутата не може да бъде изтрита.\nВероятната причина е наличието\nна записи "
            "асоциирани с нея."),
        TrC("CurrencyDesk", "Отказ"));
  return std::nullopt;
}

}  // namespace taliro
