/*
 * Shows the dialog in Qt's own modal loop until it closes.
 */
#include "widgets/dialog_runner.h"

#include <QDialog>

namespace taliro {

int QtDialogRunner::Run(QDialog& dialog) { return dialog.exec(); }

}  // namespace taliro
