// The category editor or the category chooser on their own, for looking at them.
//
//   taliro-category-demo [--chooser] [file.tlr]
//
// Without a file the categories of examples/sample.tlr's kind are made here. --chooser shows
// the chooser over a stand-in for the operation editor and prints the category chosen.
#include <QApplication>
#include <QLabel>
#include <clocale>
#include <iostream>

#include "editors/ui/category_chooser_dlg.h"
#include "editors/ui/category_editor_dlg.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "widgets/dialog_runner.h"
#include "widgets/qt_prompter.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// Parents are looked up by name among the categories already added, so each parent must stand
// above its children in the table: "Месо" finds the id that "Храна" got earlier in the loop.
void AddSampleCategories(CTaliroDoc& doc) {
  const char* categories[][2] = {{"Храна", ""},
                                 {"Месо", "Храна"},
                                 {"Хляб", "Храна"},
                                 {"Плодове", "Храна"},
                                 {"Транспорт", ""},
                                 {"Гориво", "Транспорт"},
                                 {"Битови сметки", ""},
                                 {"Ток", "Битови сметки"},
                                 {"Вода", "Битови сметки"},
                                 {"Заплата", ""},
                                 {"Наем", ""},
                                 {"Развлечения", ""},
                                 {"Кино", "Развлечения"},
                                 {"Books", "Развлечения"}};
  for (const auto& [name, parent] : categories) {
    // Stays 0 when no category bears the parent's name.
    int32_t parentId = 0;
    // The document keeps names in CP1251, so the UTF-8 literal goes through Cp() before it is
    // compared.
    for (const Category& c : doc.Categories())
      if (c.name == Cp(parent)) parentId = c.id;
    doc.AddCategory(Cp(name), parentId);
  }
}

// Returns 1 only when the file cannot be read; a cancelled chooser still returns 0.
int Run(int argc, char** argv) {
  QApplication app(argc, argv);
  // Must follow the QApplication, whose constructor takes the locale from the environment on Unix;
  // a decimal comma there would change how the C functions read and write numbers.
  std::setlocale(LC_NUMERIC, "C");
  bool chooser = false;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    // Anything but --chooser is taken as the path, and the last one given wins.
    if (std::string(argv[i]) == "--chooser")
      chooser = true;
    else
      path = argv[i];
  }
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(clock);
  if (!path.empty()) {
    FixedAnswer convert(true);
    ReadResult read = ReadDocumentFile(path, convert);
    if (read.status != ReadStatus::Ok) {
      std::cerr << "cannot read " << path << ": " << read.error << "\n";
      return 1;
    }
    doc.Load(std::move(read.data));
  } else {
    AddSampleCategories(doc);
  }
  QtPrompter prompter;
  QtDialogRunner dialogs;
  if (!chooser) {
    CCategoryEditorDlg editor(doc, prompter, dialogs, store, nullptr);
    dialogs.Run(editor);
    return 0;
  }
  // Declared before the chooser, its child, so that the chooser is destroyed first and the label
  // never deletes an object on the stack.
  QLabel caller(QStringFromUtf8("операция"));
  caller.setWindowTitle(QStringFromUtf8("Нова операция"));
  caller.setGeometry(200, 120, 520, 460);
  caller.show();
  // A file may hold no categories, and front() of an empty list is undefined, hence the 0.
  CCategoryChooserDlg dlg(doc, doc.Categories().empty() ? 0 : doc.Categories().front().id,
                          caller.frameGeometry(), store, &caller);
  const int result = dialogs.Run(dlg);
  std::cout << (result == QDialog::Accepted ? "chosen " : "cancelled, kept ")
            << dlg.ChosenCategory() << " " << Cp1251ToUtf8(dlg.ChosenName()) << "\n";
  return 0;
}

}  // namespace
}  // namespace taliro

int main(int argc, char** argv) { return taliro::Run(argc, argv); }
