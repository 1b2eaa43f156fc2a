// What the conflict dialog says of each side: the differing fields first, and never a password.
#include "sync/core/merge_conflict_texts.h"

#include <gtest/gtest.h>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "support/document_builder.h"

namespace taliro {
namespace {

TEST(MergeConflictTexts, TheDifferenceComesFirstAndADeletionOrAPasswordIsOnlyNamed) {
  // The conflict keeps only ids for currency and category, so the names in the expected texts are
  // looked up in this document.
  const DocumentData merged = DocumentBuilder()
                                  .Currency("USD")
                                  .Category("Дом")
                                  .Category("Ток", "Дом")
                                  .Record(Day(2024, 3, 2), "ток", kExpense, "Ток", 80)
                                  .Modified(DateTime::FromCivil(2024, 3, 5, 18, 4, 9))
                                  .Build();
  MergeConflict both;
  both.id = 1;
  both.oursOperation = merged.operations[0];
  // Starting from a copy means exactly the fields set below differ: sum, currency, notes and paid
  // state.
  Operation theirs = merged.operations[0];
  theirs.sum = 82.5;
  theirs.currencyId = 1;
  theirs.notes = Cp("по фактура");
  theirs.paid = kUnpaid;
  both.theirsOperation = theirs;
  const ConflictTexts t = DescribeConflict(both, merged);
  EXPECT_EQ(t.what, "Запис 1");
  // The differing fields lead, with 80 and its currency joined as one item; the shared name, kind,
  // date and category follow. An empty note still gets words, since the other side has one.
  EXPECT_EQ(t.ours, "80.00 BGL, без бележки, платен, „ток“, разход, 02-03-2024, Дом / Ток");
  EXPECT_EQ(t.theirs, "82.50 USD, (по фактура), неплатен, „ток“, разход, 02-03-2024, Дом / Ток");
  // Change times are not zero-padded, unlike the record's 02-03-2024.
  EXPECT_EQ(t.oursChanged, "5-3-2024 18:4:9");

  MergeConflict gone = both;
  gone.theirsOperation.reset();
  const ConflictTexts g = DescribeConflict(gone, merged);
  EXPECT_EQ(g.theirs, "(изтрит)");
  EXPECT_EQ(g.theirsChanged, "");
  // With no other side to compare, the name leads, and note and paid state are left out.
  EXPECT_EQ(g.ours, "„ток“, 80.00 BGL, разход, 02-03-2024, Дом / Ток");

  MergeConflict password;
  password.kind = MergeConflict::Kind::Password;
  password.oursPassword = ScramblePassword("едно");
  password.theirsPassword = ScramblePassword("друго");
  const ConflictTexts p = DescribeConflict(password, merged);
  EXPECT_EQ(p.ours, "тази парола");
  EXPECT_EQ(p.theirs, "другата парола");
  EXPECT_EQ(p.oursChanged, "");  // no time of its own, none of the copies given
  const CopyTimes times = LatestChanges(merged, DocumentData());
  // The prefix marks a time taken from the whole copy, not from the password. The second copy is
  // an empty document, so its side stays blank.
  EXPECT_EQ(DescribeConflict(password, merged, times).oursChanged, "копието: 5-3-2024 18:4:9");
  EXPECT_EQ(DescribeConflict(password, merged, times).theirsChanged, "");
  password.oursPassword = "";
  EXPECT_EQ(DescribeConflict(password, merged).ours, "няма");
}

}  // namespace
}  // namespace taliro
