#pragma once
// The pictures of the filter panel's five picture buttons. The disabled look comes from QIcon.

#include <QIcon>

namespace taliro {

QIcon RemoveChosenIcon();  // "премахни"
QIcon ClearChosenIcon();   // "покажи всички"
QIcon SaveFilterIcon();
QIcon LoadFilterIcon();
QIcon NoFilterIcon();

}  // namespace taliro
