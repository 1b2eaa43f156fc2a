/*
 * Checks how QIF text becomes dated, signed statement lines. Literal bytes go to ReadQifStatement,
 * and the lines, errors, notes and warnings are compared exactly, with the Bulgarian wording and
 * line numbers included. The tests cover how a file's own dates settle day or month first, which
 * sections are skipped and how records lacking their ^ are split. The last one carries euro lines
 * on into ProposeOperations to check their value in leva.
 */
#include "statements/core/qif_statement.h"

#include <gtest/gtest.h>

#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "statements/core/statement_file.h"
#include "statements/core/statement_import.h"

namespace taliro {
namespace {

// An unreadable line yields its error in place of a date, so one list of strings can expect dates
// and refusals alike.
std::string Day(const StatementLine& line) {
  if (!line.error.empty()) return line.error;
  const CivilTime t = line.date.Civil();
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
}

std::string Bank(const std::vector<std::string>& dates) {
  std::string text = "!Type:Bank\n";
  for (const std::string& d : dates) text += "D" + d + "\nT-1.00\n^\n";
  return text;
}

struct OrderCase {
  const char* name;
  std::vector<std::string> dates;
  std::optional<bool> dayFirst;
  std::vector<std::string> days;
  const char* note;
  bool asks;  // the window's question
};

// One date that fits a single order settles the others: 15/08/13 cannot be month first, so 3/4/13
// beside it is 3 April even when month first was chosen. 5/5/13 and 2019-01-23 settle nothing.
// When 13/01/20 and 01/13/20 contradict each other, day first is used and the second is refused.
TEST(QifStatement, TheDatesTellTheirOrder) {
  const OrderCase cases[] = {
      {"a US file",
       {"8/15/13", "8/12/13", "3/4/13", "01/23/2019"},
       {},
       {"2013-8-15", "2013-8-12", "2013-3-4", "2019-1-23"},
       "",
       false},
      {"a day above 12 first", {"15/08/13", "3/4/13"}, {}, {"2013-8-15", "2013-4-3"}, "", false},
      {"the file wins over the choice",
       {"15/08/13", "3/4/13"},
       false,
       {"2013-8-15", "2013-4-3"},
       "",
       false},
      {"both fit: day first, said",
       {"03/04/13", "5/5/13", "05/06/13", "07/08/13"},
       {},
       {"2013-4-3", "2013-5-5", "2013-6-5", "2013-8-7"},
       "датите 03/04/13 (ред 2) и 05/06/13 (ред 8) могат да се четат и като ден.месец, и като "
       "месец.ден; прочетени са с деня първи",
       true},
      {"both fit: month first chosen",
       {"03/04/13", "05/06/13"},
       false,
       {"2013-3-4", "2013-5-6"},
       "",
       true},
      {"both fit: day first chosen", {"03/04/13"}, true, {"2013-4-3"}, "", true},
      {"the same either way", {"5/5/13", "1.1'26"}, {}, {"2013-5-5", "2026-1-1"}, "", false},
      {"a year first tells nothing",
       {"2019-01-23", "8/15/13"},
       {},
       {"ред 2: датата \"2019-01-23\" не може да бъде прочетена", "2013-8-15"},
       "",
       false},
      {"neither fits all: day first, the rest refused",
       {"13/01/20", "01/13/20"},
       {},
       {"2020-1-13", "ред 5: датата \"01/13/20\" не може да бъде прочетена"},
       "",
       false},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const StatementRead read = ReadQifStatement(Bank(c.dates), c.dayFirst);
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_EQ(read.lines.size(), c.days.size());
    for (size_t i = 0; i < c.days.size(); ++i) EXPECT_EQ(Day(read.lines[i]), c.days[i]);
    EXPECT_EQ(read.note, c.note);
    // The scan is not given the choice, so a file stays ambiguous after an order was picked, while
    // the note appears only when day first was assumed without a choice.
    EXPECT_EQ(ScanQifDateOrder(Bank(c.dates)).Ambiguous(), c.asks);
  }
}

// The lists hold N, T and P lines much like a bank record's, such as T-50.00 with PRent, so a
// reader that ignored the section headers would return them as payments.
TEST(QifStatement, ListsAndAccountsBeforeTheBankBlockArePassedOver) {
  const std::string bytes =
      "# exported by a home-banking program\n"
      "!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\nNCard\nTCCard\n^\n!Clear:AutoSwitch\n"
      "!Type:Cat\nNFood\nE\n^\n"
      "!Type:Class\nNHome\n^\n"
      "!Type:Memorized\nKC\nT-50.00\nPRent\n^\n"
      "!Account\nNChecking\nTBank\n^\n"
      "!Type:Bank\nD15/08/13\nT-12.00\nPShop\n^\n"
      "!Type:Invst\nD16/08/13\nNBuy\nT100\n^\n";
  EXPECT_EQ(DetectStatementFormat(bytes), StatementFormat::Qif);
  const StatementRead read = ReadQifStatement(bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.lines.size(), 1u);
  EXPECT_EQ(read.lines[0].payee, "Shop");
  EXPECT_EQ(Day(read.lines[0]), "2013-8-15");

  EXPECT_EQ(DetectStatementFormat("#a\n#b\n!Type:Bank\n"), StatementFormat::Qif);
  EXPECT_EQ(ReadQifStatement("!Type:Cat\nNFood\n^\n!Type:Invst\nD1/1'26\n^\n").error,
            "ред 1: във файла няма записи от !Type:Bank, !Type:CCard или !Type:Cash");
}

TEST(QifStatement, ASecondDateOrAmountEndsTheRecordWithoutItsCaret) {
  struct Case {
    const char* bytes;
    std::vector<double> amounts;
    std::vector<std::string> warnings;
  } const cases[] = {
      {"!Type:Bank\nD01/02/26\nT-10\nPA\nD02/02/26\nT-20\nPB\n^\n",
       {-10, -20},
       {"ред 2: без ^ между записите от редове 2 и 5: разделени са при втората дата (D)",
        "ред 5: без ^ между записите от редове 2 и 5: разделени са при втората дата (D)"}},
      {"!Type:CCard\nT-10\nD01/02/26\nT-20\nD02/02/26\nT-30\nD03/02/26\n^\n",
       {-10, -20, -30},
       {"ред 2: без ^ между записите от редове 2 и 4: разделени са при втората сума (T)",
        "ред 4: без ^ между записите от редове 2 и 4: разделени са при втората сума (T); ред 4: "
        "без ^ между записите от редове 4 и 6: разделени са при втората сума (T)",
        "ред 6: без ^ между записите от редове 4 и 6: разделени са при втората сума (T)"}},
      // U and T are the one amount twice over.
      {"!Type:Bank\nD01/02/26\nU-10\nT-10\n^\n", {-10}, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const StatementRead read = ReadQifStatement(c.bytes);
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_EQ(read.lines.size(), c.amounts.size());
    for (size_t i = 0; i < c.amounts.size(); ++i) {
      EXPECT_TRUE(read.lines[i].error.empty()) << read.lines[i].error;
      EXPECT_DOUBLE_EQ(read.lines[i].amount, c.amounts[i]);
      EXPECT_EQ(read.lines[i].warning, c.warnings[i]);
    }
  }
}

// At 1.95583 leva per euro, 9500 gives 18580.385 and 500 gives 977.915. Both lie on half a cent
// and must round up, although a double may hold such a product slightly below the half.
TEST(QifStatement, AEuroAccountsLinesAreWorthWhatTheLawSays) {
  FixedClock clock(DateTime::FromCivil(2026, 3, 1));
  CTaliroDoc doc(clock);
  doc.AddCurrency("EUR");
  const StatementRead read =
      ReadQifStatement("!Type:Bank\nD15/02/26\nT-9500.00\nPCar\n^\nD16/02/26\nT500\n^\n");
  ASSERT_TRUE(read.Ok()) << read.error;
  StatementChoices choices;
  // These QIF lines name no currency, so the euro has to come from this choice.
  choices.defaultCurrency = "EUR";
  const StatementProposal p = ProposeOperations(doc, read.lines, choices);
  ASSERT_EQ(p.lines.size(), 2u);
  EXPECT_EQ(p.lines[0].sumBGL, 18580.39);  // 18580.385
  EXPECT_EQ(p.lines[1].sumBGL, 977.92);    // 977.915
}

}  // namespace
}  // namespace taliro
