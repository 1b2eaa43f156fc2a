// The versions the window reads and writes, kept as the bases of later merges.
#include "sync/core/base_keeper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/taliro_doc.h"
#include "storage/document_bases.h"
#include "storage/file_format.h"
#include "support/document_builder.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

TEST(BaseKeeper, KeepsWhatWasOpenedAndWhatWasSavedAndTellsAFailureOncePerDocument) {
  TempDir dir;
  const FixedClock clock(DateTime::FromCivil(2024, 6, 1, 9));
  CTaliroDoc doc(clock);
  const DocumentData opened =
      DocumentBuilder().Record(Day(2024, 3, 1), "хляб", kExpense, "", 2).Build();
  doc.Load(opened);
  std::vector<std::string> notes;
  const std::string folder = dir.File("bases");
  DocumentBases bases(folder);
  BaseKeeper keeper(doc, bases, [&notes](const std::string& text) { notes.push_back(text); });
  const std::string path = dir.File("home.tlr");
  keeper.OnOpened(path);
  // A second DocumentBases on the same folder reads the versions back, so they must have reached
  // the disk.
  ASSERT_EQ(DocumentBases(folder).Versions(path), std::vector{SerializeDocument(opened)});
  keeper.OnSaved(path, path, "saved bytes");
  // The newest version comes first, and the bytes handed to OnSaved are kept as they are, though
  // they are no document.
  EXPECT_EQ(DocumentBases(folder).Versions(path),
            (std::vector<std::string>{"saved bytes", SerializeDocument(opened)}));
  EXPECT_TRUE(notes.empty());

  // A cache that cannot be made: the document goes on, told once.
  WriteFileBytes(dir.File("file"), "");
  // "file" is an ordinary file, so no folder can be made beneath it and keeping a version fails.
  DocumentBases blockedBases(dir.File("file/bases"));
  BaseKeeper blocked(doc, blockedBases,
                     [&notes](const std::string& text) { notes.push_back(text); });
  blocked.OnOpened(path);
  blocked.OnSaved(path, path, "again");
  // Opening and saving both failed for this path, yet there is one note.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("Версията за бъдещо сливане не е запазена"), std::string::npos);
  // A path the keeper has not complained about yet gets a note of its own, which makes two.
  blocked.OnSaved(dir.File("other.tlr"), path, "other");
  EXPECT_EQ(notes.size(), 2u);
}

}  // namespace
}  // namespace taliro
