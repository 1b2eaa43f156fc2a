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
  std::optional<std::string> AskOpenFile(const std::string& filter,
                                         const std::string& defaultExt) override;
  std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& defaultExt,
                                         const std::string& suggestedName) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace taliro
