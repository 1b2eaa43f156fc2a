/*
 * Fixes the rules for reading bank files whose form leaves room for doubt: which decimal mark the
 * amounts use, which encoding the bytes are in and which column holds what. A CsvMapping carries
 * the choices already made; what it leaves unset is settled from the file's own content. Where the
 * content does not settle it, the line is refused with its number and reason instead of being
 * guessed at. QIF and camt amounts are checked beside CSV because their rules differ, and one test
 * follows a payee on into ProposeOperations.
 */
#include <gtest/gtest.h>

#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "statements/core/camt_statement.h"
#include "statements/core/csv_statement.h"
#include "statements/core/qif_statement.h"
#include "statements/core/statement_import.h"

namespace taliro {
namespace {

// Columns count from 1, and the date keeps its default place, the first. The decimal mark and the
// encoding are left unset, so the tests below see what the file itself decides.
CsvMapping DateAmountText() {
  CsvMapping m;
  m.header = false;
  m.amountColumn = 2;
  m.descriptionColumns = {3};
  return m;
}

TEST(CsvRules, TheFilesAmountsDecideTheDecimalMark) {
  const CsvMapping m = DateAmountText();
  // Nothing but amounts that fit both readings: the reading is asked for, naming two lines.
  const std::string ambiguous = "01.03.2026;1,234;a\n02.03.2026;5,500;b\n03.03.2026;7,000;c\n";
  // One mark with three digits after it can group thousands or begin decimals: "1,234" is 1234 or
  // 1.234. Two examples are named although three lines are in doubt.
  const CsvDecimalMark both = FindCsvDecimalMark(ambiguous, m);
  ASSERT_TRUE(both.Ambiguous());
  EXPECT_EQ(both.ambiguous,
            (std::vector<std::pair<int32_t, std::string>>{{1, "1,234"}, {2, "5,500"}}));
  const StatementRead unasked = ReadCsvStatement(ambiguous, m);
  EXPECT_EQ(unasked.lines[0].error,
            "ред 1: сумата \"1,234\" може да се чете и с десетична точка, и с десетична запетая");
  CsvMapping point = m;
  point.decimalComma = false;
  // With the point as decimal mark, the comma can only group thousands.
  EXPECT_DOUBLE_EQ(ReadCsvStatement(ambiguous, point).lines[0].amount, 1234.0);
  CsvMapping comma = m;
  comma.decimalComma = true;
  const StatementRead asComma = ReadCsvStatement(ambiguous, comma);
  // Read with a decimal comma this is 1.234, finer than a cent, so it is refused. "5,500" has
  // three decimals too but ends in a zero, which leaves 5.50.
  EXPECT_EQ(asComma.lines[0].error, "ред 1: сумата \"1,234\" не е до стотинка");
  EXPECT_DOUBLE_EQ(asComma.lines[1].amount, 5.5);

  // A later amount that shows its mark decides for the earlier ones.
  const std::string decided = "01.03.2026;1.234;a\n02.03.2026;-12,30;b\n";
  // "-12,30" has two digits after its comma, too few for a thousands group, so the comma is
  // decimal and the point in "1.234" groups: 1234.
  EXPECT_EQ(FindCsvDecimalMark(decided, m).comma, true);
  const StatementRead read = ReadCsvStatement(decided, m);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_DOUBLE_EQ(read.lines[0].amount, 1234.0);
  EXPECT_DOUBLE_EQ(read.lines[1].amount, -12.3);
  // A whole number reads the same either way, so there is nothing to ask.
  EXPECT_FALSE(FindCsvDecimalMark("01.03.2026;12;a\n", m).Ambiguous());
}

TEST(CsvRules, SingleByteFilesAreToldByTheirLettersAndAUtf8FilesBadLineIsRefused) {
  CsvMapping m = DateAmountText();
  // Windows-1252: "Überweisung", "Gebühr".
  const std::string german =
      "01.03.2026;-5,00;\xDC"
      "berweisung M\xFC"
      "ller\n02.03.2026;-1,00;Geb\xFChr\n";
  // These bytes are letters in Windows-1251 as well (0xDC and 0xFC are its soft signs), so being
  // valid is not enough to tell the two encodings apart.
  EXPECT_EQ(DetectEncoding(german), TextEncoding::Cp1252);
  StatementRead read = ReadCsvStatement(german, m);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.lines[0].payee, "Überweisung Müller");
  EXPECT_EQ(read.lines[1].payee, "Gebühr");
  EXPECT_EQ(DetectEncoding(Cp("01.03.2026;-5,00;Лидл България\n")), TextEncoding::Cp1251);

  // One Windows-1251 line among UTF-8 ones: refused with its line, the rest read as UTF-8.
  const std::string mixed =
      "01.03.2026;-5,00;Лидл\n" + Cp("02.03.2026;-1,00;Лидл\n") + "03.03.2026;-2,00;Билла\n";
  // One line that is not UTF-8 does not turn the whole file into a single-byte one.
  EXPECT_EQ(DetectEncoding(mixed), TextEncoding::Utf8);
  read = ReadCsvStatement(mixed, m);
  // The refused line keeps its place, so the line after it is still the third.
  ASSERT_EQ(read.lines.size(), 3u);
  EXPECT_EQ(read.lines[0].payee, "Лидл");
  EXPECT_EQ(read.lines[1].error, "ред 2: редът не е в UTF-8 като останалите");
  EXPECT_EQ(read.lines[2].payee, "Билла");
  // A given encoding is used in place of detection. Latin-1 and Windows-1252 agree on 0xFC, so the
  // text comes out the same.
  m.encoding = TextEncoding::Latin1;
  EXPECT_EQ(ReadCsvStatement(german, m).lines[1].payee, "Gebühr");

  const StatementRead qif = ReadQifStatement(
      "!Type:Bank\nD01/03/2026\nT-5.00\nPЛидл\n^\nD02/03/2026\nT-1.00\nP" + Cp("Лидл") + "\n^\n",
      true);
  ASSERT_EQ(qif.lines.size(), 2u);
  EXPECT_EQ(qif.lines[0].payee, "Лидл");
  EXPECT_EQ(qif.lines[1].error, "ред 8: редът не е в UTF-8 като останалите");
}

TEST(CsvRules, TheHeaderNamesTheColumnsAndThePayeeHasItsOwn) {
  const std::string bytes =
      "Дата;Описание;Сума\n"
      "01.03.2026;Лидл;-12,30\n";
  CsvMapping m;
  m.amountColumn = 2;  // what the header's words replace
  m.descriptionColumns = {3};
  // The header is read under the mapping as it stands, then the same mapping is rewritten from its
  // words.
  ASSERT_TRUE(ProposeCsvColumns(CsvHeader(bytes, m), m));
  EXPECT_EQ(m.dateColumn, 1);
  EXPECT_EQ(m.amountColumn, 3);
  EXPECT_EQ(m.descriptionColumns, std::vector<int>{2});
  const StatementRead read = ReadCsvStatement(bytes, m);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_DOUBLE_EQ(read.lines[0].amount, -12.3);
  // No column was named for the payee, so the description supplies it.
  EXPECT_EQ(read.lines[0].payee, "Лидл");

  CsvMapping german;
  ASSERT_TRUE(ProposeCsvColumns({"Buchungstag", "Valutadatum", "Auftraggeber/Empfänger",
                                 "Verwendungszweck", "SOLL", "HABEN", "Währung"},
                                german));
  // The booking date wins over the value date in column 2.
  EXPECT_EQ(german.dateColumn, 1);
  EXPECT_EQ(german.payeeColumn, 3);
  EXPECT_EQ(german.descriptionColumns, std::vector<int>{4});
  EXPECT_EQ(german.debitColumn, 5);
  EXPECT_EQ(german.creditColumn, 6);
  EXPECT_EQ(german.currencyColumn, 7);
  // A copy, to show that a header without known words leaves the mapping as it was.
  CsvMapping unnamed = m;
  EXPECT_FALSE(ProposeCsvColumns({"a", "b", "c"}, unnamed));
  EXPECT_EQ(unnamed, m);

  // Named by header text; the payee apart from the memo.
  const std::string bank =
      "Date,Payee,Details,Amount\n"
      "2026-03-01,VISA Firma,card 1234,-5.00\n";
  CsvMapping named;
  named.dateForm = DateForm::Iso;
  // Header names match without regard to case: "AMOUNT" finds "Amount". The date is not named and
  // stays in the first column.
  named.namedColumns = {
      {CsvRole::Amount, "AMOUNT"}, {CsvRole::Payee, "payee"}, {CsvRole::Description, "Details"}};
  EXPECT_FALSE(CheckCsvMapping(named));
  StatementRead own = ReadCsvStatement(bank, named);
  ASSERT_TRUE(own.Ok()) << own.error;
  EXPECT_EQ(own.lines[0].payee, "VISA Firma");
  EXPECT_EQ(own.lines[0].memo, "card 1234");
  // The payee alone teaches the category of the register's operation named after it.
  FixedClock clock(DateTime::FromCivil(2026, 4, 1));
  CTaliroDoc doc(clock);
  doc.AddCategory(Cp("Карти"), 0);
  doc.AddOperation(DateTime::FromCivil(2026, 2, 1), "VISA Firma", 2, 1, 7.0, 0, 7.0, "", 1, 0);
  const StatementProposal proposal = ProposeOperations(doc, own.lines, {});
  ASSERT_EQ(proposal.lines.size(), 1u);
  EXPECT_EQ(proposal.lines[0].categoryId, 1);
  // Payee and memo are joined in the proposed description, so it no longer equals the old
  // operation's "VISA Firma"; the category has to be looked up by the payee.
  EXPECT_EQ(proposal.OperationOf(0).descr, "VISA Firma card 1234");
  named.namedColumns = {{CsvRole::Amount, "Betrag"}};
  // A named column that is absent fails the whole file, since no row could be read without it.
  EXPECT_EQ(ReadCsvStatement(bank, named).error, "редът със заглавия няма колона \"Betrag\"");
}

TEST(CsvRules, ProfilesKeepThePayeeAndTheMarkLeftToTheFile) {
  CsvMapping m;
  m.amountColumn = 3;
  m.descriptionColumns = {2, 4};
  m.payeeColumn = 4;
  m.encoding = TextEncoding::Cp1252;
  EXPECT_EQ(CsvMappingFromText(CsvMappingText(m)), m);
  // Unset has to come back unset. A stored false would mean a decimal point and stop the file from
  // deciding.
  EXPECT_FALSE(CsvMappingFromText(CsvMappingText(m))->decimalComma);
  // As an earlier version wrote it: no payee, the mark always given.
  const auto old = CsvMappingFromText("d:59 e:2 s:0 h:1 dt:1 a:3 db:0 cr:0 ds:2 cu:0 n:0 df:0 c:1");
  ASSERT_TRUE(old);
  // 0 means there is no such column.
  EXPECT_EQ(old->payeeColumn, 0);
  EXPECT_EQ(old->decimalComma, true);
  EXPECT_FALSE(CsvMappingFromText("e:5"));
}

TEST(CsvRules, CamtAndQifAmounts) {
  // Takes the first line without checking, which holds because an entry with a refused amount
  // still yields a line.
  auto camt = [](const char* amount) -> StatementLine {
    return ReadCamtStatement(
               std::string("<Document><BkToCstmrStmt><Stmt><Ntry><Amt Ccy=\"EUR\">") + amount +
               "</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-03-01</Dt></BookgDt>"
               "</Ntry></Stmt></BkToCstmrStmt></Document>")
        .lines[0];
  };
  // The minus comes from DBIT; the amount itself is written without a sign, and one that has a
  // sign is refused below.
  EXPECT_DOUBLE_EQ(camt("1234.5").amount, -1234.5);
  EXPECT_EQ(camt("1,50").error,
            "Ntry 1: сумата (Amt) не може да бъде прочетена: \"1,50\" не е десетично число с "
            "точка по ISO 20022");
  EXPECT_EQ(camt("-5.00").error,
            "Ntry 1: сумата (Amt) не може да бъде прочетена: \"-5.00\" е отрицателна (посоката "
            "е в CdtDbtInd)");
  // Too large for a double. Any reason will do here, as long as it is not read as a number.
  EXPECT_NE(camt("1e400").error, "");
  const StatementRead qif = ReadQifStatement(
      "!Type:Bank\nD01/03/2026\nT1.234\n^\nD02/03/2026\nT-12,30\n^\n"
      "D03/03/2026\nT0x10\n^\n",
      true);
  ASSERT_EQ(qif.lines.size(), 3u);
  EXPECT_DOUBLE_EQ(qif.lines[0].amount, 1234.0);  // -12,30 shows the comma: 1.234 is 1234
  EXPECT_DOUBLE_EQ(qif.lines[1].amount, -12.3);
  // strtod would accept hexadecimal, so this row shows that such text is not passed through as 16.
  EXPECT_NE(qif.lines[2].error, "");
  // With nothing else to go by, QIF's own point.
  const StatementRead plain = ReadQifStatement("!Type:Bank\nD01/03/2026\nT1,234\n^\n", true);
  ASSERT_EQ(plain.lines.size(), 1u);
  // The same text in a CSV file is refused as ambiguous; here the comma groups thousands.
  EXPECT_DOUBLE_EQ(plain.lines[0].amount, 1234.0);
}

}  // namespace
}  // namespace taliro
