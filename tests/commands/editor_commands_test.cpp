// The editor commands through the main frame's actions, as the menu and toolbar run them.
#include "commands/ui/editor_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "editors/ui/category_editor_dlg.h"
#include "editors/ui/new_category_dlg.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "support/ui/app_fixture.h"
#include "view/ui/taliro_view.h"

namespace taliro {
namespace {

class EditorCommandsTest : public AppTest {
 protected:
  EditorCommandsTest() {
    Start();
    // A constructor cannot use ASSERT, so a failed start is recorded here and the test body still
    // runs.
    EXPECT_TRUE(started_);
  }
  QTreeWidget& ViewTree() {
    return *app_->View().findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
  }
};

TEST_F(EditorCommandsTest, CategoriesOpensTheEditorAndTheMainTreeFollows) {
  QAction* categories = app_->Frame().Action(cmd::kCategoryEditor);
  ASSERT_TRUE(categories->isEnabled());
  EXPECT_EQ(categories->shortcut(), QKeySequence(QStringLiteral("Ctrl+F2")));
  // Both dialogs are expected before the trigger because they run inside it: the click on this
  // button opens the second while the first is still up.
  dialogs_.Expect(category_editor_ids::kDialog, [](QDialog& d) {
    d.findChild<QPushButton*>(QString::fromUtf8(category_editor_ids::kNew))->click();
  });
  dialogs_.Expect(new_category_ids::kDialog, [](QDialog& d) {
    d.findChild<QLineEdit*>(QString::fromUtf8(new_category_ids::kName))
        ->setText(QStringLiteral("Храна"));
    d.findChild<QPushButton*>(QString::fromUtf8(new_category_ids::kCreate))->click();
  });
  categories->trigger();
  EXPECT_EQ(dialogs_.RunCount(), 2);
  // The main tree is read straight after the trigger with no refresh from the test, so the command
  // itself has to bring it up to date.
  ASSERT_EQ(ViewTree().topLevelItemCount(), 1);
  EXPECT_EQ(ViewTree().topLevelItem(0)->text(0).toStdString(), "Храна");
  EXPECT_TRUE(app_->Doc().IsModified());
}

TEST_F(EditorCommandsTest, ALockedDocumentRefusesTheEditor) {
  app_->Doc().SetPassword(Cp("тайна"));
  app_->Doc().Lock();
  // The refusal comes as a message and not as a disabled action: a disabled QAction ignores
  // trigger(), and the message would never appear.
  prompter_.ExpectMessage("Този документ е защитен с парола. Натиснете F12, за да го отключите!",
                          "Заключен", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  app_->Frame().Action(cmd::kCategoryEditor)->trigger();
  // The lock is checked before the editor is built, so no dialog may have run.
  EXPECT_EQ(dialogs_.RunCount(), 0);
}

}  // namespace
}  // namespace taliro
