#pragma once
// The pictures of the filter panel's five picture buttons. The disabled look comes from QIcon.

#include <QIcon>

namespace taliro {

QIcon RemoveChosenIcon();  // "премахни"
QIcon ClearChosenIcon();   // "покажи всички"
QIcon SaveFilterIcon();
QIcon LoadFilterIcon();
QIcon NoFilterIcon();
// The amount filter's OK (ADDU_G); its Cancel shows the picture of "покажи всички" (CLRU).
QIcon ApplyGreenIcon();

}  // namespace taliro
