// The directory chooser on its own, for looking at it; prints the directory chosen.
//
//   taliro-dir-demo [initial-folder]
#include <QApplication>
#include <iostream>

#include "accessories/core/dir_rules.h"
#include "accessories/ui/dir_chooser_dlg.h"
#include "widgets/dialog_runner.h"
#include "widgets/qt_prompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  taliro::PosixDirFileSystem fs;
  taliro::QtPrompter prompter;
  taliro::QtDialogRunner dialogs;
  taliro::CDirChooserDlg dlg(argc > 1 ? argv[1] : "", "", fs, prompter, nullptr);
  if (dialogs.Run(dlg) == QDialog::Accepted) std::cout << dlg.Folder() << "\n";
  return 0;
}
