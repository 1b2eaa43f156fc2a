/*
 * Connects the view's filter, display and column commands to the main view's own handlers.
 * Checkable commands also get a state callback that asks the view for its current state, so no
 * second copy of it is kept here. The constructor adds the euro payments offer to the shared
 * registration, which otherwise needs only a router and a view.
 */
#include "commands/ui/view_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "editors/core/euro_entry.h"
#include "model/prompter.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "view/ui/taliro_view.h"

namespace taliro {

ViewCommands::ViewCommands(const CommandContext& context) : CommandGroup(context) {
  Settings* settings = &settings_;
  Prompter* prompter = &ctx_.prompter;
  // Who reads the figures in euro may well pay in euro: offered once.
  Register(ctx_.router, ctx_.view, [settings, prompter] {
    // Without an offer nothing is shown; otherwise the answer, whatever it is, goes on to be
    // recorded in the settings.
    if (const auto offer = NewPaymentsInEuroOffer(*settings))
      TakeNewPaymentsInEuroAnswer(*settings, prompter->Show(*offer));
  });
}

void ViewCommands::Register(CommandRouter& r, CTaliroView& view,
                            std::function<void()> shownInEuro) {
  // The callbacks keep this pointer, so the view must outlive their use by the router.
  CTaliroView* v = &view;
  r.Register(cmd::kRefresh, CommandOwner::View, [v] { v->OnRefresh(); });
  r.Register(cmd::kResetFilter, CommandOwner::View, [v] { v->OnResetFilter(); });
  r.Register(cmd::kShowToday, CommandOwner::View, [v] { v->OnShowToday(); });
  r.Register(
      cmd::kChooseCategory, CommandOwner::View, [v] { v->OnChooseCategory(); },
      [v](CommandState& s) { s.Enable(v->MarkedCategoryId().has_value()); });
  r.Register(
      cmd::kIncludeSubcategories, CommandOwner::View, [v] { v->OnToggleIncludeSubcategories(); },
      [v](CommandState& s) { s.SetCheck(v->IsIncludeSubcategoriesChecked()); });
  r.Register(
      cmd::kShowInEuro, CommandOwner::View,
      [v, shownInEuro = std::move(shownInEuro)] {
        v->OnToggleShowInEuro();
        // The default argument is an empty function, and calling that would throw.
        if (shownInEuro) shownInEuro();
      },
      [v](CommandState& s) { s.SetCheck(v->IsShowInEuroChecked()); });
  // The ids from kColumnFirst to kColumnLast are consecutive, both ends included, and the offset
  // is the view's column index: kColumnFirst + 2 toggles column 2. The index is captured by value
  // because the loop changes it.
  for (int column = 0; column <= cmd::kColumnLast - cmd::kColumnFirst; ++column) {
    r.Register(
        cmd::kColumnFirst + column, CommandOwner::View, [v, column] { v->OnToggleColumn(column); },
        [v, column](CommandState& s) { s.SetCheck(v->IsColumnShown(column)); });
  }
  r.Register(cmd::kShowAllColumns, CommandOwner::View, [v] { v->OnShowAllColumns(); });
}

}  // namespace taliro
