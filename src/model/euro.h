#pragma once
// Since 1 January 2026 the lev has been replaced by the euro at a rate fixed for ever. The
// register keeps its values in leva; the euro is shown and entered at this rate.

namespace taliro {

inline constexpr double kLevaPerEuro = 1.95583;
// The currency code of the euro, as a document names its currency (ASCII, so the same bytes in
// Windows-1251).
inline constexpr const char kEuroCode[] = "EUR";

}  // namespace taliro
