/*
 * Drives the print-widths dialog as a user would: texts are typed into its line edits and its
 * buttons are clicked, both found by object name. The settings sit on an in-memory store, so a
 * test can read back what was stored as well as what the dialog shows. The scripted prompter
 * answers the message box, so an expected message has to be announced before the click that raises
 * it.
 */
#include "output/ui/print_fields_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "model/settings.h"
#include "model/settings_store.h"
#include "support/scripted_prompter.h"

namespace taliro {
namespace {

class PrintFieldsDlgTest : public testing::Test {
 protected:
  QLineEdit* Field(CPrintFieldsDlg& dlg, const char* name) {
    return dlg.findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  void Press(CPrintFieldsDlg& dlg, const char* name) {
    dlg.findChild<QPushButton*>(QString::fromLatin1(name))->click();
  }

  // Declared before settings_, which is built from it: members are constructed in declaration
  // order.
  MemorySettingsStore store_;
  Settings settings_{store_};
  ScriptedPrompter prompter_;
};

TEST_F(PrintFieldsDlgTest, ShowsTheStoredWidthsInMillimetresAndStoresTenths) {
  settings_.SetPrintColumnWidth(PrintWidth::Sum, 175);
  CPrintFieldsDlg dlg(settings_, prompter_);
  EXPECT_EQ(dlg.objectName(), QString::fromLatin1(print_fields_ids::kDialog));
  EXPECT_EQ(Field(dlg, print_fields_ids::kSumWidth)->text(), QStringLiteral("17.5"));
  EXPECT_EQ(Field(dlg, print_fields_ids::kDescriptionWidth)->text(), QStringLiteral("80"));
  Field(dlg, print_fields_ids::kDateWidth)->setText(QStringLiteral("17.55"));
  // A comma works as the decimal separator too, and digits after the tenth are dropped: 60,25 is
  // stored as 602.
  Field(dlg, print_fields_ids::kDescriptionWidth)->setText(QStringLiteral("60,25"));
  Press(dlg, print_fields_ids::kStore);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(settings_.PrintColumnWidth(PrintWidth::Date), 175);
  EXPECT_EQ(settings_.PrintColumnWidth(PrintWidth::Descr), 602);
  EXPECT_EQ(settings_.PrintColumnWidth(PrintWidth::Cat), 400);
  EXPECT_TRUE(store_.Has("Settings", "CatWidth"));  // all seven are stored

  // A fresh dialog shows the stored tenths, not the typed text: 17.55 was cut to 175.
  CPrintFieldsDlg again(settings_, prompter_);
  EXPECT_EQ(Field(again, print_fields_ids::kDateWidth)->text(), QStringLiteral("17.5"));
}

TEST_F(PrintFieldsDlgTest, ANonNumberIsRefusedWithTheFocusOnItsField) {
  CPrintFieldsDlg dlg(settings_, prompter_);
  dlg.show();
  // A valid change in an earlier field, to show that one bad field keeps the good ones from being
  // stored as well.
  Field(dlg, print_fields_ids::kDateWidth)->setText(QStringLiteral("20"));
  Field(dlg, print_fields_ids::kCurrencyWidth)->setText(QString::fromUtf8("десет"));
  prompter_.ExpectMessage("Моля, въведете число.", "", MsgButtons::Ok, MsgIcon::Exclamation,
                          MsgResult::Ok);
  Press(dlg, print_fields_ids::kStore);
  prompter_.VerifyDone();
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.focusWidget(), Field(dlg, print_fields_ids::kCurrencyWidth));
  EXPECT_FALSE(store_.Has("Settings", "DateWidth"));
}

TEST_F(PrintFieldsDlgTest, CancelStoresNothing) {
  CPrintFieldsDlg dlg(settings_, prompter_);
  Field(dlg, print_fields_ids::kTypeWidth)->setText(QStringLiteral("12"));
  Press(dlg, print_fields_ids::kCancel);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(store_.Size(), 0u);
}

}  // namespace
}  // namespace taliro
