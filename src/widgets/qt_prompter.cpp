#include "widgets/qt_prompter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "model/file_dialog_text.h"
#include "model/translate.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// Qt's own dialog speaks English unless translations happen to be installed.
void SetBulgarianLabels(QFileDialog& dialog, bool saving) {
  dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("QtPrompter", "Търси в:"));
  dialog.setLabelText(QFileDialog::FileName,
                      QCoreApplication::translate("QtPrompter", "Име на файла:"));
  dialog.setLabelText(QFileDialog::FileType,
                      QCoreApplication::translate("QtPrompter", "Тип на файла:"));
  dialog.setLabelText(QFileDialog::Accept,
                      saving ? QCoreApplication::translate("QtPrompter", "Запиши")
                             : QCoreApplication::translate("QtPrompter", "Отвори"));
  dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("QtPrompter", "Отказ"));
}

// Qt wraps a message at about half the screen's width, which breaks a line that the text
// itself ends a little further on into a long line and an orphan word. This box is as wide as
// its longest line instead, up to the screen's width, so that only the text's own breaks
// break it.
class FittedMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // where Qt sizes the box
    FitLongestLine();
  }
  // Qt sizes the box again at every layout request, ours included; the text of a box never
  // changes while it shows, so the size found on showing stands.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) return QDialog::event(event);
    return QMessageBox::event(event);
  }

 private:
  void FitLongestLine() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || layout() == nullptr) return;
    const QScreen* where = screen();
    if (where == nullptr) return;
    const QRect room = where->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    // A short text Qt leaves unwrapped; the title may still want a wider box.
    label->setWordWrap(false);
    layout()->activate();
    int width = std::max(layout()->totalMinimumSize().width(), TitleWidth());
    if (width + frame.width() > room.width()) {
      label->setWordWrap(true);
      width = room.width() - frame.width();
    }
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    const QPoint centre = frameGeometry().center();
    setFixedSize(width, height);
    // Still centred where Qt put it, and still on the screen.
    const QSize outer = QSize(width, height) + frame;
    const int left = std::clamp(centre.x() - outer.width() / 2, room.left(),
                                std::max(room.left(), room.right() + 1 - outer.width()));
    const int top = std::clamp(centre.y() - outer.height() / 2, room.top(),
                               std::max(room.top(), room.bottom() + 1 - outer.height()));
    move(left, top);
  }

  // The caption whole in the frame's title bar, beside the frame's picture and buttons
  // (measured in bold, as title bars commonly write it).
  int TitleWidth() const {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(windowTitle()) + 5 * (metrics.height() + 8);
  }
};

std::optional<QString> RunFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace

MsgResult QtPrompter::MessageBox(const std::string& text, const std::string& caption,
                                 MsgButtons buttons, MsgIcon icon) {
  return Box(text, caption, buttons, icon, TrC("QtPrompter", "Да"), TrC("QtPrompter", "Не"));
}

MsgResult QtPrompter::AskWithLabels(const std::string& text, const std::string& caption,
                                    MsgButtons buttons, MsgIcon icon, const std::string& yesLabel,
                                    const std::string& noLabel) {
  return Box(text, caption, buttons, icon, yesLabel, noLabel);
}

MsgResult QtPrompter::Box(const std::string& text, const std::string& caption, MsgButtons buttons,
                          MsgIcon icon, const std::string& yesLabel, const std::string& noLabel) {
  // A whole message kept as a constant is marked in the "Messages" scope and translated here;
  // a message put together from parts was translated part by part where it was made.
  FittedMessageBox box(
      ToQtIcon(icon),
      QCoreApplication::translate("Messages", caption.empty() ? kAppTitle : caption.c_str()),
      QCoreApplication::translate("Messages", text.c_str()), QMessageBox::NoButton, parent_);
  // A file name in a message is no markup.
  box.setTextFormat(Qt::PlainText);
  struct Choice {
    QPushButton* button;
    MsgResult result;
  };
  std::vector<Choice> choices;
  const auto add = [&](const char* label, QMessageBox::ButtonRole role, MsgResult result) {
    choices.push_back({box.addButton(QStringFromUtf8(label), role), result});
  };
  switch (buttons) {
    case MsgButtons::Ok: add("OK", QMessageBox::AcceptRole, MsgResult::Ok); break;
    case MsgButtons::OkCancel:
      add("OK", QMessageBox::AcceptRole, MsgResult::Ok);
      add(TrC("QtPrompter", "Отказ"), QMessageBox::RejectRole, MsgResult::Cancel);
      break;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo:
      add(yesLabel.c_str(), QMessageBox::YesRole, MsgResult::Yes);
      add(noLabel.c_str(), QMessageBox::NoRole, MsgResult::No);
      break;
    case MsgButtons::YesNoCancel:
      add(TrC("QtPrompter", "Да"), QMessageBox::YesRole, MsgResult::Yes);
      add(TrC("QtPrompter", "Не"), QMessageBox::NoRole, MsgResult::No);
      add(TrC("QtPrompter", "Отказ"), QMessageBox::RejectRole, MsgResult::Cancel);
      break;
  }
  box.setDefaultButton(buttons == MsgButtons::YesNoDefaultNo ? choices.back().button
                                                             : choices.front().button);
  // Escape (and the window's close button) means the last choice: Cancel, No or OK.
  box.setEscapeButton(choices.back().button);
  box.exec();
  for (const Choice& c : choices)
    if (box.clickedButton() == c.button) return c.result;
  return choices.back().result;
}

std::optional<std::string> QtPrompter::AskOpenFile(const std::string& filter,
                                                   const std::string& defaultExt) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QStringFromUtf8(
      ToQtFileFilter(Utf8FromQString(QCoreApplication::translate("FileFilters", filter.c_str())))));
  dialog.setDefaultSuffix(QStringFromUtf8(defaultExt));
  SetBulgarianLabels(dialog, false);
  const std::optional<QString> chosen = RunFileDialog(dialog);
  if (!chosen) return std::nullopt;
  return Utf8FromQString(*chosen);
}

std::optional<std::string> QtPrompter::AskSaveFile(const std::string& filter,
                                                   const std::string& defaultExt,
                                                   const std::string& suggestedName) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringFromUtf8(
      ToQtFileFilter(Utf8FromQString(QCoreApplication::translate("FileFilters", filter.c_str())))));
  // Our own question below asks in Bulgarian, after the extension is added.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  SetBulgarianLabels(dialog, true);
  if (!suggestedName.empty()) dialog.selectFile(QStringFromUtf8(suggestedName));
  for (;;) {
    const std::optional<QString> chosen = RunFileDialog(dialog);
    if (!chosen) return std::nullopt;
    const std::string path = AppendDefaultExtension(Utf8FromQString(*chosen), defaultExt);
    const QFileInfo info(QStringFromUtf8(path));
    if (!info.exists()) return path;
    if (MessageBox(Tr("QtPrompter", "Файлът „") + Utf8FromQString(info.fileName()) +
                       Tr("QtPrompter", "“ вече съществува.\nЖелаете ли да го замените?"),
                   "", MsgButtons::YesNo, MsgIcon::Exclamation) == MsgResult::Yes)
      return path;
    dialog.selectFile(QStringFromUtf8(path));
  }
}

}  // namespace taliro
