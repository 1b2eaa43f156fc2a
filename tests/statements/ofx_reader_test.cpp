/*
 * Checks ReadOfxStatement on both forms of OFX: the older SGML one, where an element's end tag may
 * be left out, and the XML one. Sgml and Xml wrap transactions in a minimal bank statement, Trn
 * writes one transaction, and OnlyLine reads a file that should give exactly one line. A
 * transaction with a bad amount, date, currency or text is refused by itself and named by its
 * number. Damage to the tag structure, or an encoding that cannot be read, refuses the whole file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "statements/core/ofx_statement.h"
#include "support/time_zone.h"

namespace taliro {
namespace {

constexpr const char* kHeader1252 =
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
    "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n";

// CHARSET stands on the sixth line, which the message about an unsupported encoding names.
std::string Header(const char* encoding, const char* charset) {
  return std::string("OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:") +
         encoding + "\nCHARSET:" + charset + "\nCOMPRESSION:NONE\n\n";
}

// A bank statement around the given STMTTRNs.
std::string Sgml(const std::string& transactions, const std::string& header = kHeader1252,
                 const char* currency = "USD") {
  // Single values such as TRNUID, CODE and CURDEF are left without end tags, while the aggregates
  // around them are closed. CURDEF gives the currency for transactions that name none.
  return header +
         "<OFX>\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n"
         "<STMTRS><CURDEF>" +
         currency + "\n<BANKTRANLIST><DTSTART>20260301<DTEND>20260331\n" + transactions +
         "</BANKTRANLIST>\n</STMTRS></STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n";
}

// The encoding is just announced here. The bytes go in unchanged, so a caller with text that is
// not UTF-8 must name the encoding it used.
std::string Xml(const std::string& transactions, const char* encoding = "UTF-8") {
  return std::string("<?xml version=\"1.0\" encoding=\"") + encoding +
         "\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\"?>\n"
         "<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STMTRS><CURDEF>USD</CURDEF>\n"
         "<BANKTRANLIST>" +
         transactions + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
}

// No element here is ended, so each value runs up to the next tag. The closing line break puts
// whatever follows on a new line, which the damaged-file rows use.
std::string Trn(const std::string& amount, const std::string& posted = "20260305") {
  return "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>" + posted + "<TRNAMT>" + amount +
         "<FITID>F1<NAME>Grocer</STMTTRN>\n";
}

// Gives unpadded numbers, as in "2024-3-1".
std::string Day(const StatementLine& line) {
  const CivilTime t = line.date.Civil();
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
}

// For files that should hold one transaction, refused or not: a refusal sits in the line's error
// and leaves Ok() true. ASSERT macros need a void function, so the checks are EXPECTs and an empty
// line is returned when there is none, which keeps a failed read from indexing an empty vector.
StatementLine OnlyLine(const std::string& bytes) {
  const StatementRead read = ReadOfxStatement(bytes);
  EXPECT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.lines.size(), 1u);
  return read.lines.empty() ? StatementLine() : read.lines[0];
}

// Each row writes the same transaction another way, so one set of expectations serves them all.
// Among the differences are spaces around an amount, which are dropped, and "&#99;", which is the
// letter c.
TEST(OfxReader, EndTagsWrittenOrLeftOutAndUnknownTagsReadTheSame) {
  struct Row {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"no end tags", Sgml("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305120000<TRNAMT>-42.10"
                           "<FITID>F1<NAME>Grocer</STMTTRN>")},
      {"every end tag",
       Sgml("<STMTTRN>\n  <TRNTYPE>DEBIT</TRNTYPE>\n  <DTPOSTED>20260305</DTPOSTED>\n"
            "  <TRNAMT>-42.10</TRNAMT>\n  <FITID>F1</FITID>\n  <NAME>Grocer</NAME>\n"
            "</STMTTRN>\n")},
      // An element without text looks like an aggregate until its parent ends.
      {"empty elements", Sgml("<STMTTRN><TRNTYPE>DEBIT<MEMO><DTPOSTED>20260305<SIC>"
                              "<TRNAMT>-42.10<FITID>F1<NAME>Grocer<CHECKNUM></STMTTRN>")},
      {"unknown tags and a comment",
       Sgml("<STMTTRN><TRNTYPE>DEBIT<INTU.XID>77<DTPOSTED>20260305<X-EXTRA><A>1<B>2</X-EXTRA>"
            "<!-- <TRNAMT>5 --><TRNAMT>-42.10<FITID>F1<NAME>Grocer<UNKNOWN></STMTTRN>")},
      {"entities", Sgml("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305<TRNAMT>-42.10<FITID>F1"
                        "<NAME>Gro&#99;er</STMTTRN>")},
      {"CRLF",
       [] {
         std::string crlf;
         // Turns each line break into CR LF, the header's included, so a stray CR would show up in
         // the values compared below.
         for (const char c : Sgml("<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20260305\n<TRNAMT>-42.10\n"
                                  "<FITID>F1\n<NAME>Grocer\n</STMTTRN>\n"))
           crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return crlf;
       }()},
      {"XML with the elements left unended",
       Xml("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305<TRNAMT>-42.10<FITID>F1<NAME>Grocer"
           "</STMTTRN>")},
      {"XML", Xml("<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20260305</DTPOSTED>"
                  "<TRNAMT> -42.10 </TRNAMT><FITID>F1</FITID><NAME>Grocer</NAME></STMTTRN>")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const StatementLine line = OnlyLine(r.bytes);
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(Day(line), "2026-3-5");
    EXPECT_DOUBLE_EQ(line.amount, -42.10);
    EXPECT_EQ(line.currency, "USD");
    EXPECT_EQ(line.payee, "Grocer");
    // Covers the row with an empty <MEMO>: it must not take in the elements that follow it.
    EXPECT_EQ(line.memo, "");
    EXPECT_EQ(line.reference, "F1");
    EXPECT_EQ(line.kind, "DEBIT");
  }
  // Entities are resolved after the tags are split, so "&lt;" puts a "<" in the memo without
  // opening a tag.
  const StatementLine line = OnlyLine(Sgml(
      "<STMTTRN><TRNTYPE>POS<DTPOSTED>20260305<TRNAMT>1<NAME>A &amp; B<MEMO>x&lt;y</STMTTRN>"));
  EXPECT_EQ(line.payee, "A & B");
  EXPECT_EQ(line.memo, "x<y");
  EXPECT_EQ(line.kind, "POS");
}

TEST(OfxReader, EveryStatementWithItsTransactionsNumberedThroughTheFile) {
  const std::string bytes =
      std::string(kHeader1252) + "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>EUR<BANKTRANLIST>" +
      Trn("-1") + Trn("-2") +
      "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1>"
      "<CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS><CURDEF>USD<BANKTRANLIST>" +
      Trn("-3") + "</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1></OFX>";
  const StatementRead read = ReadOfxStatement(bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.lines.size(), 3u);
  EXPECT_EQ(read.lines[1].source, 2);
  EXPECT_EQ(read.lines[1].currency, "EUR");
  // Numbering runs on from one statement to the next, while the currency belongs to the statement
  // the transaction stands in.
  EXPECT_EQ(read.lines[2].source, 3);
  EXPECT_DOUBLE_EQ(read.lines[2].amount, -3.0);
  EXPECT_EQ(read.lines[2].currency, "USD");
}

// Digits may be missing on one side of the mark: "-,01" is -0.01 and "5." is 5. Thousands grouping
// is refused with either mark. Zeros past the cent do no harm, so "12.3000" is 12.30, but "12.345"
// is finer than a cent. "12345678901234" is well formed and fails on its size alone.
TEST(OfxReader, AmountsAreASignDigitsAndOneDecimalMark) {
  struct Row {
    const char* text;
    // Without a value, the row expects a refusal.
    std::optional<double> amount;
    const char* why = "";  // for a refused one: what the reason says after the quoted text
  } rows[] = {
      {"-42.10", -42.10},
      {"-12,30", -12.30},
      {"-,01", -0.01},
      {"+7", 7.0},
      {"5.", 5.0},
      {"007.5", 7.5},
      {"12.3000", 12.30},
      {"1,234.56", std::nullopt, "не е число със знак и десетичен знак"},
      {"1.234,56", std::nullopt, "не е число със знак и десетичен знак"},
      {"1 234.56", std::nullopt, "не е число със знак и десетичен знак"},
      {"12abc", std::nullopt, "не е число със знак и десетичен знак"},
      {"0x10", std::nullopt, "не е число със знак и десетичен знак"},
      {"1e400", std::nullopt, "не е число със знак и десетичен знак"},
      {"inf", std::nullopt, "не е число със знак и десетичен знак"},
      {"-", std::nullopt, "не е число със знак и десетичен знак"},
      {"--5", std::nullopt, "не е число със знак и десетичен знак"},
      {"12.345", std::nullopt, "не е до стотинка"},
      {"12345678901234", std::nullopt, "е твърде голяма"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const StatementLine line = OnlyLine(Sgml(Trn(r.text)));
    if (r.amount) {
      EXPECT_EQ(line.error, "");
      EXPECT_DOUBLE_EQ(line.amount, *r.amount);
    } else {
      // The amount is quoted exactly as the bank wrote it, so it can be found in the file.
      EXPECT_EQ(line.error, std::string("STMTTRN 1: сумата (TRNAMT) \"") + r.text + "\" " + r.why);
    }
  }
  // An empty amount counts as missing and gets a message of its own, not the one for an unreadable
  // number.
  EXPECT_EQ(OnlyLine(Sgml("<STMTTRN><DTPOSTED>20260305<TRNAMT></STMTTRN>")).error,
            "STMTTRN 1: няма сума (TRNAMT)");
}

// The offset is not applied: 23:30 at -5 is 6 March in UTC and 00:30 at +14 is 4 March, yet both
// stay 5 March. A time may follow the eight digits as hours and minutes, with or without seconds,
// but a single extra digit is refused. The time does not change the day and is still checked, so
// hour 25 fails, and so does a bracket that holds a zone name without an offset.
TEST(OfxReader, DatesAreTheDayTheBankWroteInEveryZone) {
  struct Row {
    const char* posted;
    const char* day;  // empty: refused
  } rows[] = {
      {"20240301", "2024-3-1"},
      {"20240229", "2024-2-29"},
      {"20240305233000[-5:EST]", "2024-3-5"},
      {"20240305003000.000[+14:LINT]", "2024-3-5"},
      {"20240305120000 [0:GMT]", "2024-3-5"},
      {"202403051200", "2024-3-5"},
      {"20240305[-3.30]", "2024-3-5"},
      {"20240231", ""},
      {"20241301", ""},
      {"20240001", ""},
      {"abcdefgh", ""},
      {"2024030", ""},
      {"202403051", ""},
      {"20240305250000", ""},
      {"20240305120000[EST]", ""},
      {"20240305 junk", ""},
  };
  // Runs the table in each zone, since a day worked out through local time could shift in some of
  // them.
  for (const char* zone : kTestTimeZones) {
    const TimeZoneGuard guard(zone);
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(zone) + " " + r.posted);
      const StatementLine line = OnlyLine(Sgml(Trn("-1", r.posted)));
      if (*r.day) {
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(Day(line), r.day);
      } else {
        EXPECT_EQ(line.error, std::string("STMTTRN 1: датата (DTPOSTED) \"") + r.posted +
                                  "\" не е възможна дата");
      }
    }
  }
  // A date left out, one left empty and one closed without text mean the same, so the message
  // quotes nothing.
  for (const char* trn : {"<STMTTRN><TRNAMT>1</STMTTRN>", "<STMTTRN><DTPOSTED><TRNAMT>1</STMTTRN>",
                          "<STMTTRN><DTPOSTED></DTPOSTED><TRNAMT>1</STMTTRN>"})
    EXPECT_EQ(OnlyLine(Sgml(trn)).error, "STMTTRN 1: няма дата (DTPOSTED)") << trn;
}

TEST(OfxReader, ATransactionInItsOwnCurrency) {
  // CURRENCY says the amount is in the currency it names: -30.00 stays -30.00 and becomes AUD,
  // with CURRATE not applied.
  const std::string transactions =
      "<STMTTRN><DTPOSTED>20260305<TRNAMT>-30.00<NAME>Sydney cafe"
      "<CURRENCY><CURRATE>1.18<CURSYM>AUD</CURRENCY></STMTTRN>\n"
      // The amount was converted from the original currency: it is in the statement's.
      "<STMTTRN><DTPOSTED>20260306<TRNAMT>-25.42<NAME>Sydney hotel"
      "<ORIGCURRENCY><CURRATE>0.85<CURSYM>AUD</ORIGCURRENCY></STMTTRN>\n"
      "<STMTTRN><DTPOSTED>20260307<TRNAMT>-5<NAME>Home</STMTTRN>\n"
      "<STMTTRN><DTPOSTED>20260308<TRNAMT>-5<CURRENCY><CURRATE>1<CURSYM>A$</CURRENCY>"
      "</STMTTRN>\n";
  // The statement is in BGN, so a transaction that falls back to its currency can be told from one
  // that took AUD.
  const StatementRead read = ReadOfxStatement(Sgml(transactions, kHeader1252, "BGN"));
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.lines.size(), 4u);
  EXPECT_EQ(read.lines[0].currency, "AUD");
  EXPECT_DOUBLE_EQ(read.lines[0].amount, -30.0);
  EXPECT_EQ(read.lines[1].currency, "BGN");
  EXPECT_EQ(read.lines[2].currency, "BGN");
  // The code has to be three letters, which a currency sign such as "A$" is not.
  EXPECT_EQ(read.lines[3].error,
            "STMTTRN 4: валутата (CURRENCY/CURSYM) \"A$\" не е код от три букви");
}

TEST(OfxReader, TheHeaderOrTheDeclarationTellsTheEncoding) {
  // 0x80 is the euro sign in Windows-1252 and a control character in ISO-8859-1, so it shows which
  // of the two was used; the ISO-8859-1 rows leave it out.
  const std::string trn1252 = "<STMTTRN><DTPOSTED>20260305<TRNAMT>-1<NAME>M\xFCller \x80</STMTTRN>";
  const std::string trnUtf8 = "<STMTTRN><DTPOSTED>20260305<TRNAMT>-1<NAME>M\xC3\xBCller</STMTTRN>";
  struct Row {
    const char* name;
    std::string bytes;
    // Expected in UTF-8 whatever the file was written in: the byte 0xFC becomes the two bytes 0xC3
    // 0xBC.
    const char* payee;
  } rows[] = {
      {"USASCII 1252", Sgml(trn1252, Header("USASCII", "1252")), "M\xC3\xBCller \xE2\x82\xAC"},
      {"USASCII ISO-8859-1",
       Sgml("<STMTTRN><DTPOSTED>20260305<TRNAMT>-1<NAME>M\xFCller</STMTTRN>",
            Header("USASCII", "ISO-8859-1")),
       "M\xC3\xBCller"},
      {"UTF-8", Sgml(trnUtf8, Header("UTF-8", "NONE")), "M\xC3\xBCller"},
      {"USASCII 1251",
       Sgml("<STMTTRN><DTPOSTED>20260305<TRNAMT>-1<NAME>\xCB\xE8\xE4\xEB</STMTTRN>",
            Header("USASCII", "1251")),
       "\xD0\x9B\xD0\xB8\xD0\xB4\xD0\xBB"},
      {"XML windows-1252",
       Xml("<STMTTRN><DTPOSTED>20260305</DTPOSTED><TRNAMT>-1</TRNAMT><NAME>M\xFCller \x80</NAME>"
           "</STMTTRN>",
           "windows-1252"),
       "M\xC3\xBCller \xE2\x82\xAC"},
      {"XML ISO-8859-1",
       Xml("<STMTTRN><DTPOSTED>20260305</DTPOSTED><TRNAMT>-1</TRNAMT><NAME>M\xFCller</NAME>"
           "</STMTTRN>",
           "ISO-8859-1"),
       "M\xC3\xBCller"},
      {"XML UTF-8",
       Xml("<STMTTRN><DTPOSTED>20260305</DTPOSTED><TRNAMT>-1</TRNAMT><NAME>M\xC3\xBCller</NAME>"
           "</STMTTRN>"),
       "M\xC3\xBCller"},
      {"a character reference",
       Sgml("<STMTTRN><DTPOSTED>20260305<TRNAMT>-1<NAME>M&#252;ller</STMTTRN>",
            Header("USASCII", "1252")),
       "M\xC3\xBCller"},
      {"an encoding not known, in ASCII", Sgml(Trn("-1"), Header("USASCII", "437")), "Grocer"},
  };
  // The last row names a charset the reader does not support, but its bytes are plain ASCII, so
  // nothing depends on the charset and the file is read.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const StatementLine line = OnlyLine(r.bytes);
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.payee, r.payee);
  }
  // UTF-8 said, something else written: that transaction is refused, not guessed at.
  const StatementRead mixed =
      ReadOfxStatement(Sgml(trnUtf8 + "\n" + trn1252 + "\n", Header("UTF-8", "NONE")));
  // The refused transaction is still counted, and the good one before it is kept.
  ASSERT_EQ(mixed.lines.size(), 2u);
  EXPECT_EQ(mixed.lines[0].payee, "M\xC3\xBCller");
  EXPECT_EQ(mixed.lines[1].error, "STMTTRN 2: NAME не е текст в UTF-8, каквото е казано за файла");
  // The same unsupported charset, now with bytes outside ASCII: their meaning is unknown, so the
  // whole file is refused and the message points to the header line that names it.
  EXPECT_EQ(ReadOfxStatement(Sgml(trn1252, Header("USASCII", "437"))).error,
            "ред 6: кодировката \"CHARSET:437\" не се поддържа "
            "(UTF-8, USASCII, 1252, ISO-8859-1 или 1251)");
}

TEST(OfxReader, ADamagedFileIsRefusedNamingWhere) {
  const std::string start = std::string(kHeader1252) +
                            "<OFX>\n<BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD\n"
                            "<BANKTRANLIST>\n";  // line 13
  struct Row {
    const char* name;
    std::string bytes;
    const char* error;
  } rows[] = {
      {"cut short", start + Trn("-1") + "<STMTTRN><DTPOSTED>20260305<TRNAMT>-4",
       "ред 15: <STMTTRN> не е затворен до края на файла"},
      {"an end tag of nothing open", start + Trn("-1") + "</STMTTRN>",
       "ред 15: \"</STMTTRN>\" затваря таг, който не е отворен"},
      {"a tag not ended", start + "<STMTTRN><NAME Grocer\n<TRNAMT>1",
       "ред 14: тагът \"<NAME Grocer\" не завършва с \">\""},
      {"an aggregate not ended", start + "<STMTTRN><TRNAMT>1\n</BANKTRANLIST>",
       "ред 14: <STMTTRN> не е затворен преди </BANKTRANLIST>"},
      {"a tag of another form", start + "<STMTTRN><NAME x=\"1\">Grocer",
       "ред 14: неразбираем таг \"<NAME x=\"1\">\""},
      {"a comment not ended", start + "<!-- <STMTTRN>",
       "ред 14: коментарът не е затворен до края на файла"},
      {"broken XML", "<?xml version=\"1.0\"?>\n<OFX>\n<BANKMSGSRSV1>\n</OFX>\n",
       "ред 4: XML: Start-end tags mismatch"},
      {"no statement",
       std::string(kHeader1252) + "<OFX><SIGNONMSGSRSV1><SONRS></SONRS>"
                                  "</SIGNONMSGSRSV1></OFX>",
       "във файла няма извлечение (STMTRS или CCSTMTRS)"},
      {"not OFX at all", "a;b\n1;2\n", "файлът не може да бъде прочетен като OFX"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const StatementRead read = ReadOfxStatement(r.bytes);
    EXPECT_EQ(read.error, r.error);
    // Holds even where a complete transaction came before the damage, as in the file cut short, so
    // part of a statement is not passed off as the whole.
    EXPECT_TRUE(read.lines.empty());
  }
}

}  // namespace
}  // namespace taliro
