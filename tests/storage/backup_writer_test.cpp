/*
 * Checks how the name of a backup copy is built and how BackupWriter writes such copies in the
 * background. The tests hand the writer two functions, one that writes the bytes and one that
 * hears of a failure, queue copies with Start and call Wait, or let the writer be destroyed,
 * before they look at the results. GatedWrite serves as the write where a test has to hold a copy
 * in progress; its gate must be opened before the wait for that copy, which would otherwise not
 * end.
 */
#include "storage/backup_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "support/temp_dir.h"

namespace taliro {
namespace {

TEST(BackupPath, BesideTheDocumentOrInTheBackupFolder) {
  EXPECT_EQ(BackupPath("/data/home.tlr", ""), "/data/home.tlr.bak");
  // A folder setting replaces the document's directory but keeps its file name, so only home.tlr
  // is left of /data/home.tlr.
  EXPECT_EQ(BackupPath("/data/home.tlr", "/backup/"), "/backup/home.tlr.bak");
  // The folder text is taken as it stands: no separator is added.
  EXPECT_EQ(BackupPath("/data/home.tlr", "/backup/old-"), "/backup/old-home.tlr.bak");
  EXPECT_EQ(BackupPath("home.tlr", "/backup/"), "/backup/home.tlr.bak");
}

// A write that waits until the test lets it go, and notes whether two ever overlapped.
class GatedWrite {
 public:
  bool operator()(const std::string& path, std::string_view bytes, std::string& error) {
    const int now = ++inFlight_;
    // Raises the maximum without a lock: when another thread has changed maxInFlight_ in between,
    // the exchange fails and reloads seen, and the loop goes on only while now is still larger.
    int seen = maxInFlight_.load();
    while (now > seen && !maxInFlight_.compare_exchange_weak(seen, now)) {
    }
    {
      std::unique_lock lock(mutex_);
      // Noted before the wait, so WaitForStart returns while this write is still held. The wait
      // releases mutex_, which lets Open and Started in.
      started_.emplace_back(bytes);
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
    }
    const bool ok = WriteFileSafely(path, bytes, error);
    --inFlight_;
    return ok;
  }
  void WaitForStart(size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_.size() >= count; });
  }
  void Open() {
    const std::lock_guard lock(mutex_);
    // Nothing closes the gate again, so writes that begin later pass the wait at once.
    open_ = true;
    changed_.notify_all();
  }
  std::vector<std::string> Started() {
    const std::lock_guard lock(mutex_);
    return started_;
  }
  int MaxInFlight() const { return maxInFlight_; }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  std::vector<std::string> started_;
  std::atomic<int> inFlight_{0};
  std::atomic<int> maxInFlight_{0};
};

TEST(BackupWriter, ANewerCopyReplacesTheWaitingOnesAndNeverOverlapsTheRunningOne) {
  TempDir dir;
  const std::string bak = dir.File("home.tlr.bak");
  GatedWrite gate;
  int errors = 0;
  // The gate holds a mutex and atomics and cannot be copied, so the lambda refers to it; it is
  // declared before the writer and therefore outlives it.
  BackupWriter writer([&](const std::string& p, std::string_view b, std::string& e, WriteFailure&,
                          const std::string&) { return gate(p, b, e); },
                      [&](const std::string&, const std::string&, WriteFailure) { ++errors; });
  writer.Start(bak, std::make_shared<const std::string>("first"));
  // Only once "first" is being written are the other three bound to wait behind it. Queued earlier
  // they could replace it, and Started() would not show "first".
  gate.WaitForStart(1);
  for (const char* state : {"second", "third", "fourth"})
    writer.Start(bak, std::make_shared<const std::string>(state));
  gate.Open();
  writer.Wait();
  EXPECT_EQ(gate.Started(), (std::vector<std::string>{"first", "fourth"}));
  EXPECT_EQ(gate.MaxInFlight(), 1);
  EXPECT_EQ(ReadFileBytes(bak), "fourth");
  EXPECT_EQ(errors, 0);
}

TEST(BackupWriter, TheHandlerLearnsWhetherTheCopyCouldBeCreated) {
  TempDir dir;
  std::vector<std::string> reported;
  BackupWriter writer(
      [](const std::string& p, std::string_view b, std::string& e, WriteFailure& f,
         const std::string&) { return WriteFileSafely(p, b, e, f); },
      [&](const std::string& path, const std::string& error, WriteFailure failure) {
        reported.push_back(
            path + (failure == WriteFailure::CannotCreate ? " | create | " : " | write | ") +
            error);
      });
  writer.Start(dir.File("gone/home.tlr.bak"), std::make_shared<const std::string>("x"));
  writer.Wait();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], dir.File("gone/home.tlr.bak") + " | create | Файлът „" +
                             dir.File("gone/home.tlr.bak") +
                             "“ не може да бъде записан: папката не съществува.");
}

TEST(BackupWriter, AWriteThatFailsOnTheWayIsReportedAsSuch) {
  TempDir dir;
  std::vector<std::string> reported;
  BackupWriter writer(
      [&](const std::string&, std::string_view, std::string& error, WriteFailure& failure,
          const std::string&) {
        error = "Файлът не може да бъде записан: няма място на диска.";
        failure = WriteFailure::Unfinished;
        return false;
      },
      [&](const std::string& path, const std::string& error, WriteFailure failure) {
        EXPECT_EQ(failure, WriteFailure::Unfinished);
        reported.push_back(path + " | " + error);
      });
  writer.Start(dir.File("home.tlr.bak"), std::make_shared<const std::string>("x"));
  writer.Wait();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0],
            dir.File("home.tlr.bak") + " | Файлът не може да бъде записан: няма място на диска.");
}

TEST(BackupWriter, DestructionWaitsForTheCopyBeingWritten) {
  TempDir dir;
  GatedWrite gate;
  {
    BackupWriter writer([&](const std::string& p, std::string_view b, std::string& e, WriteFailure&,
                            const std::string&) { return gate(p, b, e); },
                        nullptr);
    writer.Start(dir.File("a.bak"), std::make_shared<const std::string>("whole"));
    // Makes sure the write has begun. The gate is then opened inside the block, because the
    // destructor at its end waits for the write, which cannot finish behind a closed gate.
    gate.WaitForStart(1);
    gate.Open();
  }
  EXPECT_EQ(ReadFileBytes(dir.File("a.bak")), "whole");
}

}  // namespace
}  // namespace taliro
