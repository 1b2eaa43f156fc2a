// What a screen reader asks of the operation list with every row marked: the table of the shown
// columns answers from the selection's ranges and makes only the cells it is asked for, so at a
// million records it should cost what it costs at ten thousand.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <map>
#include <memory>

#include "bench_support.h"
#include "generator/document_generator.h"
#include "lists/sort_click_state.h"
#include "model/taliro_doc.h"
#include "view/ui/taliro_view.h"
#include "widgets/accessible_table.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "taliro_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

struct Window {
  explicit Window(int count) : doc(clock), prompter(""), view(doc, store, prompter, clock, clicks) {
    GeneratorOptions options;
    options.records = count;
    options.seed = 7;
    options.firstYear = 1990;
    options.days = count / 8 + 1;
    doc.Load(GenerateDocument(options));
    view.OnInitialUpdate();
    view.OnResetFilter();
    view.List().selectAll();
  }

  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc;
  QuietPrompter prompter;
  SortClickState clicks;
  CTaliroView view;
};

Window& WindowOf(int count) {
  App();
  static std::map<int, std::unique_ptr<Window>> made;
  auto& w = made[count];
  if (!w) w = std::make_unique<Window>(count);
  return *w;
}

void BM_ReaderOnAMarkedList(benchmark::State& state) {
  Window& w = WindowOf(static_cast<int>(state.range(0)));
  CSortableList& list = w.view.List();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
  QAccessibleTableInterface* table = face->tableInterface();
  const int middle = table->rowCount() / 2;
  list.setCurrentIndex(list.model()->index(middle, 0));
  list.selectAll();
  for (auto _ : state) {
    benchmark::DoNotOptimize(face->childCount());
    benchmark::DoNotOptimize(table->selectedRowCount());
    benchmark::DoNotOptimize(table->selectedCellCount());
    benchmark::DoNotOptimize(table->isRowSelected(middle));
    benchmark::DoNotOptimize(table->cellAt(middle, 1)->text(QAccessible::Name));
    benchmark::DoNotOptimize(face->focusChild());
    benchmark::DoNotOptimize(FirstSelectedChild(list, list.selectionModel()->selection()));
  }
  state.counters["rows"] = table->rowCount();
  state.counters["marked"] = table->selectedRowCount();
}
BENCHMARK(BM_ReaderOnAMarkedList)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taliro
