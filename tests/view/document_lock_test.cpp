/*
 * Checks how a document passes between unprotected, locked and unlocked, and what the user is told
 * at each step. The steps take the document and mostly a typed password, change the state when the
 * password fits, and return a message with a flag for the change. The state is read back from the
 * document itself. Setting or removing protection marks the document as modified, while unlocking
 * and locking again do not.
 */
#include "view/core/document_lock.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

// One message for both places where a password can be wrong, unlocking and removing the
// protection.
const Message kWrong{"Указаната парола не е валидна за този документ!", "Грешна парола",
                     MsgButtons::Ok, MsgIcon::Stop};

Message Plain(const char* text, const char* caption) {
  return {text, caption, MsgButtons::Ok, MsgIcon::None};
}

// The document is shared by the cases of a test, so each starting state has to be set up anew.
class DocumentLockTest : public testing::Test {
 protected:
  DocumentLockTest() : clock_(DateTime::FromCivil(2024, 5, 1)), doc_(clock_) {}

  // A document protected by "тайна" as it opens: locked and not modified.
  void Protect() {
    DocumentData data;
    data.password = ScramblePassword(Cp("тайна"));
    // Clears what an earlier case left, an unlocked state included, before the protected data are
    // loaded.
    doc_.DeleteContents();
    doc_.Load(std::move(data));
    // Cleared last, so that a modified flag seen afterwards comes from the step under test.
    doc_.SetModifiedFlag(false);
  }

  FixedClock clock_;
  CTaliroDoc doc_;
};

TEST_F(DocumentLockTest, Transitions) {
  using Step = std::function<LockOutcome(CTaliroDoc&)>;
  // The steps empty the password they are given, so the returned function makes a fresh cp1251
  // string at every call. It keeps just the pointer to the typed text, which is fine for literals.
  const auto with = [](const char* typed, LockOutcome (*step)(CTaliroDoc&, std::string&)) {
    return [typed, step](CTaliroDoc& doc) {
      std::string password = Cp(typed);
      return step(doc, password);
    };
  };
  const struct {
    const char* name;
    bool protectedAtStart;
    std::vector<Step> before;  // steps that lead to the starting state
    Step step;
    LockState to;
    Message message;
    bool changed;
    bool modified;
  } cases[] = {
      {"set on an unprotected document",
       false,
       {},
       with("x", SetProtection),
       LockState::Locked,
       Plain("Документът е заключен. Запишете го, за да съхраните защитата!", "Успех"),
       true,
       true},
      {"set an empty password still protects",
       false,
       {},
       with("", SetProtection),
       LockState::Locked,
       Plain("Документът е заключен. Запишете го, за да съхраните защитата!", "Успех"),
       true,
       true},
      {"unlock with the right password",
       true,
       {},
       with("тайна", UnlockWith),
       LockState::Unlocked,
       Plain("Документът е временно отключен.", "Временно достъпен!"),
       true,
       false},
      {"unlock with a wrong password",
       true,
       {},
       with("ТАЙНА", UnlockWith),
       LockState::Locked,
       kWrong,
       false,
       false},
      {"lock again",
       true,
       {with("тайна", UnlockWith)},
       LockAgain,
       LockState::Locked,
       Plain("Документът беше заключен отново.", "Заключен!"),
       true,
       false},
      {"remove while locked",
       true,
       {},
       with("тайна", RemoveProtection),
       LockState::Unprotected,
       Plain("Документът вече не е защитен с парола.", "Постоянно достъпен!"),
       true,
       true},
      {"remove while unlocked",
       true,
       {with("тайна", UnlockWith)},
       with("тайна", RemoveProtection),
       LockState::Unprotected,
       Plain("Документът вече не е защитен с парола.", "Постоянно достъпен!"),
       true,
       true},
      {"remove with a wrong password",
       true,
       {},
       with("тайн", RemoveProtection),
       LockState::Locked,
       kWrong,
       false,
       false},
  };
  for (const auto& c : cases) {
    if (c.protectedAtStart) {
      Protect();
    } else {
      // The case before may have left the document locked and modified: the second case follows
      // one that set a password.
      doc_.DeleteContents();
      doc_.SetModifiedFlag(false);
    }
    // Brings the document to its starting state, for example unlocking it before "lock again". The
    // outcomes of these steps are not looked at.
    for (const Step& step : c.before) step(doc_);
    const LockOutcome outcome = c.step(doc_);
    EXPECT_EQ(LockStateOf(doc_), c.to) << c.name;
    EXPECT_EQ(outcome.message, c.message) << c.name;
    EXPECT_EQ(outcome.changed, c.changed) << c.name;
    // Tells lasting changes from passing ones: a temporary unlock has changed true but modified
    // false, so it brings no save question.
    EXPECT_EQ(doc_.IsModified(), c.modified) << c.name;
  }
}

// An empty password is a password like any other. The stored form is not empty, which is how the
// document can be told from an unprotected one.
TEST_F(DocumentLockTest, AnEmptyPasswordUnlocksWhatItProtected) {
  std::string empty;
  SetProtection(doc_, empty);
  ASSERT_EQ(LockStateOf(doc_), LockState::Locked);
  EXPECT_FALSE(doc_.Password().empty());
  std::string typed;
  EXPECT_TRUE(UnlockWith(doc_, typed).changed);
  EXPECT_EQ(LockStateOf(doc_), LockState::Unlocked);
}

// The typed text must not stay in memory after use, so the strings are emptied on success and on
// failure alike.
TEST_F(DocumentLockTest, TypedPasswordsAreWipedWhateverTheOutcome) {
  Protect();
  std::string wrong = Cp("грешна");
  UnlockWith(doc_, wrong);
  EXPECT_TRUE(wrong.empty());
  std::string right = Cp("тайна");
  UnlockWith(doc_, right);
  EXPECT_TRUE(right.empty());
  std::string fresh = "new";
  // The string was emptied by the unlock above, so it no longer matches "тайна" and the protection
  // stays. The new password given next must be wiped all the same.
  RemoveProtection(doc_, right);  // already empty: wrong
  SetProtection(doc_, fresh);
  EXPECT_TRUE(fresh.empty());
}

// The first menu item switches between unlocking and locking and is disabled without protection;
// the second one sets or removes the password. The ampersand marks the access key and the tab sets
// off the shortcut.
TEST(DocumentLockMenuTest, CaptionsPerState) {
  EXPECT_EQ(LockMenuFor(LockState::Unprotected).unlockEnabled, false);
  EXPECT_EQ(LockMenuFor(LockState::Unprotected).protectText, "Задаване на постоянна защита");
  EXPECT_EQ(LockMenuFor(LockState::Locked).unlockText, "Временно откл&ючване\tF12");
  EXPECT_TRUE(LockMenuFor(LockState::Locked).unlockEnabled);
  EXPECT_EQ(LockMenuFor(LockState::Locked).protectText, "Премахване на постоянната защита");
  EXPECT_EQ(LockMenuFor(LockState::Unlocked).unlockText, "&Заключи\tF12");
  EXPECT_EQ(LockMenuFor(LockState::Unlocked).protectText, "Премахване на постоянната защита");
}

// Case and trailing spaces count: "Т" and "т" are different bytes in cp1251, so no folding or
// trimming may be done before comparing.
TEST(DocumentLockMenuTest, PasswordsCompareByteByByte) {
  EXPECT_TRUE(PasswordsMatch("", ""));
  EXPECT_TRUE(PasswordsMatch(Cp("Тайна"), Cp("Тайна")));
  EXPECT_FALSE(PasswordsMatch(Cp("Тайна"), Cp("тайна")));
  EXPECT_FALSE(PasswordsMatch("a", "a "));
}

}  // namespace
}  // namespace taliro
