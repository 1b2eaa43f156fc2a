/*
 * Checks how a command id with handlers from several owners is resolved. Register ties a handler,
 * and if wanted an update function, to an id and an owner. Dispatch and Update then turn to the
 * first owner in a fixed order, whichever registered first. Dispatch returns false and runs
 * nothing when no handler exists or the update function reports the command disabled.
 */
#include "commands/core/command_router.h"

#include <gtest/gtest.h>

#include <string>

namespace taliro {
namespace {

TEST(CommandRouter, FirstOwnerInRoutingOrderRunsTheCommand) {
  CommandRouter router;
  std::string ran;
  router.Register(7, CommandOwner::App, [&] { ran += "app"; });
  router.Register(7, CommandOwner::View, [&] { ran += "view"; });
  router.Register(7, CommandOwner::Frame, [&] { ran += "frame"; });
  EXPECT_TRUE(router.Dispatch(7));
  EXPECT_EQ(ran, "view");

  router.Unregister(7, CommandOwner::View);
  ran.clear();
  EXPECT_TRUE(router.Dispatch(7));
  EXPECT_EQ(ran, "frame");
}

TEST(CommandRouter, UnhandledCommandIsDisabledAndDoesNotRun) {
  CommandRouter router;
  EXPECT_FALSE(router.HasHandler(9));
  EXPECT_FALSE(router.Update(9).enabled);
  EXPECT_FALSE(router.Dispatch(9));
  // An update function alone does not make a command handled.
  router.Register(9, CommandOwner::View, {}, [](CommandState& s) { s.Enable(true); });
  EXPECT_FALSE(router.Update(9).enabled);
}

TEST(CommandRouter, UpdateOfTheHandlingOwnerDecidesStateAndGuardsDispatch) {
  CommandRouter router;
  // Captured by reference, so changing it later alters what the update function reports without
  // registering again.
  bool enabled = false;
  int runs = 0;
  router.Register(
      5, CommandOwner::Document, [&] { ++runs; },
      [&](CommandState& s) {
        s.Enable(enabled);
        s.SetCheck(true);
        s.SetText("&Text");
      });
  // The app's update would enable it, but the document comes first.
  router.Register(5, CommandOwner::App, [&] { runs += 100; });

  CommandState state = router.Update(5);
  EXPECT_FALSE(state.enabled);
  EXPECT_EQ(state.checked, true);
  EXPECT_EQ(state.text, "&Text");
  // A shortcut must not run what the menu shows disabled.
  EXPECT_FALSE(router.Dispatch(5));
  EXPECT_EQ(runs, 0);

  enabled = true;
  EXPECT_TRUE(router.Dispatch(5));
  EXPECT_EQ(runs, 1);
}

TEST(CommandRouter, HandlerMayReRegisterItselfWhileRunning) {
  CommandRouter router;
  int runs = 0;
  router.Register(3, CommandOwner::App, [&] {
    ++runs;
    // This replaces the handler that is still executing. The first dispatch adds 1 and the second
    // runs the replacement, giving 11.
    router.Register(3, CommandOwner::App, [&] { runs += 10; });
  });
  EXPECT_TRUE(router.Dispatch(3));
  EXPECT_TRUE(router.Dispatch(3));
  EXPECT_EQ(runs, 11);
}

}  // namespace
}  // namespace taliro
