/*
 * Drives real message boxes and file dialogs and checks what the user would see and what the
 * caller gets back. A prompter call blocks in an event loop of its own until the dialog closes, so
 * a test first arms WhenModalShows, whose timer ticks inside that loop and hands the window to a
 * callback. The callback copies what it sees into local variables of the test and then presses a
 * button. It must measure before it clicks and has to close the window, as the checks come only
 * after the call has returned.
 */
#include "widgets/qt_prompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace taliro {
namespace {

// Acts on the next modal window other than `after` as soon as it shows.
void WhenModalShows(std::function<void(QWidget*)> act, QWidget* after = nullptr) {
  // Returns at once, so it has to be called before the call that opens the window. The timer has
  // no parent and deletes itself on both ways out.
  auto* timer = new QTimer;
  // Shared, because the callback keeps its captures as constant copies and the count has to
  // survive from one tick to the next.
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act, after] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != after) {
      timer->deleteLater();
      // Stopped before act runs: act may open another event loop, in which further ticks would
      // call it a second time.
      timer->stop();
      act(modal);
    } else if (++*tries > 500) {
      // Given up on the 501st tick, which at 5 ms a tick is after about two and a half seconds.
      // Ticks that find only `after` count as well.
      timer->deleteLater();
      timer->stop();
      ADD_FAILURE() << "no modal window showed";
      // A dialog that stayed open must not hold the test run forever.
      if (auto* stuck = qobject_cast<QDialog*>(QApplication::activeModalWidget())) stuck->reject();
    }
  });
  timer->start(5);
}

// As a user who types the name: Qt's selectFile leaves the name field alone while it has the
// focus, which the dialog's window may or may not have been given yet.
void ChooseAndAccept(QFileDialog* dialog, const QString& path) {
  // The name Qt gives the field in its own file dialog. Where no such field is found, the file is
  // selected without this step.
  if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    name->clearFocus();
  dialog->selectFile(path);
  // QFileDialog makes accept() protected, while QDialog has it public. The call is virtual, so the
  // file dialog's own version still runs.
  static_cast<QDialog*>(dialog)->accept();
}

// In any order: where each button goes is the platform's style.
std::string ButtonTexts(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts << b->text();
  // The expected texts must be written in this same order, for example "OK,Отказ", since Latin
  // letters sort before Cyrillic ones.
  texts.sort();
  return texts.join(QLatin1Char(',')).toStdString();
}

TEST(QtPrompter, MessageBoxesSpeakBulgarianAndAnswerWithTheButtonPressed) {
  struct Case {
    MsgButtons buttons;
    MsgIcon icon;
    const char* texts;  // sorted
    QString press;      // empty: Escape; "\r": Enter (the default button)
    MsgResult result;
    QMessageBox::Icon qtIcon;
  } cases[] = {
      {MsgButtons::YesNoCancel, MsgIcon::Question, "Да,Не,Отказ", QStringLiteral("Не"),
       MsgResult::No, QMessageBox::Question},
      {MsgButtons::YesNoCancel, MsgIcon::Question, "Да,Не,Отказ", QString(), MsgResult::Cancel,
       QMessageBox::Question},
      {MsgButtons::YesNo, MsgIcon::Exclamation, "Да,Не", QStringLiteral("Да"), MsgResult::Yes,
       QMessageBox::Warning},
      {MsgButtons::YesNo, MsgIcon::Exclamation, "Да,Не", QStringLiteral("\r"), MsgResult::Yes,
       QMessageBox::Warning},
      {MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation, "Да,Не", QStringLiteral("\r"),
       MsgResult::No, QMessageBox::Warning},
      {MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation, "Да,Не", QString(), MsgResult::No,
       QMessageBox::Warning},
      {MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation, "Да,Не", QStringLiteral("Да"),
       MsgResult::Yes, QMessageBox::Warning},
      {MsgButtons::Ok, MsgIcon::Stop, "OK", QStringLiteral("OK"), MsgResult::Ok,
       QMessageBox::Critical},
      {MsgButtons::OkCancel, MsgIcon::Information, "OK,Отказ", QStringLiteral("Отказ"),
       MsgResult::Cancel, QMessageBox::Information},
  };
  QtPrompter prompter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts);
    // Filled by the callback through references while MessageBox is running, so they have to be
    // declared outside it.
    QString title, text;
    std::string texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModalShows([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      // A failed ASSERT here leaves only the callback, not the test.
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      texts = ButtonTexts(box);
      icon = box->icon();
      if (c.press.isEmpty()) {
        // Presses the button that Escape stands for instead of sending the key, so the answer does
        // not depend on which widget has the focus.
        box->escapeButton()->click();
        return;
      }
      if (c.press == QStringLiteral("\r")) {
        box->defaultButton()->click();
        return;
      }
      // The caption in press has to match a button's text exactly, because this click is what
      // closes the box.
      for (QAbstractButton* b : box->buttons())
        if (b->text() == c.press) b->click();
    });
    EXPECT_EQ(prompter.MessageBox("Текст на съобщението", "", c.buttons, c.icon), c.result);
    // The call passes an empty title, and the box then carries the program's name.
    EXPECT_EQ(title, QStringLiteral("Taliro"));
    EXPECT_EQ(text, QStringLiteral("Текст на съобщението"));
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(icon, c.qtIcon);
  }
}

// A message breaks where its text breaks and nowhere else, as long as the screen is wide
// enough for its longest line; a longer one wraps within the screen.
TEST(QtPrompter, MessageLinesBreakOnlyWhereTheTextBreaksThem) {
  // 400 letters without a space: the box can stay within the screen only if the label breaks
  // inside the word.
  const std::string wide(400, 'W');
  struct Case {
    const char* how;
    std::string text;
    bool fitsTheScreen;
  } cases[] = {
      {"the import's five lines",
       "По време на анализирането на импортираните данни, програмата установи, че\n"
       "структурите на категориите в двата документа не съвпадат.\n"
       "По тази причина всички импортирани операции ще бъдат записани в нова\n"
       "категория, автоматично създадена от програмата,\n"
       "а за Вас остава да подредите импортираните операции по подходящ начин...",
       true},
      {"one long line",
       "Резервното копие не е записано: папката не съществува (/home/u/бюджет.tlr.bak).", true},
      {"a short line", "Сигурни ли сте?", true},
      {"markup is text", "<b>Файлът</b> „a<b>.tlr“\nне е намерен.", true},
      {"wider than the screen", "Начало " + wide + " край", false},
  };
  QtPrompter prompter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const QString text = QString::fromStdString(c.text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int longest = 0, labelWidth = 0, labelHeight = 0, lineSpacing = 0;
    QRect box, screen;
    bool plain = false;
    WhenModalShows([&](QWidget* w) {
      // The object name Qt gives to the label that holds a message box's text.
      auto* label = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      const QFontMetrics metrics(label->font());
      // Measured in the label's own font, as the application's font may give other widths.
      for (const QString& line : lines)
        longest = std::max(longest, metrics.horizontalAdvance(line));
      labelWidth = label->contentsRect().width();
      labelHeight = label->contentsRect().height();
      lineSpacing = metrics.lineSpacing();
      // As plain text, tags such as <b> appear as they were typed. In rich text they would vanish
      // and change the lines.
      plain = label->textFormat() == Qt::PlainText;
      box = w->frameGeometry();
      screen = w->screen()->availableGeometry();
      // The click ends the box, so the measurements above have to come first.
      qobject_cast<QMessageBox*>(w)->buttons().constFirst()->click();
    });
    prompter.MessageBox(c.text, "Несъвпадение", MsgButtons::Ok, MsgIcon::Exclamation);
    EXPECT_TRUE(plain);
    EXPECT_TRUE(screen.contains(box))
        << "box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height()
        << " screen " << screen.width() << "x" << screen.height();
    if (c.fitsTheScreen) {
      EXPECT_GE(labelWidth, longest);
      // Each line of the text is one line of the label: no room for another.
      EXPECT_LT(labelHeight, (lines.size() + 1) * lineSpacing);
    } else {
      // Shows that this text really was too wide for one line, so the check against the screen
      // means something.
      EXPECT_LT(labelWidth, longest);
    }
  }
}

// The title bar holds the title in bold beside the frame's picture and three buttons.
TEST(QtPrompter, ABoxWithAShortTextIsWideEnoughForItsTitle) {
  // Both titles go with the same short text, so for the long one the width has to come from the
  // title.
  for (const char* title : {"Потвърдете!", "Импортиране на банково извлечение с предупреждение"}) {
    SCOPED_TRACE(title);
    int width = 0, needed = 0;
    WhenModalShows([&](QWidget* w) {
      QFont bold = w->font();
      bold.setBold(true);
      const QFontMetrics metrics(bold);
      // One square for the picture and one for each of the three buttons, each a line's height
      // plus 4. With a height of 16 that adds 80 pixels to the title.
      needed = metrics.horizontalAdvance(QString::fromUtf8(title)) + 4 * (metrics.height() + 4);
      width = w->width();
      qobject_cast<QMessageBox*>(w)->buttons().constFirst()->click();
    });
    QtPrompter prompter;
    prompter.MessageBox("Сигурни ли сте?", title, MsgButtons::YesNo, MsgIcon::Question);
    EXPECT_GE(width, needed);
  }
}

TEST(QtPrompter, SaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("home.tlr"));
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file stays empty, as only its existence matters for the question about replacing it.
  f.close();
  QtPrompter prompter;

  // A new name without extension: taken with ".tlr", no question.
  QStringList filters;
  WhenModalShows([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    ChooseAndAccept(dialog, dir.filePath(QStringLiteral("new")));
  });
  EXPECT_EQ(prompter.AskSaveFile(kDocumentFilter, "tlr", "Неозаглавен"),
            dir.filePath(QStringLiteral("new.tlr")).toStdString());
  EXPECT_EQ(filters, (QStringList{QStringLiteral("Файлове на Taliro (*.tlr)"),
                                  QStringLiteral("Всички файлове (*.*)")}));

  // An existing one: "Не" brings the dialog back, "Да" takes it.
  QString question;
  int dialogs = 0;
  // A named std::function, so that the inner callback can arm it again for the next dialog. It is
  // captured by reference and lives until AskSaveFile has returned.
  std::function<void(QWidget*)> onDialog = [&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    // False for the first dialog and true for the second, so the first question is answered with
    // "Не" and the second with "Да". The inner callback takes a copy, since it runs after this
    // variable may be gone.
    const bool replace = ++dialogs == 2;
    // Armed before the name is accepted, because accepting it leads to the question. The file
    // dialog is passed as the window to skip, as it is still the active one until the question
    // shows.
    WhenModalShows(
        [&, replace](QWidget* box) {
          auto* message = qobject_cast<QMessageBox*>(box);
          ASSERT_NE(message, nullptr);
          question = message->text();
          for (QAbstractButton* b : message->buttons())
            if (b->text() == (replace ? QStringLiteral("Да") : QStringLiteral("Не"))) b->click();
          // After "Не" the next window to wait for is the file dialog again. The message box is
          // skipped, as it may still count as active while it closes.
          if (!replace) WhenModalShows(onDialog, message);
        },
        dialog);
    // Typed without the extension. That the question names home.tlr shows that the extension is
    // added before the program looks for an existing file.
    ChooseAndAccept(dialog, dir.filePath(QStringLiteral("home")));
  };
  WhenModalShows(onDialog);
  EXPECT_EQ(prompter.AskSaveFile(kDocumentFilter, "tlr", ""), existing.toStdString());
  // Exactly two: the one that was refused and the one that was taken.
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(question,
            QStringLiteral("Файлът „home.tlr“ вече съществува.\nЖелаете ли да го замените?"));
}

}  // namespace
}  // namespace taliro
