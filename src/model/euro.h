#pragma once
// Since 1 January 2026 the lev has been replaced by the euro at a rate fixed for ever. The
// register keeps its values in leva; the euro is shown and entered at this rate.
//
// The law converts exactly: the amount times 1.95583 in decimal, rounded to the stotinka with a
// half rounded away from zero (9500 EUR are 18580.385, so 18580.39 BGL). Binary floating point
// would see 18580.384999… and round down, so the conversions here work on whole cents.

namespace taliro {

inline constexpr double kLevaPerEuro = 1.95583;
// The currency code of the euro, as a document names its currency (ASCII, so the same bytes in
// Windows-1251).
inline constexpr const char kEuroCode[] = "EUR";

// The value in leva of an amount in euro at the fixed rate, to the stotinka.
double EuroInLeva(double euro);

// amount × rate to the stotinka, a half away from zero, both taken as the decimals they were
// written as: the amount as it is kept ("%.2f"), the rate as the shortest decimal that reads
// back as it (a rate typed as 1.9558 is 1.9558, not its binary neighbour). A product beyond
// any register's figures is left to binary arithmetic, for the amount checks to refuse.
double ValueAtRate(double amount, double rate);

// The other way, a figure in leva shown in euro is divided by kLevaPerEuro and shown "%.2f":
// whole stotinki never fall halfway between two cents in euro (twice the remainder of
// stotinki × 100000 ÷ 195583 would be 195583, an odd number), so there is no half to round.

}  // namespace taliro
