/*
 * Runs a ScriptedPrompter through a script that is followed and through scripts that are broken. A
 * test queues the expected boxes with their answers, then plays the program's part by calling the
 * prompter. In the failing cases the prompter lives inside the macro's block, so a failure raised
 * when it is destroyed is caught too. The macro wants one failure with the given text, so a second
 * complaint from the same prompter would fail the test.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

namespace taliro {
namespace {

TEST(ScriptedPrompter, AnswersInOrderAndTakesAnEmptyCaptionForTheTitle) {
  ScriptedPrompter p;
  // The script names the caption "Taliro" while the call below passes "": an empty caption is
  // compared as the program's title.
  p.ExpectMessage("Въпрос?", "Taliro", MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::No)
      .ExpectSaveFile("/x/a.tlr", kDocumentFilter)
      .ExpectOpenFile(std::nullopt)
      .ExpectMessageContaining("a.tlr", "", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  EXPECT_EQ(p.MessageBox("Въпрос?", "", MsgButtons::YesNoCancel, MsgIcon::Question), MsgResult::No);
  EXPECT_EQ(p.AskSaveFile(kDocumentFilter, "tlr", "Неозаглавен"), "/x/a.tlr");
  EXPECT_EQ(p.AskOpenFile("*.tfl|*.tfl||", "tfl"), std::nullopt);
  EXPECT_EQ(p.MessageBox("Файлът a.tlr липсва", "Taliro", MsgButtons::Ok, MsgIcon::Stop),
            MsgResult::Ok);
  EXPECT_EQ(p.Remaining(), 0u);
  ASSERT_EQ(p.History().size(), 4u);
  EXPECT_EQ(p.History()[1].suggestedName, "Неозаглавен");
}

TEST(ScriptedPrompter, FailsOnWhatTheScriptDoesNotSay) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPrompter p;
        EXPECT_EQ(p.MessageBox("Изненада", "", MsgButtons::YesNoCancel, MsgIcon::Question),
                  MsgResult::Cancel);
      },
      "Изненада");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPrompter p;
        p.ExpectMessage("Текст", "", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
        p.MessageBox("Текст", "", MsgButtons::Ok, MsgIcon::Exclamation);
      },
      "icon Exclamation, expected Stop");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPrompter p;
        p.ExpectMessage("Текст", "конвертиране?", MsgButtons::YesNo, MsgIcon::Exclamation,
                        MsgResult::Yes);
        p.MessageBox("Текст", "", MsgButtons::YesNo, MsgIcon::Exclamation);
      },
      "caption \"Taliro\", expected \"конвертиране?\"");
  // The wrong question must not use up the scripted answer: the save dialog asked next still gets
  // "/x/a.tlr", and no second failure appears.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPrompter p;
        p.ExpectSaveFile("/x/a.tlr");
        EXPECT_EQ(p.AskOpenFile(kDocumentFilter, "tlr"), std::nullopt);
        EXPECT_EQ(p.AskSaveFile(kDocumentFilter, "tlr", ""), "/x/a.tlr");
      },
      "unexpected open-file dialog");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPrompter p;
        p.ExpectMessage("Никога", "", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
      },
      "never shown: Никога");
}

TEST(ScriptedPrompter, FailsOnAMessageFromAnotherThread) {
  // The box is shown on the new thread, and the plain macro catches failures of the calling thread
  // only.
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
      {
        ScriptedPrompter p;
        p.ExpectMessage("От нишка", "", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
        std::thread([&p] { p.MessageBox("От нишка", "", MsgButtons::Ok, MsgIcon::Stop); }).join();
      },
      "off the user-interface thread");
}

}  // namespace
}  // namespace taliro
