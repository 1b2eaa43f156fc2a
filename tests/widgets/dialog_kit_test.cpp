/*
 * Checks the helpers that dialogs share: saving and restoring a window's place, keeping Tab out of
 * a list's cells, and refusing work on a locked document. The placement tests go from plain text
 * and rectangle functions to a real dialog that is hidden and opened again against one settings
 * store in memory. The focus test needs an active window, because it sends key events and then
 * asks the application which widget has the focus.
 */
#include "widgets/dialog_kit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "support/scripted_prompter.h"
#include "view/core/lock_refusal.h"

namespace taliro {
namespace {

TEST(DialogKit, PlacementKeysAndValues) {
  // 146 is 0x92, padded with zeros to eight hexadecimal digits.
  EXPECT_EQ(PlacementKey(146), "ID=0x00000092");
  EXPECT_EQ(ParsePlacement(FormatPlacement(QRect(-5, 7, 300, 200))), QRect(-5, 7, 300, 200));
  // Refused are no text, too few or too many numbers, a zero in the third place, and letters. A
  // negative number is fine, as -5 above shows.
  for (const char* bad : {"", "1 2 3", "1 2 0 5", "1 2 3 4 5", "a b c d"})
    EXPECT_FALSE(ParsePlacement(bad)) << bad;
}

TEST(DialogKit, APlacementIsKeptOnTheVisibleArea) {
  const QRect area(0, 0, 1366, 740);
  // 1366 - 400 = 966 and 740 - 300 = 440: the rectangle is moved back and keeps its size. Only one
  // larger than the area, as the next, is cut down to it.
  EXPECT_EQ(ClampToArea(QRect(1300, 700, 400, 300), area), QRect(966, 440, 400, 300));
  EXPECT_EQ(ClampToArea(QRect(-50, -20, 2000, 900), area), area);
  EXPECT_EQ(ClampToArea(QRect(10, 10, 100, 100), area), QRect(10, 10, 100, 100));
}

TEST(DialogKit, APlacementIsStoredOnCloseAndRestoredOnOpen) {
  MemorySettingsStore store;
  {
    QDialog first;
    // Declared after the dialog and so destroyed before it, while the dialog it was given still
    // exists.
    DialogPlacement placement(first, store, 133);
    first.setGeometry(40, 50, 320, 240);
    first.show();
    first.hide();
  }
  ASSERT_TRUE(store.Has("WindowPositions", "ID=0x00000085"));
  QDialog second;
  DialogPlacement placement(second, store, 133);
  second.show();
  // Only the size is compared, as the window system may have its own say about the position.
  EXPECT_EQ(second.geometry().size(), QSize(320, 240));
}

TEST(DialogKit, AListIsOneTabStopAlsoFromAControlInItsCells) {
  QDialog d;
  auto* layout = new QVBoxLayout(&d);
  auto* before = new QLineEdit(&d);
  auto* table = new QTableWidget(3, 2, &d);
  auto* after = new QPushButton(QStringLiteral("x"), &d);
  layout->addWidget(before);
  layout->addWidget(table);
  layout->addWidget(after);
  // Called before the combo box exists, so it has to cover controls put into cells later too.
  OneTabStop(*table);
  auto* inCell = new QComboBox;  // made after the button: last in the focus chain
  table->setCellWidget(0, 1, inCell);
  d.show();
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  struct Step {
    QWidget* from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QWidget* to;
  } steps[] = {
      {before, Qt::Key_Tab, Qt::NoModifier, table},
      {table, Qt::Key_Tab, Qt::NoModifier, after},
      {table, Qt::Key_Backtab, Qt::ShiftModifier, before},
      {table, Qt::Key_Tab, Qt::ControlModifier, after},
      {table, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, before},
      {inCell, Qt::Key_Tab, Qt::NoModifier, after},
      {inCell, Qt::Key_Backtab, Qt::ShiftModifier, before},
      {after, Qt::Key_Backtab, Qt::ShiftModifier, table},
  };
  for (const Step& step : steps) {
    // Each step sets its own starting point, so a failed one does not shift those after it.
    step.from->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), step.from);
    QTest::keyClick(step.from, step.key, step.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), step.to)
        << step.from->metaObject()->className() << " " << step.key << " " << step.modifiers;
  }
  // The arrows still reach the control in a cell.
  table->setFocus();
  table->setCurrentCell(0, 0);
  QTest::keyClick(table, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), inCell);

  // Empty, the list shows that it has the focus.
  table->setRowCount(0);
  // The viewport alone, so that a change in the table's frame does not count.
  const QRect inside = table->viewport()->geometry();
  after->setFocus();
  const QImage without = table->grab(inside).toImage();
  table->setFocus();
  const QImage with = table->grab(inside).toImage();
  EXPECT_NE(with, without);
}

TEST(LockRefusal, RefusesOnlyALockedDocument) {
  MemorySettingsStore store;
  FixedClock clock(DateTime::FromCivil(2024, 1, 1));
  CTaliroDoc doc(clock);
  ScriptedPrompter prompter;
  // No message is scripted yet, as an unlocked document has to pass without one.
  EXPECT_FALSE(RefuseIfLocked(doc, prompter));
  doc.SetPassword(Cp("тайна"));
  doc.Lock();
  ASSERT_TRUE(doc.IsLocked());
  prompter.ExpectMessage("Този документ е защитен с парола. Натиснете F12, за да го отключите!",
                         "Заключен", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  EXPECT_TRUE(RefuseIfLocked(doc, prompter));
  prompter.VerifyDone();
}

}  // namespace
}  // namespace taliro
