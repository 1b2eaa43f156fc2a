/*
 * Feeds CSV, QIF, CAMT and OFX statements to the code that reads them and compares the lines that
 * come out. The helpers for amounts, dates and text come first, tested by tables of accepted and
 * refused input. Faults have two levels: a bad line keeps its own error while the read stays Ok(),
 * whereas a file that cannot be understood fails whole through read.error. Most input is bytes in
 * memory, but OFX goes through real temporary files, because ReadStatementFile works from a path.
 */
#include <gtest/gtest.h>

#include "model/cp1251.h"
#include "model/settings_store.h"
#include "statements/core/camt_statement.h"
#include "statements/core/csv_statement.h"
#include "statements/core/qif_statement.h"
#include "statements/core/statement_file.h"
#include "statements/core/statement_text.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

// The line's error is not looked at, so a caller has to check separately that the line was read.
std::string Day(const StatementLine& line) {
  const CivilTime t = line.date.Civil();
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
}

// With both marks present, the last is the decimal one. A lone mark before three digits could be
// either, so 1,234 needs the file's mark: with a point it is 1234, with a comma it is refused, as
// 1.234 is not whole cents. 0.005 needs no help, since no number starts with a thousands group of
// 0. In the no-break space row the literal is split because a hex escape would swallow the digits
// after it.
TEST(StatementText, AmountsAreReadStrictly) {
  // mark: the file's decimal mark, 0 when its amounts have not shown it.
  struct Row {
    const char* text;
    char mark;
    std::optional<double> expected;
    const char* why;  // for no value
  } rows[] = {
      {"1234.56", 0, 1234.56, ""},
      {"-12,30", 0, -12.3, ""},  // a comma before two digits is the decimal mark
      {"-12,30", '.', -12.3, ""},
      {"-1,5", 0, -1.5, ""},
      {"1.234,56", 0, 1234.56, ""},
      {"1,234.56", 0, 1234.56, ""},
      {"1 234,56", 0, 1234.56, ""},
      {"1\xC2\xA0"
       "234,5",
       0, 1234.5, ""},  // no-break space
      {"1,234,567", 0, 1234567.0, ""},
      {"(45.00)", 0, -45.0, ""},
      {"45.00-", 0, -45.0, ""},
      {"+7", 0, 7.0, ""},
      {"-,01", 0, -0.01, ""},
      {"12.3400", 0, 12.34, ""},
      {"1,234", 0, std::nullopt, "може да се чете и с десетична точка, и с десетична запетая"},
      {"1,234", '.', 1234.0, ""},
      {"1.234", ',', 1234.0, ""},
      {"1,234", ',', std::nullopt, "не е до стотинка"},
      {"0.005", 0, std::nullopt, "не е до стотинка"},
      {"1,23,456", 0, std::nullopt, "хилядите не са отделени в групи по три цифри"},
      {"1.234.56", 0, std::nullopt, "хилядите не са отделени в групи по три цифри"},
      {"1 234.567,00", 0, std::nullopt, "хилядите не са отделени в групи по три цифри"},
      {"12abc", 0, std::nullopt, "не е число"},
      {"0x10", 0, std::nullopt, "не е число"},
      {"1e400", 0, std::nullopt, "не е число"},
      {"inf", 0, std::nullopt, "не е число"},
      {"12.", 0, std::nullopt, "не е число"},
      {"", 0, std::nullopt, "не е число"},
      {"1000000000000000.00", 0, std::nullopt, "е твърде голяма"},
  };
  for (const Row& r : rows) {
    const AmountReading got = ReadStatementAmount(r.text, r.mark);
    // This must come before the values are compared: it ends the test on a mismatch, so neither
    // optional is dereferenced while empty.
    ASSERT_EQ(got.value.has_value(), r.expected.has_value()) << r.text << " " << got.why;
    if (got.value)
      EXPECT_DOUBLE_EQ(*got.value, *r.expected) << r.text;
    else
      EXPECT_EQ(got.why, r.why) << r.text;
  }
  // The digits of a huge amount are refused before any arithmetic.
  EXPECT_FALSE(ReadStatementAmount(std::string(400, '9'), 0).value);
  // The field shows holds the mark that an amount proves by itself: none for 1,234, the point for
  // 1,234.00 and the comma for 12,3.
  EXPECT_EQ(ReadStatementAmount("1,234", 0).shows, 0);
  EXPECT_EQ(ReadStatementAmount("1,234.00", 0).shows, '.');
  EXPECT_EQ(ReadStatementAmount("12,3", 0).shows, ',');
}

// A form fixes the separator and the length of the year: slashes do not pass for dots, nor 26 for
// a four-digit year. The short form supplies the century, reading 26 as 2026 and 99 as 1999. ISO
// text may continue with a time, which is dropped. The calendar is checked as well, so 29 February
// exists in 2024 but not in 2025.
TEST(StatementText, DatesInEveryForm) {
  struct Row {
    const char* text;
    DateForm form;
    const char* expected;  // nullptr: refused
  } rows[] = {
      {"05.03.2026", DateForm::DayMonthYearDot, "2026-3-5"},
      {"5.3.2026", DateForm::DayMonthYearDot, "2026-3-5"},
      {"05/03/2026", DateForm::DayMonthYearSlash, "2026-3-5"},
      {"03/05/2026", DateForm::MonthDayYearSlash, "2026-3-5"},
      {"2026-03-05", DateForm::Iso, "2026-3-5"},
      {"2026-03-05T10:00:00", DateForm::Iso, "2026-3-5"},
      {"05.03.26", DateForm::DayMonthShortYear, "2026-3-5"},
      {"05.03.99", DateForm::DayMonthShortYear, "1999-3-5"},
      {"29.02.2025", DateForm::DayMonthYearDot, nullptr},
      {"29.02.2024", DateForm::DayMonthYearDot, "2024-2-29"},
      {"05/03/2026", DateForm::DayMonthYearDot, nullptr},
      {"05.03.26", DateForm::DayMonthYearDot, nullptr},
      {"13/13/2026", DateForm::MonthDayYearSlash, nullptr},
      {"03.03.0026", DateForm::DayMonthYearDot, nullptr},  // before any date a document shows
  };
  for (const Row& r : rows) {
    const auto got = ParseStatementDate(r.text, r.form);
    ASSERT_EQ(got.has_value(), r.expected != nullptr) << r.text;
    if (got) {
      StatementLine line;
      line.date = *got;
      EXPECT_EQ(Day(line), r.expected) << r.text;
    }
  }
}

// The changed flag tells of lost or replaced letters: ß growing into ss and a dropped emoji set
// it, while a tab turned into a space does not.
TEST(StatementText, LettersTheCodePageLacksFoldToTheirBase) {
  struct Row {
    const char* utf8;
    const char* expected;  // UTF-8 of the Windows-1251 result
    bool changed;
  } rows[] = {
      {"Müller", "Muller", true},  {"Café", "Cafe", true},      {"Straße", "Strasse", true},
      {"Łódź", "Lodz", true},      {"Хляб €", "Хляб €", false},  // the code page holds both
      {"smile 😀", "smile ", true}, {"a\tb", "a b", false},
  };
  for (const Row& r : rows) {
    bool changed = false;
    EXPECT_EQ(Cp1251ToUtf8(FoldToCp1251(r.utf8, &changed)), r.expected) << r.utf8;
    EXPECT_EQ(changed, r.changed) << r.utf8;
  }
  // Case, punctuation and groups of digits stay out of the key, so a branch number does not
  // separate two purchases from one shop.
  EXPECT_EQ(MatchKey(Cp("Лидл-България 123, ЕООД")), MatchKey(Cp("лидл българия еоод")));
  EXPECT_EQ(MatchHash(Cp("ЛИДЛ 5")), MatchHash(Cp("лидл")));
}

TEST(StatementText, WesternSingleByteCodePages) {
  // Ü, the euro sign and the undefined 0x81 in both readings of the same bytes.
  const std::string bytes = "\xDC \x80 \x81 \xE9";
  // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1. 0x81 is
  // undefined in Windows-1252 and becomes U+FFFD, so the bad byte stays visible and the text after
  // it is kept.
  EXPECT_EQ(DecodeStatementText(bytes, TextEncoding::Cp1252), "Ü € \uFFFD é");
  EXPECT_EQ(DecodeStatementText(bytes, TextEncoding::Latin1), "Ü \u0080 \u0081 é");
  EXPECT_EQ(DecodeStatementText("\x8A\x9F\x93x\x94", TextEncoding::Cp1252), "ŠŸ“x”");
}

// Columns count from 1, the date is in the first by default, and the delimiter is left to
// detection. The quotes around "Март" are kept as text because they do not open the field; the
// next row's quotes do open it, so its semicolon does not split it.
TEST(CsvStatement, SemicolonsAndCommaDecimalsInWindows1251) {
  const std::string bytes =
      Cp("Дата;Описание;Сума;Валута;Реф\r\n"
         "01.03.2026;Заплата \"Март\";1 500,00;BGN;R1\r\n"
         "02.03.2026;\"Магазин; център\";-23,40;EUR;R2\r\n");
  CsvMapping m;
  m.amountColumn = 3;
  m.descriptionColumns = {2};
  m.currencyColumn = 4;
  m.notesColumn = 5;
  m.decimalComma = true;
  EXPECT_EQ(DetectEncoding(bytes), TextEncoding::Cp1251);
  EXPECT_EQ(DetectDelimiter(DecodeStatementText(bytes, TextEncoding::Detect)), ';');
  const StatementRead read = ReadCsvStatement(bytes, m);
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.lines.size(), 2u);
  EXPECT_EQ(read.lines[0].payee, "Заплата \"Март\"");
  EXPECT_DOUBLE_EQ(read.lines[0].amount, 1500.0);
  EXPECT_EQ(read.lines[0].currency, "BGN");
  EXPECT_EQ(read.lines[0].reference, "R1");
  EXPECT_EQ(read.lines[1].payee, "Магазин; център");
  EXPECT_DOUBLE_EQ(read.lines[1].amount, -23.4);
  EXPECT_EQ(read.lines[1].source, 3);
}

TEST(CsvStatement, DebitAndCreditColumnsParenthesesAndABom) {
  // The byte order mark has a literal of its own because B and a are hex digits and would be read
  // as part of the last escape.
  const std::string bytes =
      "\xEF\xBB\xBF"
      "Bank export\n"
      "Date,Debit,Credit,Payee,Memo\n"
      "2026-03-01,(12.50),,Coffee,\"two\nlines\"\n"
      "2026-03-02,,\"1,000.00\",Salary,\n"
      "2026-03-03,0.00,4.00,Refund,x\n";
  CsvMapping m;
  m.skipLines = 1;
  m.dateForm = DateForm::Iso;
  m.debitColumn = 2;
  m.creditColumn = 3;
  m.descriptionColumns = {4, 5};
  const StatementRead read = ReadCsvStatement(bytes, m);
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.lines.size(), 3u);
  // The debit column already means money going out, and the parentheses do not negate it a second
  // time: (12.50) gives -12.5.
  EXPECT_DOUBLE_EQ(read.lines[0].amount, -12.5);
  EXPECT_EQ(read.lines[0].payee, "Coffee");
  EXPECT_EQ(read.lines[0].memo, "two\nlines");
  EXPECT_EQ(read.lines[0].source, 3);
  EXPECT_DOUBLE_EQ(read.lines[1].amount, 1000.0);
  EXPECT_EQ(read.lines[1].source, 5);  // after the quoted line break
  EXPECT_DOUBLE_EQ(read.lines[2].amount, 4.0);
}

TEST(CsvStatement, ABrokenLineIsToldWithItsNumberAndTheRestIsRead) {
  const std::string bytes =
      "01.03.2026,-1.00,a\n"
      "32.03.2026,-2.00,b\n"
      "03.03.2026,x,c\n"
      "04.03.2026,-4.00\n"
      "05.03.2026,-5.00,e\n";
  CsvMapping m;
  // A header is assumed by default, and the first payment would be skipped as one.
  m.header = false;
  m.amountColumn = 2;
  m.descriptionColumns = {3};
  const StatementRead read = ReadCsvStatement(bytes, m);
  // The two bad lines leave the read Ok() and keep their places, so five lines in the file give
  // five results and an index still points at its line.
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.lines.size(), 5u);
  EXPECT_EQ(read.lines[0].error, "");
  EXPECT_EQ(read.lines[1].error, "ред 2: датата \"32.03.2026\" не е във вида DD.MM.YYYY");
  EXPECT_EQ(read.lines[2].error, "ред 3: сумата \"x\" не е число");
  EXPECT_EQ(read.lines[3].error, "");  // a missing description is no fault
  EXPECT_EQ(read.lines[4].error, "");
}

TEST(CsvStatement, WholeFileFaultsNameTheirLine) {
  CsvMapping m;
  m.amountColumn = 2;
  EXPECT_EQ(ReadCsvStatement("h,h\n\n01.01.2026,\"5\n", m).error,
            "ред 3: кавичките на полето не са затворени");
  EXPECT_EQ(ReadCsvStatement("only a header\n", m).error, "файлът няма нито един ред с данни");
  CsvMapping none;
  EXPECT_FALSE(ReadCsvStatement("01.01.2026,5\n", none).Ok());
}

// A field lost in saving would still compare equal if it held its default, hence values such as
// header false and date column 3. The profile name contains ; and =, which have to come back as
// plain text both in the list of names and when loading.
TEST(CsvStatement, AProfileKeepsTheWholeMappingUnderAnyName) {
  MemorySettingsStore store;
  CsvMapping m;
  m.delimiter = '\t';
  m.encoding = TextEncoding::Cp1251;
  m.skipLines = 2;
  m.header = false;
  m.dateColumn = 3;
  m.debitColumn = 4;
  m.creditColumn = 5;
  m.descriptionColumns = {1, 7};
  m.currencyColumn = 6;
  m.notesColumn = 8;
  m.dateForm = DateForm::MonthDayYearSlash;
  m.decimalComma = true;
  SaveCsvProfile(store, "Моята банка; =лична=", m);
  SaveCsvProfile(store, "Other", CsvMapping());
  SaveCsvProfile(store, "Other", m);  // replaced, not listed twice
  EXPECT_EQ(CsvProfileNames(store), (std::vector<std::string>{"Моята банка; =лична=", "Other"}));
  EXPECT_EQ(LoadCsvProfile(store, "Моята банка; =лична="), m);
  RemoveCsvProfile(store, "Other");
  EXPECT_EQ(CsvProfileNames(store).size(), 1u);
  EXPECT_FALSE(LoadCsvProfile(store, "Other"));
  EXPECT_FALSE(CsvMappingFromText("d:7"));  // not a delimiter
}

// The apostrophe introduces a year from 2000 on, and a blank may pad a number, as in 3/ 4'05. The
// equal U and T amounts of the salary do not split its record. 1,000.00 shows a decimal point, yet
// 7,50 still reads as 7.5 because only two digits follow its comma.
TEST(QifStatement, RecordsWithApostropheYearsAndADayFirstOrder) {
  const std::string bytes =
      "!Type:Bank\n"
      "D03/04'26\nT-12.50\nPCoffee\nMcup\nN1001\n^\n"
      "D3/ 4'05\nU1,000.00\nT1,000.00\nPSalary\n^\n"
      "D31/02/2026\nT5\n^\n"
      "D01.05.26\nT7,50\n^\n";
  const StatementRead read = ReadQifStatement(bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.lines.size(), 4u);
  EXPECT_EQ(Day(read.lines[0]), "2026-4-3");
  EXPECT_DOUBLE_EQ(read.lines[0].amount, -12.5);
  EXPECT_EQ(read.lines[0].payee, "Coffee");
  EXPECT_EQ(read.lines[0].memo, "cup");
  EXPECT_EQ(read.lines[0].reference, "1001");
  EXPECT_EQ(Day(read.lines[1]), "2005-4-3");
  EXPECT_DOUBLE_EQ(read.lines[1].amount, 1000.0);
  EXPECT_EQ(read.lines[2].error, "ред 13: датата \"31/02/2026\" не може да бъде прочетена");
  EXPECT_DOUBLE_EQ(read.lines[3].amount, 7.5);
  // 03/04 fits both orders, so here the choice decides: 4 March with month first, against 3 April
  // in the read above.
  EXPECT_EQ(Day(ReadQifStatement("!Type:CCard\nD03/04'26\nT1\n^\n", false).lines[0]), "2026-3-4");
}

TEST(QifStatement, AFileOfAnotherKindIsRefused) {
  EXPECT_EQ(ReadQifStatement("!Type:Invst\nD1/1'26\n^\n").error,
            "ред 1: във файла няма записи от !Type:Bank, !Type:CCard или !Type:Cash");
  EXPECT_EQ(ReadQifStatement("D1/1'26\nT5\n^\n").error,
            "ред 1: файлът не започва с !Type:Bank, !Type:CCard или !Type:Cash");
}

// Holds three entries: a credit whose single transaction has no amount of its own, a debit of
// 30.00 made of transactions of 10.00 and 20.00, and one whose credit or debit mark is unknown.
// Names stand directly under Cdtr or inside a Pty, and the debit has a value date but no booking
// date.
constexpr const char* kCamt =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt>\n"
    "<Ntry><Amt Ccy=\"EUR\">100.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
    "<BookgDt><Dt>2026-03-01</Dt></BookgDt><AcctSvcrRef>A1</AcctSvcrRef>"
    "<NtryDtls><TxDtls><RltdPties><Dbtr><Nm>Иван Петров</Nm></Dbtr><Cdtr><Nm>Аз</Nm></Cdtr>"
    "</RltdPties><RmtInf><Ustrd>наем</Ustrd><Ustrd>март</Ustrd></RmtInf></TxDtls></NtryDtls>"
    "</Ntry>\n"
    "<Ntry><Amt Ccy=\"BGN\">30.00</Amt><CdtDbtInd>DBIT</CdtDbtInd>"
    "<ValDt><DtTm>2026-03-02T08:00:00</DtTm></ValDt><AcctSvcrRef>A2</AcctSvcrRef>"
    "<NtryDtls><TxDtls><Amt Ccy=\"BGN\">10.00</Amt><RltdPties><Cdtr><Pty><Nm>Ток</Nm></Pty>"
    "</Cdtr></RltdPties><Refs><AcctSvcrRef>A2-1</AcctSvcrRef></Refs></TxDtls>"
    "<TxDtls><Amt Ccy=\"BGN\">20.00</Amt><RltdPties><Cdtr><Nm>Вода</Nm></Cdtr></RltdPties>"
    "</TxDtls></NtryDtls></Ntry>\n"
    "<Ntry><Amt Ccy=\"BGN\">1</Amt><CdtDbtInd>XX</CdtDbtInd><BookgDt><Dt>2026-03-03</Dt>"
    "</BookgDt></Ntry>\n"
    "</Stmt></BkToCstmrStmt></Document>\n";

TEST(CamtStatement, CreditsDebitsAndTransactionsWithTheirOwnAmounts) {
  EXPECT_EQ(DetectStatementFormat(kCamt), StatementFormat::Camt053);
  const StatementRead read = ReadCamtStatement(kCamt);
  ASSERT_TRUE(read.Ok()) << read.error;
  // One line for the credit, two for the debit's transactions and one for the entry that cannot be
  // read.
  ASSERT_EQ(read.lines.size(), 4u);
  EXPECT_DOUBLE_EQ(read.lines[0].amount, 100.0);
  EXPECT_EQ(read.lines[0].currency, "EUR");
  EXPECT_EQ(read.lines[0].payee, "Иван Петров");  // the debtor of a credit
  EXPECT_EQ(read.lines[0].memo, "наем март");
  EXPECT_EQ(read.lines[0].reference, "A1");
  // Amounts in the file carry no sign; DBIT is what makes this one negative.
  EXPECT_DOUBLE_EQ(read.lines[1].amount, -10.0);
  EXPECT_EQ(read.lines[1].payee, "Ток");  // the creditor of a debit
  EXPECT_EQ(read.lines[1].reference, "A2-1");
  EXPECT_EQ(Day(read.lines[1]), "2026-3-2");
  EXPECT_DOUBLE_EQ(read.lines[2].amount, -20.0);
  // This transaction has no reference, so the entry's A2 serves; the one before it had its own,
  // A2-1.
  EXPECT_EQ(read.lines[2].reference, "A2");
  // The message counts entries, not lines: this is the third Ntry but the fourth line, since the
  // second entry gave two.
  EXPECT_EQ(read.lines[3].error, "Ntry 3: CdtDbtInd \"XX\" не е CRDT или DBIT");
}

TEST(CamtStatement, BrokenXmlAndOtherDocumentsAreRefusedWhole) {
  // Only the start is compared, the line of the wrong closing tag and the word XML, so the rest of
  // the message may vary.
  EXPECT_EQ(
      ReadCamtStatement("<Document>\n<BkToCstmrStmt>\n<Stmt></Ntry>").error.rfind("ред 3: XML", 0),
      0u);
  EXPECT_FALSE(ReadCamtStatement("<Document><Other/></Document>").Ok());
}

// In the SGML form a value ends where the next tag begins, while the XML form closes its elements.
// Both must fill the same fields of a line, and the time of day in DTPOSTED must not move the
// date.
TEST(OfxStatement, SgmlAndXmlStatementsFromTheirFiles) {
  const std::string sgml =
      "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
      "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n"
      "<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>"
      "<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>2<ACCTTYPE>CHECKING</BANKACCTFROM>"
      "<BANKTRANLIST><DTSTART>20260301<DTEND>20260331"
      "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305120000<TRNAMT>-42.10<FITID>F1"
      "<NAME>Grocer<MEMO>weekly</STMTTRN>"
      "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260310<TRNAMT>1000<FITID>F2<NAME>Payroll</STMTTRN>"
      "</BANKTRANLIST><LEDGERBAL><BALAMT>1<DTASOF>20260331</LEDGERBAL></STMTRS>"
      "</STMTTRNRS></BANKMSGSRSV1></OFX>\n";
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" "
      "NEWFILEUID=\"NONE\"?>\n"
      "<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STATUS><CODE>0</CODE>"
      "<SEVERITY>INFO</SEVERITY></STATUS><STMTRS><CURDEF>EUR</CURDEF><BANKACCTFROM>"
      "<BANKID>1</BANKID><ACCTID>2</ACCTID><ACCTTYPE>CHECKING</ACCTTYPE></BANKACCTFROM>"
      "<BANKTRANLIST><DTSTART>20260301</DTSTART><DTEND>20260331</DTEND><STMTTRN>"
      "<TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20260307120000</DTPOSTED><TRNAMT>-5.25</TRNAMT>"
      "<FITID>X1</FITID><NAME>Bakery</NAME></STMTTRN></BANKTRANLIST><LEDGERBAL>"
      "<BALAMT>1</BALAMT><DTASOF>20260331</DTASOF></LEDGERBAL></STMTRS></STMTTRNRS>"
      "</BANKMSGSRSV1></OFX>\n";
  TempDir dir;
  struct Row {
    const char* name;
    // This is a reference, so sgml and xml must outlive the table.
    const std::string& bytes;
    size_t count;
    const char* currency;
    double first;
    const char* day;
    const char* reference;
  } rows[] = {
      {"v1.ofx", sgml, 2, "USD", -42.1, "2026-3-5", "F1"},
      {"v2.ofx", xml, 1, "EUR", -5.25, "2026-3-7", "X1"},
  };
  for (const Row& r : rows) {
    const std::string path = dir.File(r.name);
    WriteFileBytes(path, r.bytes);
    EXPECT_EQ(DetectStatementFormat(r.bytes), StatementFormat::Ofx) << r.name;
    // It starts as Auto, so the check below proves that the reader wrote back the format it
    // detected.
    StatementFormat format = StatementFormat::Auto;
    const StatementRead read = ReadStatementFile(path, {}, &format);
    EXPECT_EQ(format, StatementFormat::Ofx);
    ASSERT_TRUE(read.Ok()) << r.name << ": " << read.error;
    ASSERT_EQ(read.lines.size(), r.count) << r.name;
    EXPECT_EQ(read.lines[0].currency, r.currency) << r.name;
    EXPECT_DOUBLE_EQ(read.lines[0].amount, r.first) << r.name;
    EXPECT_EQ(Day(read.lines[0]), r.day) << r.name;
    EXPECT_EQ(read.lines[0].reference, r.reference) << r.name;
  }
  StatementOptions ofx;
  // A forced format replaces detection: text with semicolons that could pass as CSV is refused as
  // OFX, with the path before the message.
  ofx.format = StatementFormat::Ofx;
  WriteFileBytes(dir.File("not.ofx"), "a;b\n1;2\n");
  EXPECT_EQ(ReadStatementFile(dir.File("not.ofx"), ofx).error,
            dir.File("not.ofx") + ": файлът не може да бъде прочетен като OFX");
  EXPECT_EQ(ReadStatementFile(dir.File("v1.ofx"), {}).lines[0].payee, "Grocer");
  EXPECT_EQ(ReadStatementFile(dir.File("v1.ofx"), {}).lines[0].memo, "weekly");
}

TEST(StatementFile, AMissingFileIsToldWithItsPath) {
  TempDir dir;
  const StatementRead read = ReadStatementFile(dir.File("none.csv"), {});
  // Only the path and the colon are compared; the cause that follows is printed if the check
  // fails.
  EXPECT_EQ(read.error.rfind(dir.File("none.csv") + ": ", 0), 0u) << read.error;
  EXPECT_EQ(DetectStatementFormat("!Type:Bank\n"), StatementFormat::Qif);
  EXPECT_EQ(DetectStatementFormat("a;b\n"), StatementFormat::Csv);
}

}  // namespace
}  // namespace taliro
