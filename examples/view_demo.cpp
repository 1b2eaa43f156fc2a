// The main view in the program's frame, for looking at it: menus, toolbar and shortcuts come from
// their tables and only the view's own commands are registered, so the rest shows disabled. It
// shows a small Cyrillic register made here,
// a generated one of any size, or a .tlr file.
//
//   taliro-view-demo [--showcase] [--generate N] [--timing] [--measure] [file.tlr]
//
// --measure opens the file, shows every record ("без филтър"), sorts by the description, then
// adds one operation, undoes it, redoes it and undoes it again, changes, marks paid and deletes
// one operation in the middle of the list, undoing each, deletes all and undoes that, searches the
// descriptions for "за" (about half of a generated register) keeping the rows found, deletes the
// rows on display and undoes that, and keeps the rows of 50 ± 25 (the amount filter), each as its
// command does once its dialog or question was answered. It prints the time of each step, the heap
// in use, the resident size and the peak resident size during the step (and since the start).
//
// --showcase chooses two categories, opens the tree and sorts by the sum, so every control
// has content.
#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>
#include <clocale>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "app/main_frame.h"
#include "commands/core/command_router.h"
#include "commands/ui/search_commands.h"
#include "commands/ui/view_commands.h"
#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/prompter.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "view/core/amount_filter.h"
#include "view/core/record_actions.h"
#include "view/core/search.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/taliro_view.h"
#include "widgets/qt_prompter.h"
#include "widgets/qt_text.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

DocumentData SampleRegister(DateTime today) {
  DocumentData data;
  data.currencies = {{1, "EUR"}, {2, "USD"}};
  const char* categories[][2] = {{"Храна", ""},
                                 {"Месо", "Храна"},
                                 {"Плодове и зеленчуци", "Храна"},
                                 {"Хляб", "Храна"},
                                 {"Транспорт", ""},
                                 {"Гориво", "Транспорт"},
                                 {"Градски транспорт", "Транспорт"},
                                 {"Битови сметки", ""},
                                 {"Ток", "Битови сметки"},
                                 {"Вода", "Битови сметки"},
                                 {"Интернет", "Битови сметки"},
                                 {"Заплата", ""},
                                 {"Наем", ""},
                                 {"Развлечения", ""},
                                 {"Кино", "Развлечения"}};
  for (const auto& [name, parent] : categories) {
    int32_t parentId = 0;
    for (const Category& c : data.categories)
      if (c.name == Cp(parent)) parentId = c.id;
    data.categories.emplace_back(static_cast<int32_t>(data.categories.size() + 1), Cp(name),
                                 parentId);
  }
  struct Entry {
    int daysAgo;
    const char* descr;
    int type;
    int category;
    double sum;
    int currency;
    double rate;
    const char* notes;
    int paid;
  };
  const Entry entries[] = {
      {40, "Заплата за миналия месец", 1, 12, 2450, 0, 1, "", 1},
      {29, "Наем за апартамента", 2, 13, 800, 0, 1, "плащане по банков път", 1},
      {27, "Пазар от кварталния магазин", 2, 3, 34.6, 0, 1, "", 1},
      {26, "Свинско филе", 2, 2, 18.9, 0, 1, "", 1},
      {25, "Бензин А95", 2, 6, 92.4, 0, 1, "бензиностанция на околовръстното", 1},
      {23, "Месечна карта за градски транспорт", 2, 7, 50, 0, 1, "", 1},
      {21, "Сметка за ток", 2, 9, 146.37, 0, 1, "за периода декември–януари", 0},
      {20, "Хонорар за превод", 1, 12, 300, 1, 1.95583, "статия от немски", 1},
      {18, "Хляб и кифлички", 2, 4, 6.2, 0, 1, "", 1},
      {16, "Кино с децата", 2, 15, 44, 0, 1, "", 1},
      {14, "Интернет и телевизия", 2, 11, 39.99, 0, 1, "", 0},
      {12, "Зеленчуци от пазара", 2, 3, 21.35, 0, 1, "", 1},
      {10, "Онлайн абонамент", 2, 14, 12.99, 2, 1.79, "", 1},
      {8, "Сметка за вода", 2, 10, 28.14, 0, 1, "", 0},
      {5, "Заплата", 1, 12, 2450, 0, 1, "", 1},
      {3, "Гориво", 2, 6, 85, 0, 1, "", 1},
      {1, "Пилешко месо", 2, 2, 15.8, 0, 1, "", 1},
      {0, "Хляб", 2, 4, 2.1, 0, 1, "", 1},
  };
  for (const Entry& e : entries) {
    const auto id = static_cast<int32_t>(data.operations.size() + 1);
    Operation op(id, today.AddDays(-e.daysAgo), Cp(e.descr), e.type, e.category, e.sum, e.currency,
                 e.sum * e.rate, Cp(e.notes), e.paid, 0);
    op.lastModified = today.AddDays(-e.daysAgo);
    data.operations.push_back(std::move(op));
  }
  // One operation paid in two currencies.
  data.lastMasterOpId = 1;
  for (const auto& [sum, currency, rate] :
       {std::tuple{120.0, 0, 1.0}, std::tuple{50.0, 1, 1.95583}}) {
    const auto id = static_cast<int32_t>(data.operations.size() + 1);
    Operation op(id, today.AddDays(-7), Cp("Подарък за рожден ден"), 2, 14, sum, currency,
                 sum * rate, Cp(""), 1, 1);
    op.lastModified = today.AddDays(-7);
    data.operations.push_back(std::move(op));
  }
  data.lastCurrencyId = 2;
  data.lastCategoryId = static_cast<int32_t>(data.categories.size());
  data.lastOperationId = static_cast<int32_t>(data.operations.size());
  return data;
}

DocumentData GeneratedRegister(DateTime today, int count) {
  DocumentData data = SampleRegister(today);
  std::mt19937 random(7);
  const int32_t categories = static_cast<int32_t>(data.categories.size());
  for (int i = 0; i < count; ++i) {
    const auto id = static_cast<int32_t>(data.operations.size() + 1);
    const double sum = static_cast<double>(random() % 100000) / 100.0;
    Operation op(id, today.AddDays(-static_cast<int>(random() % 7000)),
                 Cp("Запис ") + std::to_string(i), 1 + static_cast<int>(random() % 2),
                 1 + static_cast<int32_t>(random()) % categories, sum, 0, sum, "", 1, 0);
    op.lastModified = today;
    data.operations.push_back(std::move(op));
  }
  data.lastOperationId = static_cast<int32_t>(data.operations.size());
  return data;
}

// VmHWM and VmRSS of /proc/self/status, in MB.
double StatusMB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
  return 0.0;
}

double HeapMB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / 1e6;
}

double highestPeakMB = 0.0;

// The kernel's peak resident size starts again from the present size.
void RestartPeak() {
  highestPeakMB = std::max(highestPeakMB, StatusMB("VmHWM"));
  std::ofstream("/proc/self/clear_refs") << "5";
}

void Report(const char* step, double ms) {
  const double peak = StatusMB("VmHWM");
  highestPeakMB = std::max(highestPeakMB, peak);
  std::cerr << step << ": " << ms << " ms, heap " << HeapMB() << " MB, resident "
            << StatusMB("VmRSS") << " MB, peak " << peak << " MB (since the start " << highestPeakMB
            << " MB)\n";
  RestartPeak();
}

// Milliseconds since the last lap, to a microsecond.
double Lap(QElapsedTimer& timer) {
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  timer.restart();
  return ms;
}

// What the undo command does after the step went back.
void UndoAndRefresh(CTaliroDoc& doc, CTaliroView& view) {
  if (!doc.Undo()) std::cerr << "nothing to undo\n";
  view.RebuildCategoryTree();
  view.RefreshList();
}

void RedoAndRefresh(CTaliroDoc& doc, CTaliroView& view) {
  if (!doc.Redo()) std::cerr << "nothing to redo\n";
  view.RebuildCategoryTree();
  view.RefreshList();
}

}  // namespace
}  // namespace taliro

int main(int argc, char** argv) {
  using namespace taliro;
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");

  bool showcase = false;
  bool timing = false;
  bool measure = false;
  int generate = 0;
  QString path;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QStringLiteral("--showcase"))
      showcase = true;
    else if (args[i] == QStringLiteral("--timing"))
      timing = true;
    else if (args[i] == QStringLiteral("--measure"))
      measure = true;
    else if (args[i] == QStringLiteral("--generate") && i + 1 < args.size())
      generate = args[++i].toInt();
    else
      path = args[i];
  }

  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(clock);
  QtPrompter prompter;
  QElapsedTimer timer;
  timer.start();
  if (measure) Report("started", 0.0);
  if (!path.isEmpty()) {
    FixedAnswer convert(true);
    ReadResult read = ReadDocumentFile(Utf8FromQString(path), convert);
    if (read.status != ReadStatus::Ok) {
      std::cerr << "cannot read " << Utf8FromQString(path) << ": " << read.error << "\n";
      return 1;
    }
    doc.Load(std::move(read.data));
    if (measure) Report("opened", Lap(timer));
  } else {
    const DateTime today = clock.Now();
    doc.Load(generate > 0 ? GeneratedRegister(today, generate) : SampleRegister(today));
  }

  CommandRouter router;
  CMainFrame window(router);
  window.setWindowTitle(QStringFromUtf8("Taliro - демонстрация на главния изглед"));
  SortClickState typedSortClicks;
  auto* view = new CTaliroView(doc, store, prompter, clock, typedSortClicks);
  window.SetView(view);
  view->SetContextMenu(window.EditMenu());
  ViewCommands::Register(router, *view);
  QObject::connect(view, &CTaliroView::SelectionChanged, &window, &CMainFrame::UpdateCommands);

  timer.restart();
  view->OnInitialUpdate();
  if (measure) {
    Report("initial update", Lap(timer));
    view->OnResetFilter();
    Report("refresh of every record", Lap(timer));
    view->List().OnHeaderClicked(kColDescr);
    Report("header click on the description", Lap(timer));
    view->List().grab();
    Report("painted", Lap(timer));
    std::cerr << "rows on display: " << view->RowCount() << "\n";
    timer.restart();
    // As the editor's "съхрани" and the refresh after it.
    doc.AddOperation(doc.GetClock().Now(), Cp("Проба"), kExpense, 0, 1.0, kBaseCurrencyId, 1.0, "",
                     kPaid, 0);
    view->RefreshList();
    Report("add one operation", Lap(timer));
    UndoAndRefresh(doc, *view);
    Report("undo of the add", Lap(timer));
    RedoAndRefresh(doc, *view);
    Report("redo of the add", Lap(timer));
    UndoAndRefresh(doc, *view);
    Report("undo of the add again", Lap(timer));
    // One record in the middle of the list: its editor's "съхрани", marking it paid, deleting it.
    const OperationListModel& rows = view->ListModel();
    int middle = view->RowCount() / 2;
    while (middle < view->RowCount() && rows.PaidShown(middle)) ++middle;
    if (middle == view->RowCount()) middle = view->RowCount() / 2;
    timer.restart();
    if (view->RowCount() > 0) {
      Operation changed = doc.GetOperation(rows.RecordId(middle));
      changed.descr = changed.descr.str() + Cp(" (променен)");
      changed.sum += 1.0;
      changed.sumBGL += 1.0;
      doc.UpdateOperation(std::move(changed));
    }
    view->RefreshList();
    Report("change one operation", Lap(timer));
    UndoAndRefresh(doc, *view);
    Report("undo of the change", Lap(timer));
    if (view->RowCount() > 0) view->ListModel().MarkRowsPaid(doc, {middle});
    view->RefreshList();
    Report("mark one paid", Lap(timer));
    UndoAndRefresh(doc, *view);
    Report("undo of the mark", Lap(timer));
    if (view->RowCount() > 0) DeleteRecords(doc, {rows.RecordId(middle)});
    view->RefreshList();
    Report("delete one operation", Lap(timer));
    UndoAndRefresh(doc, *view);
    Report("undo of the delete", Lap(timer));
    doc.DeleteAllOperations();
    view->RefreshList();
    Report("delete all", Lap(timer));
    UndoAndRefresh(doc, *view);
    Report("undo of delete all", Lap(timer));
    std::cerr << "rows on display: " << view->RowCount() << "\n";
    SearchOptions search;
    search.query = Cp("за");
    search.inCurrency = false;
    search.inNotes = false;
    timer.restart();
    SearchShownRows(*view, search);
    Report("search keeping the rows found", Lap(timer));
    std::cerr << "rows on display: " << view->RowCount() << "\n";
    // "Изтрий показаните": the rows the search left.
    std::vector<int32_t> shown;
    shown.reserve(static_cast<size_t>(view->RowCount()));
    for (int r = 0; r < view->RowCount(); ++r) shown.push_back(view->ListModel().RecordId(r));
    DeleteRecords(doc, shown);
    view->RefreshList();
    Report("delete the rows on display", Lap(timer));
    UndoAndRefresh(doc, *view);
    Report("undo of that", Lap(timer));
    std::cerr << "rows on display: " << view->RowCount() << "\n";
    FilterShownRowsByAmount(*view, AmountFilter{50.0, 25.0, true});
    Report("amount filter 50 ± 25", Lap(timer));
    std::cerr << "rows on display: " << view->RowCount() << "\n";
    return 0;
  }
  if (timing) std::cerr << "initial update: " << timer.elapsed() << " ms\n";
  if (timing) {
    timer.restart();
    view->OnResetFilter();
    std::cerr << "refresh of every record: " << timer.elapsed() << " ms\n";
    timer.restart();
    view->List().OnHeaderClicked(kColDescr);
    std::cerr << "header click on the description: " << timer.elapsed() << " ms\n";
    QItemSelection everySecond;
    const QAbstractItemModel* model = view->List().model();
    for (int r = 0; r < model->rowCount(); r += 2)
      everySecond.select(model->index(r, 0), model->index(r, model->columnCount() - 1));
    view->List().selectionModel()->select(everySecond, QItemSelectionModel::ClearAndSelect);
    timer.restart();
    view->List().OnHeaderClicked(kColSum);
    std::cerr << "header click on the sum, every second row marked: " << timer.elapsed() << " ms\n";
  }
  if (showcase) {
    auto* tree = view->findChild<QTreeWidget*>(QStringLiteral("1019"));
    tree->expandAll();
    for (const char* name : {"Храна", "Битови сметки"}) {
      tree->setCurrentItem(
          tree->findItems(QStringFromUtf8(name), Qt::MatchExactly | Qt::MatchRecursive).value(0));
      view->OnChooseCategory();
    }
    view->OnToggleIncludeSubcategories();
    view->List().OnHeaderClicked(kColSum);
  }

  // No window manager under Xvfb: take the whole screen by hand.
  prompter.SetParent(&window);
  window.setGeometry(window.screen()->availableGeometry());
  window.show();
  window.UpdateCommands();
  return app.exec();
}
