/*
 * Holds a BulgarianInterface in scope and checks Qt's texts and the C number format while it
 * lives, then the default locale and texts once it is gone.
 */
#include "widgets/qt_language.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QToolButton>
#include <cstdio>

namespace taliro {
namespace {

TEST(BulgarianInterface, StandardButtonsDialogsAndCalendarsSpeakBulgarian) {
  const BulgarianInterface bulgarian;
  ASSERT_TRUE(bulgarian.Translated()) << "Qt's translations are missing: run tools/setup.sh";

  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отказ"));
  EXPECT_EQ(box.button(QDialogButtonBox::Open)->text(), QStringLiteral("Отваряне"));
  // Looked up by context and source text, so no file dialog has to be opened.
  EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Date Modified"),
            QStringLiteral("Дата на промяна"));

  QCalendarWidget calendar;
  calendar.setCurrentPage(2024, 3);
  const auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->text(), QStringLiteral("март"));

  // The C library keeps its decimal point: every amount the program writes reads the same.
  char text[32];
  // snprintf follows the C locale, where a Bulgarian setting would write a decimal comma.
  std::snprintf(text, sizeof text, "%.2f", 1234.5);
  EXPECT_STREQ(text, "1234.50");
}

TEST(BulgarianInterface, LeavingGivesBackTheLocaleItFound) {
  // A default-built QLocale copies the default in force at this moment.
  const QLocale before;
  { const BulgarianInterface bulgarian; }
  EXPECT_EQ(QLocale(), before);
  // translate returns the source text when no installed translator knows it.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace taliro
