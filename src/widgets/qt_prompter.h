#pragma once
// Message boxes and file dialogs with Bulgarian buttons and labels.

#include <QPointer>
#include <QWidget>

#include "model/prompter.h"

namespace taliro {

class QtPrompter final : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  // The main window, once it exists: boxes are centred on it and block it.
  void SetParent(QWidget* parent) { parent_ = parent; }

  MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                       MsgIcon icon) override;
  MsgResult AskWithLabels(const std::string& text, const std::string& caption, MsgButtons buttons,
                          MsgIcon icon, const std::string& yesLabel,
                          const std::string& noLabel) override;
  std::optional<std::string> AskOpenFile(const std::string& filter,
                                         const std::string& defaultExt) override;
  std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& defaultExt,
                                         const std::string& suggestedName) override;

 private:
  MsgResult Box(const std::string& text, const std::string& caption, MsgButtons buttons,
                MsgIcon icon, const std::string& yesLabel, const std::string& noLabel);

  QPointer<QWidget> parent_;
};

}  // namespace taliro
