/*
 * Checks what a document tells its listeners: which kinds of change, how often, and for how long a
 * subscription lasts. The fixture subscribes on construction and records each notice as a short
 * text, and Told hands over the notices and empties the record, so each check sees only what came
 * since the previous one. The order of steps within a test matters, because later undo steps take
 * back the earlier changes.
 */
#include "model/document_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/taliro_doc.h"

namespace taliro {
namespace {

// Joins the flags that are set with "+", in this fixed order, so a notice for records and
// currencies always reads "records+currencies" whichever came first.
std::string Named(const DocumentChange& c) {
  std::string name;
  const auto add = [&name](bool on, const char* what) {
    if (on) name += name.empty() ? what : std::string("+") + what;
  };
  add(c.records, "records");
  add(c.categories, "categories");
  add(c.currencies, "currencies");
  add(c.password, "password");
  add(c.lock, "lock");
  add(c.replaced, "replaced");
  return name;
}

class DocumentChanges : public testing::Test {
 protected:
  DocumentChanges() : clock(DateTime::FromCivil(2024, 6, 15, 10, 0, 0)), doc(clock) {}

  // What the listener was told since the last look.
  std::vector<std::string> Told() { return std::exchange(told, {}); }
  void AddOne() { doc.AddOperation(clock.Now(), "d", kExpense, 1, 1, 0, 1, "", kPaid, 0); }

  FixedClock clock;
  CTaliroDoc doc;
  std::vector<std::string> told;
  // Declared last on purpose of order: the callback writes into "told", which must exist before
  // it, and the subscription is destroyed before both the record and the document.
  DocumentSubscription listening =
      doc.Listen([this](const DocumentChange& c) { told.push_back(Named(c)); });
};

TEST_F(DocumentChanges, EachChangeIsToldOnceItIsOverAndABatchOnceWhenItEnds) {
  doc.AddCategory("food", 0);
  EXPECT_EQ(Told(), std::vector<std::string>{"categories"});
  EXPECT_FALSE(doc.AddCategory("food", 0));  // refused: nothing changed
  EXPECT_TRUE(Told().empty());
  {
    ChangeBatch outer(doc);
    doc.AddCurrency("USD");
    {
      ChangeBatch inner(doc);
      AddOne();
      AddOne();
      // Committing the inner batch tells nothing yet; its changes join those of the outer one,
      // which sends a single notice when it ends.
      inner.Commit();
    }
    EXPECT_TRUE(Told().empty());
    outer.Commit();
  }
  EXPECT_EQ(Told(), std::vector<std::string>{"records+currencies"});
  {
    ChangeBatch left(doc);  // ended without Commit: the change is still there
    doc.DeleteOperation(1);
  }
  EXPECT_EQ(Told(), std::vector<std::string>{"records"});
  doc.Undo();
  EXPECT_EQ(Told(), std::vector<std::string>{"records"});
  // One undo step takes back the whole outer batch, both operations and the currency, and is told
  // once with the same kinds as the batch itself.
  doc.Undo();
  EXPECT_EQ(Told(), std::vector<std::string>{"records+currencies"});
  doc.Undo();
  EXPECT_EQ(Told(), std::vector<std::string>{"categories"});

  doc.SetPassword("secret");
  doc.Lock();  // locked already
  doc.CheckPassword("secret", CTaliroDoc::PasswordCheck::Unlock);
  doc.CheckPassword("secret", CTaliroDoc::PasswordCheck::Unlock);
  doc.Lock();
  doc.CheckPassword("secret", CTaliroDoc::PasswordCheck::RemovePassword);
  // Six calls give four notices. The first Lock and the second Unlock change nothing, since the
  // document is already in that state, and so stay silent.
  EXPECT_EQ(Told(), (std::vector<std::string>{"password", "lock", "lock", "password"}));
  doc.DeleteContents();
  EXPECT_EQ(Told(), std::vector<std::string>{"replaced"});
}

// Listeners are told in the order they subscribed, so "ending" runs before "second" and can stop
// it within the same notice. The fixture's own listener still gets that notice.
TEST_F(DocumentChanges, ASubscriptionListensWhileItLivesWhicheverGoesFirst) {
  DocumentSubscription second;
  int secondTold = 0;
  // The first listener ends the second one's listening: the second is not told any more.
  DocumentSubscription ending = doc.Listen([&](const DocumentChange&) { second.Reset(); });
  second = doc.Listen([&](const DocumentChange&) { ++secondTold; });
  AddOne();
  EXPECT_EQ(secondTold, 0);
  EXPECT_EQ(Told().size(), 1u);
  listening.Reset();
  AddOne();
  EXPECT_TRUE(Told().empty());

  auto gone = std::make_unique<CTaliroDoc>(clock);
  DocumentSubscription outliving = gone->Listen([](const DocumentChange&) {});
  gone.reset();
  // Here the document is destroyed first, so ending the subscription must not reach into it. There
  // is no expectation to check; the test passes by running through.
  outliving.Reset();
}

}  // namespace
}  // namespace taliro
