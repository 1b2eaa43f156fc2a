#pragma once
// The amounts the program keeps and the figures it shows. A payment is given with an amount
// that shows as more than 0.00 and stays within kLargestAmount: far above any real register's
// figure, and small enough that the sums of millions of them stay exact to the cent. Every way
// in (the operation editor, taliro-cli add, and each later one) checks the same bound. A file
// written elsewhere may still hold anything; what cannot be shown exactly is shown as "—".

#include <string>

namespace taliro {

inline constexpr double kLargestAmount = 1e12;
// Past this "%.2f" is no longer exact to the cent, and inf or nan mean nothing to a reader.
inline constexpr double kLargestShownAmount = 1e15;

enum class AmountFault {
  None,
  Zero,       // shows as 0.00 or less
  Negative,   // below 0 (values only; an amount below 0 is Zero)
  NotFinite,  // inf or nan
  TooLarge,   // above kLargestAmount
};

// A payment's amount: above 0 as shown with two decimals, finite, at most kLargestAmount.
AmountFault CheckPaymentSum(double amount);
// A payment's value in BGL: 0 or more, finite, at most kLargestAmount.
AmountFault CheckPaymentValue(double value);

// Whether a figure can be shown as "%.2f": finite and within ±kLargestShownAmount.
bool IsShownAmount(double value);
// "%.2f" of a shown figure, else "—" (Windows-1251).
std::string AmountText(double value);
const std::string& UnshownAmountText();
// The figure AmountText shows, as a number: what reading its text back gives, NaN for "—".
double AmountValueShown(double value);

}  // namespace taliro
