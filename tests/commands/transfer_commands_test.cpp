// The import and the filter files through the program's commands and buttons.
#include "commands/ui/transfer_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "model/cp1251.h"
#include "storage/file_format.h"
#include "storage/import_document.h"
#include "support/ui/app_fixture.h"
#include "view/ui/password_dlg.h"
#include "view/ui/taliro_view.h"

namespace taliro {
namespace {

class TransferTest : public AppTest {
 protected:
  // The categories get ids 1 and 2 in the order they are added. The single operation is an expense
  // in category 1 and not in USD, which the filter test at the end relies on.
  TransferTest() : AppTest(DateTime::FromCivil(2024, 6, 1, 9, 5, 7)) {
    Start();
    EXPECT_TRUE(started_);
    CTaliroDoc& doc = app_->Doc();
    doc.AddCategory(Cp("Храна"), 0);
    doc.AddCategory(Cp("Дом"), 0);
    doc.AddCurrency("USD");
    doc.AddOperation(DateTime::FromCivil(2024, 5, 3), Cp("хляб"), 2, 1, 2.0, 0, 2.0, "", 1, 0);
  }
};

TEST_F(TransferTest, ImportAsksToSkipReadsWholeAndReportsTheSkippedRecords) {
  // The file is a copy of the open document, so its one operation is already there. Yes asks for
  // repeated records to be skipped: one is reported and the count stays 1.
  const std::string copy = WriteDocument("copy.tlr", app_->Doc().Data());
  prompter_.ExpectOpenFile(copy, kDocumentFilter);
  prompter_.ExpectMessage(ImportSkipQuestion().text, "Импортиране", MsgButtons::YesNoCancel,
                          MsgIcon::Question, MsgResult::Yes);
  prompter_.ExpectMessage(
      "Данните бяха импортирани успешно. Бяха пропуснати 1 повтарящи се записа.", "Резултат",
      MsgButtons::Ok, MsgIcon::Information, MsgResult::Ok);
  Run(cmd::kImport);
  EXPECT_EQ(app_->Doc().Operations().size(), 1u);
}

TEST_F(TransferTest, ImportOfADamagedOrProtectedFileChangesNothing) {
  const auto before = app_->Doc().Data();
  const std::string damaged = dir_.File("bad.tlr");
  // The first 20 bytes of a valid document make a file that breaks off early.
  WriteFileBytes(damaged, SerializeDocument(before).substr(0, 20));
  prompter_.ExpectOpenFile(damaged);
  // The question about repeated records comes before the file is read, so it has to be answered
  // even for a file that then turns out to be damaged.
  prompter_.ExpectMessage(ImportSkipQuestion().text, "Импортиране", MsgButtons::YesNoCancel,
                          MsgIcon::Question, MsgResult::No);
  prompter_.ExpectMessageContaining("bad.tlr", "", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  Run(cmd::kImport);
  DocumentData locked = before;
  // The document data holds the password in scrambled form, while the dialog below takes it as
  // plain text.
  locked.password = ScramblePassword(Cp("x"));
  const std::string protectedFile = WriteDocument("locked.tlr", locked);
  // Cancel at the password ends the import; a wrong one is refused.
  for (const char* typed : {static_cast<const char*>(nullptr), "y"}) {
    prompter_.ExpectOpenFile(protectedFile);
    prompter_.ExpectMessage(ImportSkipQuestion().text, "Импортиране", MsgButtons::YesNoCancel,
                            MsgIcon::Question, MsgResult::No);
    dialogs_.Expect(password_ids::kDialog, [typed](QDialog& d) {
      // A null stands for a user who gives no password: the handler presses nothing, and the
      // import ends without a message. The wrong password "y" is confirmed and brings the refusal
      // scripted below.
      if (!typed) return;
      d.findChild<QLineEdit*>(QString::fromLatin1(password_ids::kPassword))
          ->setText(QString::fromLatin1(typed));
      d.findChild<QPushButton*>(QString::fromLatin1(password_ids::kOk))->click();
    });
    if (typed)
      prompter_.ExpectMessage("Указаната парола не е валидна за този документ!", "Грешна парола",
                              MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
    Run(cmd::kImport);
  }
  EXPECT_EQ(app_->Doc().Data(), before);
  // The right one brings the records in.
  prompter_.ExpectOpenFile(protectedFile);
  // No keeps repeated records, so the same operation comes in a second time and the count goes
  // from 1 to 2.
  prompter_.ExpectMessage(ImportSkipQuestion().text, "Импортиране", MsgButtons::YesNoCancel,
                          MsgIcon::Question, MsgResult::No);
  dialogs_.Expect(password_ids::kDialog, [](QDialog& d) {
    d.findChild<QLineEdit*>(QString::fromLatin1(password_ids::kPassword))
        ->setText(QStringLiteral("x"));
    d.findChild<QPushButton*>(QString::fromLatin1(password_ids::kOk))->click();
  });
  prompter_.ExpectMessage("Данните бяха импортирани успешно", "Резултат", MsgButtons::Ok,
                          MsgIcon::Information, MsgResult::Ok);
  Run(cmd::kImport);
  EXPECT_EQ(app_->Doc().Operations().size(), 2u);
  // Only the records are taken over; the password of the imported file does not protect the open
  // document.
  EXPECT_TRUE(app_->Doc().Password().empty());
}

TEST_F(TransferTest, AFilterSavedAndLoadedComesBackAndABadFileLeavesThePanelAlone) {
  CTaliroView& view = app_->View();
  FilterState& s = view.State();
  // The ids are deliberately not in rising order, so the check after loading also shows that the
  // order of choice is kept.
  s.chosenCategories = {2, 1};
  s.currencyChoice = "USD";
  s.paidChoice = 2;
  s.typeChoice = 1;
  view.RefreshList();
  const std::string file = dir_.File("мой.tfl");
  prompter_.ExpectSaveFile(file, kFilterFileFilter);
  view.findChild<QPushButton*>(QString::fromLatin1(view_ids::kSaveFilter))->click();
  ASSERT_FALSE(ReadFileBytes(file).empty());

  // The reset clears the choices first, so the values checked below can come only from the file.
  view.OnResetFilter();
  prompter_.ExpectOpenFile(file, kFilterFileFilter);
  Run(cmd::kLoadFilter);
  EXPECT_EQ(view.State().chosenCategories, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(view.State().currencyChoice, "USD");
  EXPECT_EQ(view.State().paidChoice, 2);
  EXPECT_EQ(view.State().typeChoice, 1);

  const std::string bad = dir_.File("bad.tfl");
  // A filter file cut to at most 30 bytes must be refused as a whole. The state is copied
  // beforehand to show that no part of it was applied.
  WriteFileBytes(bad, ReadFileBytes(file).substr(0, 30));
  const FilterState kept = view.State();
  prompter_.ExpectOpenFile(bad);
  prompter_.ExpectMessageContaining("bad.tfl", "", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  Run(cmd::kLoadFilter);
  EXPECT_EQ(view.State().chosenCategories, kept.chosenCategories);
  EXPECT_EQ(view.State().paidChoice, kept.paidChoice);

  // A device is refused unread (a pipe too: the reader's own test, guarded against a wait).
  prompter_.ExpectOpenFile("/dev/zero");
  // Reading /dev/zero would never reach an end, so the kind of file has to be checked before its
  // content.
  prompter_.ExpectMessageContaining("това е устройство, а не обикновен файл", "", MsgButtons::Ok,
                                    MsgIcon::Exclamation, MsgResult::Ok);
  Run(cmd::kLoadFilter);
  EXPECT_EQ(view.State().chosenCategories, kept.chosenCategories);
}

}  // namespace
}  // namespace taliro

namespace taliro {
namespace {

TEST_F(TransferTest, ALoadedFilterShowsADeletedCategoryByItsNumberAndAddsNoSecondCurrency) {
  StoredFilter stored;
  stored.state = app_->View().State();
  // No category has the id 99. Its row stays in the list with the id in its data and an empty
  // text, ahead of category 1, so the stored order is kept.
  stored.state.chosenCategories = {99, 1};
  stored.state.currencyChoice = "USD";
  app_->View().ApplyStoredFilter(stored);
  auto* chosen = app_->View().findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kChosenList));
  ASSERT_EQ(chosen->topLevelItemCount(), 2);
  EXPECT_EQ(chosen->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 99);
  EXPECT_EQ(chosen->topLevelItem(0)->text(0), QString());
  auto* currencies = app_->View().findChild<QComboBox*>(QString::fromLatin1(view_ids::kCurrency));
  // findText gives the first match, so this holds only if the chosen entry is the first "USD". The
  // loop below adds 1 for each such entry and shows that applying the filter made no second one.
  EXPECT_EQ(currencies->findText(QStringLiteral("USD")), currencies->currentIndex());
  int usd = 0;
  for (int i = 0; i < currencies->count(); ++i)
    usd += currencies->itemText(i) == QStringLiteral("USD");
  EXPECT_EQ(usd, 1);
  // A code the document lacks is added to the selector and chosen.
  stored.state.currencyChoice = "EUR";
  app_->View().ApplyStoredFilter(stored);
  EXPECT_EQ(currencies->currentText(), QStringLiteral("EUR"));
  // The only operation is in category 1, which is chosen, but its currency is not EUR, so no row
  // is left.
  EXPECT_EQ(app_->View().RowCount(), 0);
}

}  // namespace
}  // namespace taliro
