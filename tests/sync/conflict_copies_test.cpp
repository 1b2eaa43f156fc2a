// The conflict copies sync programs leave beside a document, told from near misses by name.
#include "sync/core/conflict_copies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "model/settings_store.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

struct NameCase {
  const char* document;
  const char* file;
  // Empty when the name must not be taken for a conflict copy of the document.
  std::optional<SyncProgram> made;
};

class ConflictCopyNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ConflictCopyNameTest, IsTold) {
  const NameCase& c = GetParam();
  // The file name is added to the message because one test body serves the whole table.
  EXPECT_EQ(ConflictCopyOf(c.document, c.file), c.made) << c.file;
}

constexpr auto kSyncthing = SyncProgram::Syncthing;
constexpr auto kNextcloud = SyncProgram::Nextcloud;
constexpr auto kDropbox = SyncProgram::Dropbox;
constexpr std::nullopt_t kNone = std::nullopt;

// The near misses differ from a good name in one respect or so: another stem, something after the
// extension, month 13 (20241315), hour 25 (250501), six characters at the end instead of seven,
// small letters, or .TLR for .tlr. In the bracketed form the time decides too: without a name in
// front it must be there in six digits, and with a name there must be a date alone.
INSTANTIATE_TEST_SUITE_P(
    Names, ConflictCopyNameTest,
    testing::Values(
        NameCase{"home.tlr", "home.sync-conflict-20240315-120501-ABCDEF7.tlr", kSyncthing},
        NameCase{"дом и семейство.tlr", "дом и семейство.sync-conflict-20241231-235959-Z2X3C4V.tlr",
                 kSyncthing},
        NameCase{"home", "home.sync-conflict-20240315-120501-ABCDEF7", kSyncthing},
        NameCase{"home.tlr", "home (conflicted copy 2024-03-15 120501).tlr", kNextcloud},
        NameCase{"home.tlr", "home (Ivan's conflicted copy 2024-03-15).tlr", kDropbox},
        NameCase{"home.tlr", "home (Laptop (2) conflicted copy 2024-03-15).tlr", kDropbox},
        NameCase{"home.tlr", "home.tlr", kNone}, NameCase{"home.tlr", "home.tlr.bak", kNone},
        NameCase{"home.tlr", "home.tlr.plan", kNone},
        NameCase{"home.tlr", ".home.tlr.in-use", kNone},
        NameCase{"home.tlr", "home2.sync-conflict-20240315-120501-ABCDEF7.tlr", kNone},
        NameCase{"home.tlr", "work.sync-conflict-20240315-120501-ABCDEF7.tlr", kNone},
        NameCase{"home.tlr", "home.sync-conflict-20240315-120501-ABCDEF7.tlr.plan", kNone},
        NameCase{"home.tlr", "home.sync-conflict-2024315-120501-ABCDEF7.tlr", kNone},
        NameCase{"home.tlr", "home.sync-conflict-20241315-120501-ABCDEF7.tlr", kNone},
        NameCase{"home.tlr", "home.sync-conflict-20240315-250501-ABCDEF7.tlr", kNone},
        NameCase{"home.tlr", "home.sync-conflict-20240315-120501-ABCDEF.tlr", kNone},
        NameCase{"home.tlr", "home.sync-conflict-20240315-120501-abcdef7.tlr", kNone},
        NameCase{"home.tlr", "home.sync-conflict-20240315-120501-ABCDEF7.TLR", kNone},
        NameCase{"home.tlr", "home (conflicted copy 2024-03-15).tlr", kNone},
        NameCase{"home.tlr", "home (conflicted copy 2024-03-15 1205).tlr", kNone},
        NameCase{"home.tlr", "home (conflicted copy 2024-3-15 120501).tlr", kNone},
        NameCase{"home.tlr", "home (Ivan's conflicted copy 2024-03-15 120501).tlr", kNone},
        NameCase{"home.tlr", "home ( conflicted copy 2024-03-15).tlr", kNone},
        NameCase{"home.tlr", "home (copy 2024-03-15).tlr", kNone},
        NameCase{"home.tlr", "home (Ivan's conflicted copy 2024-03-15).tlr~", kNone},
        NameCase{"home.tlr", "home(Ivan's conflicted copy 2024-03-15).tlr", kNone}));

TEST(ConflictCopies, OnlyOrdinaryFilesBesideTheDocumentAreFound) {
  TempDir dir;
  const std::string document = dir.File("home.tlr");
  WriteFileBytes(document, "x");
  WriteFileBytes(dir.File("home (conflicted copy 2024-03-15 120501).tlr"), "x");
  WriteFileBytes(dir.File("home.sync-conflict-20240315-120501-ABCDEF7.tlr"), "x");
  WriteFileBytes(dir.File("home.tlr.bak"), "x");
  // A folder with a fitting name, which must be passed over because it is no ordinary file.
  std::filesystem::create_directory(dir.File("home (Ivan's conflicted copy 2024-03-15).tlr"));
  // The link's name fits and it leads to an ordinary file, so a check that followed links would
  // count it as a copy.
  std::filesystem::create_symlink(document,
                                  dir.File("home.sync-conflict-20240316-120501-ABCDEF7.tlr"));
  const std::vector<ConflictCopy> copies = FindConflictCopies(document);
  // Of the six entries in the folder, the document itself, the .bak file, the folder and the link
  // drop out.
  ASSERT_EQ(copies.size(), 2u);
  // The order is checked too: the name that goes on with a space comes before the one that goes on
  // with a dot, as it does in byte order.
  EXPECT_EQ(copies[0].path, dir.File("home (conflicted copy 2024-03-15 120501).tlr"));
  EXPECT_EQ(copies[0].program, SyncProgram::Nextcloud);
  EXPECT_EQ(copies[1].program, SyncProgram::Syncthing);
  // The folder "gone" does not exist, which gives an empty list and not an error.
  EXPECT_TRUE(FindConflictCopies(dir.File("gone/home.tlr")).empty());
}

TEST(ConflictCopies, TheCopiesNotToAskAboutAreRememberedTheOldestForgottenFirst) {
  MemorySettingsStore store;
  RememberUnaskedConflictCopy(store, "/a/first.tlr");
  RememberUnaskedConflictCopy(store, "/a/bad\nname.tlr");  // never half of two entries
  EXPECT_TRUE(IsUnaskedConflictCopy(store, "/a/first.tlr"));
  // Neither the part before the line break nor a mere beginning of a remembered path counts as a
  // remembered path.
  EXPECT_FALSE(IsUnaskedConflictCopy(store, "/a/bad"));
  EXPECT_FALSE(IsUnaskedConflictCopy(store, "/a/first"));
  // Exactly as many new paths as are kept, so they fill the list and push first.tlr out, while
  // 0.tlr is now the oldest one left.
  for (size_t i = 0; i < kUnaskedConflictCopiesKept; ++i)
    RememberUnaskedConflictCopy(store, "/a/" + std::to_string(i) + ".tlr");
  EXPECT_FALSE(IsUnaskedConflictCopy(store, "/a/first.tlr"));
  EXPECT_TRUE(IsUnaskedConflictCopy(store, "/a/0.tlr"));
  // Told again, a copy becomes the latest and stays.
  RememberUnaskedConflictCopy(store, "/a/0.tlr");
  // Telling 0.tlr again moved it behind the others and left 1.tlr the oldest, so this one addition
  // drops 1.tlr.
  RememberUnaskedConflictCopy(store, "/a/new.tlr");
  EXPECT_TRUE(IsUnaskedConflictCopy(store, "/a/0.tlr"));
  EXPECT_FALSE(IsUnaskedConflictCopy(store, "/a/1.tlr"));
}

}  // namespace
}  // namespace taliro
