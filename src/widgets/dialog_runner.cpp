#include "widgets/dialog_runner.h"

#include <QDialog>

namespace taliro {

int QtDialogRunner::Run(QDialog& dialog) {
  // Modal to the windows it stands on, not to the whole program: the help window, which
  // belongs to no window, stays in front and usable while the dialog waits for its answer.
  if (dialog.parentWidget() && dialog.windowModality() == Qt::NonModal)
    dialog.setWindowModality(Qt::WindowModal);
  return dialog.exec();
}

}  // namespace taliro
