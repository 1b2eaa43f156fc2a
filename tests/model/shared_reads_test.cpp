// A const document may be read by several threads at once (the rows of a long list made in
// blocks, a statement matched while the window draws): the look-ups that build their indexes
// on first use build them once, whichever thread asks first. The ThreadSanitizer run of
// tools/test.sh runs these on a fresh document, where each index is still to be built.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "model/clock.h"
#include "model/operation_store.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

constexpr int kThreads = 4;

// Runs read on kThreads threads started together; each returns how many answers were wrong.
template <class Read>
int WrongOnThreads(const Read& read) {
  std::atomic<int> ready = 0;
  std::atomic<int> wrong = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      ++ready;
      while (ready < kThreads) std::this_thread::yield();
      wrong += read();
    });
  for (std::thread& t : threads) t.join();
  return wrong;
}

TEST(SharedReads, AFreshDocumentAnswersEveryThreadAlike) {
  DocumentData data;
  for (int32_t i = 1; i <= 40; ++i) {
    data.categories.emplace_back(i, "c" + std::to_string(i), i > 1 ? i - 1 : 0);
    data.currencies.emplace_back(i, "K" + std::to_string(i));
  }
  // Ids out of order: the look-up by id goes through its hash index, not a binary search.
  for (int32_t id = 500; id >= 1; --id)
    data.operations.emplace_back(id, DateTime::FromCivil(2024, 1, 1 + id % 28),
                                 "r" + std::to_string(id), kExpense, 1 + id % 40, id, 1 + id % 40,
                                 id, "", kPaid, id);
  data.lastCategoryId = 40;
  data.lastCurrencyId = 40;
  data.lastOperationId = 500;
  data.lastMasterOpId = 500;
  MemorySettingsStore store;
  FixedClock clock(DateTime::FromCivil(2024, 6, 1));
  CTaliroDoc doc(clock);
  doc.Load(data);
  const CTaliroDoc& shared = doc;
  Operation absent = data.operations.front();
  absent.descr = "none";
  EXPECT_EQ(WrongOnThreads([&] {
              int wrong = 0;
              for (int32_t id = 1; id <= 500; ++id) {
                const Operation* op = shared.FindOperation(id);
                wrong += op == nullptr || op->id != id;
                wrong += !shared.IsDuplicate(data.operations[static_cast<size_t>(500 - id)]);
                if (id <= 40) {
                  wrong += shared.FindCategory(id) == nullptr || shared.FindCategory(id)->id != id;
                  wrong += shared.FindCurrency(id) == nullptr || shared.FindCurrency(id)->id != id;
                }
              }
              wrong += shared.FindOperation(501) != nullptr || shared.FindCategory(41) != nullptr;
              wrong += shared.IsDuplicate(absent);
              return wrong;
            }),
            0);
}

// More holes than are kept in a short list: their count before a slot comes from a tree,
// built by the first thread that asks.
TEST(SharedReads, HolesAreCountedAlikeOnEveryThread) {
  std::vector<Operation> records;
  for (int32_t id = 1; id <= 600; ++id) {
    records.emplace_back();
    records.back().id = id;
  }
  OperationStore store(records);
  store.Reset();
  for (int32_t id = 2; id <= 600; id += 3) ASSERT_TRUE(store.Remove(id));
  const OperationStore& shared = store;
  EXPECT_EQ(WrongOnThreads([&] {
              int wrong = 0;
              for (size_t slot = 0; slot < 600; ++slot)
                wrong += shared.HolesBefore(slot) != (slot + 1) / 3;
              return wrong;
            }),
            0);
}

}  // namespace
}  // namespace taliro
