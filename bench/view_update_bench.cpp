// The refresh of the main view after a change of one record, in the view itself: the list
// follows the change instead of reading every record, and tells the rows that come and go as
// one change of its layout, so at a million records it should cost about what it costs at ten
// thousand. Every record is on display, as after "без филтър". Each round changes the
// document and undoes the change; the view follows both by itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>

#include "bench_support.h"
#include "generator/document_generator.h"
#include "lists/sort_click_state.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/record_actions.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/taliro_view.h"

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
  }
  // A row in the middle of the list.
  int Middle() const { return view.RowCount() / 2; }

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

template <typename Change>
void ChangeAndUndo(benchmark::State& state, Change change) {
  Window& w = WindowOf(static_cast<int>(state.range(0)));
  const size_t before = HeapInUse();
  for (auto _ : state) {
    change(w);
    w.doc.Undo();
  }
  state.counters["heap_MB"] = (static_cast<double>(HeapInUse()) - before) / 1e6;
}

// A new operation dated in the middle of the register's days, as the editor's "съхрани" adds it.
void BM_AddOneAndUndo(benchmark::State& state) {
  ChangeAndUndo(state, [](Window& w) {
    const Operation* middle = w.view.ListModel().Record(w.Middle());
    w.doc.AddOperation(middle->date, Cp("Проба"), kExpense, 0, 1.0, kBaseCurrencyId, 1.0, "", kPaid,
                       0);
  });
}

void BM_ChangeOneAndUndo(benchmark::State& state) {
  ChangeAndUndo(state, [](Window& w) {
    Operation changed = *w.view.ListModel().Record(w.Middle());
    changed.sum += 1.0;
    changed.sumBGL += 1.0;
    w.doc.UpdateOperation(std::move(changed));
  });
}

// The same change and undo with no view following: what the document itself takes.
void BM_ChangeOneAndUndoInTheDocument(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(clock);
  GeneratorOptions options;
  options.records = count;
  options.seed = 7;
  options.firstYear = 1990;
  options.days = count / 8 + 1;
  doc.Load(GenerateDocument(options));
  Operation changed = doc.Operations()[static_cast<size_t>(count / 2)];
  for (auto _ : state) {
    changed.sum += 1.0;
    doc.UpdateOperation(changed);
    doc.Undo();
  }
}

// The change of date moves the row.
void BM_MoveOneAndUndo(benchmark::State& state) {
  ChangeAndUndo(state, [](Window& w) {
    Operation changed = *w.view.ListModel().Record(w.Middle());
    changed.date = changed.date.AddDays(3);
    w.doc.UpdateOperation(std::move(changed));
  });
}

void BM_MarkOnePaidAndUndo(benchmark::State& state) {
  ChangeAndUndo(state, [](Window& w) { w.doc.MarkPaid(w.view.ListModel().RecordId(w.Middle())); });
}

// As "Изтрий маркираните" with one row marked: the hole stays open and the undo puts the
// record back into it, so neither moves another record.
void BM_DeleteOneAndUndo(benchmark::State& state) {
  ChangeAndUndo(state,
                [](Window& w) { DeleteRecords(w.doc, {w.view.ListModel().RecordId(w.Middle())}); });
}

// A category the list does not filter by: the tree is built again, the rows stay.
void BM_AddCategoryAndUndo(benchmark::State& state) {
  ChangeAndUndo(state, [](Window& w) { w.doc.AddCategory(Cp("Проба"), 0); });
}

BENCHMARK(BM_AddOneAndUndo)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeOneAndUndo)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeOneAndUndoInTheDocument)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveOneAndUndo)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkOnePaidAndUndo)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteOneAndUndo)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddCategoryAndUndo)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taliro
