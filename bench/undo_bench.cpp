// Undoing and redoing one command on large registers: the deletion of every hundredth record
// (one step of 1 % of the list), marking the same records paid, and deleting every record.
// The command itself is timed too, as what an undo is to be compared with. Each iteration
// loads the register afresh (not timed), so the iterations are few.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "model/clock.h"
#include "model/taliro_doc.h"
#include "storage/memory_settings.h"
#include "view/core/filter.h"
#include "view/core/operation_rows.h"
#include "view/core/record_actions.h"

namespace taliro {
namespace {

enum class Command { DeleteEveryHundredth, MarkEveryHundredthPaid, DeleteAll };
enum class Timed { Command, Undo, Redo };

void Run(benchmark::State& state, Command command, Timed timed) {
  const int count = static_cast<int>(state.range(0));
  SystemClock clock;
  CTaliroDoc doc(clock);
  const DocumentData data = PlainRegister(count, "notes", 0);
  std::vector<int32_t> ids;
  for (int id = 50; id <= count; id += 100) ids.push_back(id);
  std::vector<int> rows;
  for (const int32_t id : ids) rows.push_back(id - 1);
  for (auto _ : state) {
    state.PauseTiming();
    doc.Load(data);
    (void)doc.Operations();
    OperationRows shown(doc);
    FilterState everything;
    ResetFilter(everything, doc);
    shown.Assign(ApplyFilter(doc, everything, false, FilterRows::Places));
    const auto run = [&] {
      switch (command) {
        case Command::DeleteEveryHundredth: DeleteRecords(doc, ids); break;
        case Command::MarkEveryHundredthPaid: MarkRowsPaid(doc, shown, rows); break;
        case Command::DeleteAll: doc.DeleteAllOperations(); break;
      }
      (void)doc.Operations();  // the view's refresh reads the list after every command
    };
    if (timed == Timed::Command) state.ResumeTiming();
    run();
    if (timed != Timed::Command) {
      if (timed == Timed::Undo) state.ResumeTiming();
      doc.Undo();
      if (timed == Timed::Redo) {
        (void)doc.Operations();
        state.ResumeTiming();
        doc.Redo();
      }
    }
    benchmark::DoNotOptimize(doc.GetOperationCount());
  }
  state.SetComplexityN(count);
}

#define UNDO_BENCH(name, command, timed)                             \
  void name(benchmark::State& state) { Run(state, command, timed); } \
  BENCHMARK(name)->Arg(100'000)->Arg(1'000'000)->Iterations(8)->Unit(benchmark::kMillisecond)

UNDO_BENCH(BM_UndoCommandDeleteHundredth, Command::DeleteEveryHundredth, Timed::Command);
UNDO_BENCH(BM_UndoDeleteHundredth, Command::DeleteEveryHundredth, Timed::Undo);
UNDO_BENCH(BM_UndoRedoDeleteHundredth, Command::DeleteEveryHundredth, Timed::Redo);
UNDO_BENCH(BM_UndoCommandMarkPaid, Command::MarkEveryHundredthPaid, Timed::Command);
UNDO_BENCH(BM_UndoMarkPaid, Command::MarkEveryHundredthPaid, Timed::Undo);
UNDO_BENCH(BM_UndoRedoMarkPaid, Command::MarkEveryHundredthPaid, Timed::Redo);
UNDO_BENCH(BM_UndoCommandDeleteAll, Command::DeleteAll, Timed::Command);
UNDO_BENCH(BM_UndoDeleteAll, Command::DeleteAll, Timed::Undo);
UNDO_BENCH(BM_UndoRedoDeleteAll, Command::DeleteAll, Timed::Redo);

}  // namespace
}  // namespace taliro
