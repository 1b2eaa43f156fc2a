/*
 * Checks what ReadCamtStatement makes of camt.053 XML: the booking day, the kind of transaction,
 * and the numbering of entries and file lines. Camt and Entry build a small document around the
 * part under test, and Day turns the date read into text for comparing. Faults come in two sorts:
 * an entry whose content cannot be used keeps its place with an error of its own, while broken XML
 * fails the whole read and leaves no lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "statements/core/camt_statement.h"
#include "support/time_zone.h"

namespace taliro {
namespace {

std::string Camt(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\"><BkToCstmrStmt>"
         "<Stmt>" +
         entries + "</Stmt></BkToCstmrStmt></Document>";
}

// A debit of 5.00, so it reads as -5. The dates may be left empty to make an entry without one,
// and more goes in after them.
std::string Entry(const std::string& dates, const std::string& more = "") {
  return "<Ntry><Amt Ccy=\"EUR\">5.00</Amt><CdtDbtInd>DBIT</CdtDbtInd>" + dates + more + "</Ntry>";
}

// Months and days are not padded, hence "2024-3-1" in the rows.
std::string Day(const StatementLine& line) {
  const CivilTime t = line.date.Civil();
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
}

// The day is taken as written and the offset is not applied: 23:30 at -05:00 is already 6 March in
// UTC, yet 5 March is expected. The time is still checked, so hour 25 refuses the date. ValDt
// serves when there is no BookgDt at all, not when BookgDt is unreadable.
TEST(CamtDates, TheDayWrittenInEveryZoneAndNothingElse) {
  struct Row {
    const char* dates;
    const char* day;    // empty: refused
    const char* error;  // the reason, after "Ntry 1: "
  } rows[] = {
      {"<BookgDt><Dt>2024-03-01</Dt></BookgDt>", "2024-3-1", ""},
      {"<BookgDt><Dt>2024-03-01+02:00</Dt></BookgDt>", "2024-3-1", ""},
      {"<BookgDt><DtTm>2024-03-05T23:30:00-05:00</DtTm></BookgDt>", "2024-3-5", ""},
      {"<BookgDt><DtTm>2024-03-05T00:10:00.123Z</DtTm></BookgDt>", "2024-3-5", ""},
      {"<ValDt><DtTm>2024-03-05T12:00:00</DtTm></ValDt>", "2024-3-5", ""},
      {"<BookgDt><Dt>2024-02-31</Dt></BookgDt>", "",
       "датата (BookgDt) \"2024-02-31\" не е възможна дата"},
      {"<BookgDt><Dt>2024-3-5</Dt></BookgDt>", "",
       "датата (BookgDt) \"2024-3-5\" не е възможна дата"},
      {"<BookgDt><Dt>2024-03-05junk</Dt></BookgDt>", "",
       "датата (BookgDt) \"2024-03-05junk\" не е възможна дата"},
      {"<BookgDt><DtTm>2024-03-05T25:00:00</DtTm></BookgDt>", "",
       "датата (BookgDt) \"2024-03-05T25:00:00\" не е възможна дата"},
      // A booking date that cannot be read is not replaced by the value date.
      {"<BookgDt><Dt></Dt></BookgDt><ValDt><Dt>2024-03-05</Dt></ValDt>", "",
       "датата (BookgDt) \"\" не е възможна дата"},
      {"<ValDt><Dt>20240305</Dt></ValDt>", "", "датата (ValDt) \"20240305\" не е възможна дата"},
      {"", "", "няма дата (BookgDt или ValDt)"},
  };
  // A date that passed through local time could slip to the day before or after in some zone, so
  // the whole table is run again in each; the guard has to stay in scope for the inner loop.
  for (const char* zone : kTestTimeZones) {
    const TimeZoneGuard guard(zone);
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(zone) + " " + r.dates);
      const StatementRead read = ReadCamtStatement(Camt(Entry(r.dates)));
      // Holds for the refused rows too: a bad date is the line's error, not the file's.
      ASSERT_TRUE(read.Ok()) << read.error;
      ASSERT_EQ(read.lines.size(), 1u);
      // Looks at the first character, so an empty day selects the refusal branch.
      if (*r.day) {
        EXPECT_EQ(read.lines[0].error, "");
        EXPECT_EQ(Day(read.lines[0]), r.day);
      } else {
        EXPECT_EQ(read.lines[0].error, std::string("Ntry 1: ") + r.error);
      }
    }
  }
}

TEST(CamtDates, TheBankTransactionCodeNamesTheKind) {
  const std::string dates = "<BookgDt><Dt>2024-03-01</Dt></BookgDt>";
  // The three levels of the bank's code are joined with slashes to make the kind.
  const std::string domain =
      "<BkTxCd><Domn><Cd>PMNT</Cd><Fmly><Cd>RCDT</Cd><SubFmlyCd>ESCT</SubFmlyCd></Fmly></Domn>"
      "</BkTxCd>";
  // A proprietary code is taken as it stands.
  const std::string own = "<BkTxCd><Prtry><Cd>NTRF+166</Cd></Prtry></BkTxCd>";
  const StatementRead read = ReadCamtStatement(
      Camt(Entry(dates, domain) + Entry(dates, own) + Entry(dates) +
           Entry(dates, domain + "<NtryDtls><TxDtls><Amt Ccy=\"EUR\">2.00</Amt>" + own +
                            "</TxDtls><TxDtls><Amt Ccy=\"EUR\">3.00</Amt></TxDtls></NtryDtls>")));
  ASSERT_TRUE(read.Ok()) << read.error;
  // Four entries make five lines, because the last one holds two TxDtls and each becomes a line: 1
  // + 1 + 1 + 2.
  ASSERT_EQ(read.lines.size(), 5u);
  EXPECT_EQ(read.lines[0].kind, "PMNT/RCDT/ESCT");
  EXPECT_EQ(read.lines[1].kind, "NTRF+166");
  EXPECT_EQ(read.lines[2].kind, "");
  EXPECT_EQ(read.lines[3].kind, "NTRF+166");        // the transaction's own code
  EXPECT_EQ(read.lines[4].kind, "PMNT/RCDT/ESCT");  // else its entry's
}

}  // namespace
}  // namespace taliro

namespace taliro {
namespace {

// Each entry is parsed on its own (a statement's whole tree would take several times the
// file): what the file says around and inside the entries reads as it did from one tree.
TEST(CamtEntries, EachEntryReadAloneReadsAsTheWholeFile) {
  // Holds what could mislead a search for entries: a namespace prefix, "<Ntry>" in a comment and
  // in CDATA, a ">" inside an attribute, and an entry with no content.
  const std::string file =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<ns2:Document xmlns:ns2=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n"
      "<!-- <Ntry> in a comment is no entry -->\n"
      "<ns2:BkToCstmrStmt><ns2:Stmt>\n"
      "<ns2:Ntry><ns2:Amt Ccy=\"EUR\">5.00</ns2:Amt><ns2:CdtDbtInd>DBIT</ns2:CdtDbtInd>"
      "<ns2:BookgDt><ns2:Dt>2024-03-01</ns2:Dt></ns2:BookgDt>"
      "<ns2:AddtlNtryInf note=\"a > b\"><![CDATA[<Ntry> & more]]></ns2:AddtlNtryInf></ns2:Ntry>\n"
      "<ns2:Ntry/>\n"
      "<ns2:Ntry><ns2:Amt Ccy=\"USD\">7.10</ns2:Amt><ns2:CdtDbtInd>CRDT</ns2:CdtDbtInd>"
      "<ns2:BookgDt><ns2:Dt>2024-03-02</ns2:Dt></ns2:BookgDt></ns2:Ntry>\n"
      "</ns2:Stmt></ns2:BkToCstmrStmt></ns2:Document>\n";
  const StatementRead read = ReadCamtStatement(file);
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.lines.size(), 3u);
  EXPECT_EQ(read.lines[0].amount, -5.0);
  EXPECT_EQ(read.lines[0].memo, "<Ntry> & more");
  // The empty entry still takes number 2, so the one after it is number 3, as its source says.
  EXPECT_EQ(read.lines[1].error, "Ntry 2: няма дата (BookgDt или ValDt)");
  EXPECT_EQ(read.lines[2].amount, 7.1);
  EXPECT_EQ(read.lines[2].currency, "USD");
  EXPECT_EQ(read.lines[2].source, 3);

  // A fault inside an entry or after the entries names the file's own line.
  struct Row {
    std::string file;
    const char* line;
  } rows[] = {
      {Camt("\n" + Entry("<BookgDt><Dt>2024-03-01</Dt></BookgDt>") + "\n" +
            Entry("<BookgDt><Dt>2024-03-01</Dt></BookgDt><Bad>")),
       "ред 4: "},
      {Camt("\n" + Entry("<BookgDt><Dt>2024-03-01</Dt></BookgDt>") + "\n\n<Broken></Stmt>"),
       "ред 5: "},
  };
  for (const Row& r : rows) {
    const StatementRead bad = ReadCamtStatement(r.file);
    // The good entry before the fault is not handed over either.
    EXPECT_TRUE(bad.lines.empty());
    // rfind from position 0 tests how the message begins; its remaining words are left open.
    EXPECT_EQ(bad.error.rfind(r.line, 0), 0u) << bad.error;
  }
}

}  // namespace
}  // namespace taliro
