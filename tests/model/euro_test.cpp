#include "model/euro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "model/text_forms.h"

namespace taliro {
namespace {

// The law's conversion of whole euro in integers: stotinki = euro × 195583 ÷ 1000, a half away
// from zero.
std::string LawOfWholeEuro(int64_t euro) {
  const int64_t thousandths = euro * 195583;
  const int64_t stotinki = (thousandths + 500) / 1000;
  return std::to_string(stotinki / 100) + "." + (stotinki % 100 < 10 ? "0" : "") +
         std::to_string(stotinki % 100);
}

TEST(Euro, EveryOddFiveHundredIsATieRoundedUp) {
  // 500, 1500 … 999500 EUR are exactly the amounts whose value ends in half a stotinka.
  for (int64_t euro = 500; euro < 1000000; euro += 1000)
    ASSERT_EQ(FormatMoney(EuroInLeva(static_cast<double>(euro))), LawOfWholeEuro(euro))
        << euro << " EUR";
  EXPECT_EQ(FormatMoney(EuroInLeva(9500)), "18580.39");
}

TEST(Euro, TiesRoundAwayFromZeroAtAnyRate) {
  struct Case {
    double amount;
    double rate;
    const char* value;
  } const cases[] = {
      {500, kLevaPerEuro, "977.92"},    // 977.915
      {-500, kLevaPerEuro, "-977.92"},  // a negative half goes down, not to even
      {1500, kLevaPerEuro, "2933.75"},  // 2933.745
      {0.01, kLevaPerEuro, "0.02"},     // 0.0195583
      {0.15, 1.9, "0.29"},              // 0.285: a typed rate is the decimal typed
      {0.5, 1.01, "0.51"},              // 0.505
      {0.125, kLevaPerEuro, "0.23"},    // the amount kept is 0.12 ("%.2f"): 0.2346996
      {999999999999.99, kLevaPerEuro, "1955829999999.98"},
      {100, 0.000001, "0.00"},  // 0.0001
      {100, 1e-40, "0.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatMoney(ValueAtRate(c.amount, c.rate)), c.value) << c.amount << " × " << c.rate;
}

// The display's direction has no halves: for whole stotinki the binary quotient shown "%.2f"
// is the law's rounding.
TEST(Euro, LevaShownInEuroNeverMeetAHalf) {
  for (int64_t stotinki = 1; stotinki <= 2000000; stotinki += 7) {
    const int64_t scaled = stotinki * 100000;
    int64_t cents = scaled / 195583;
    if (2 * (scaled % 195583) >= 195583) ++cents;
    const std::string law = std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") +
                            std::to_string(cents % 100);
    ASSERT_EQ(FormatMoney(static_cast<double>(stotinki) / 100.0 / kLevaPerEuro), law) << stotinki;
  }
}

}  // namespace
}  // namespace taliro
