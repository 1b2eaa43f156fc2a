#include "commands/ui/options_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/core/menu_table.h"
#include "model/prompter.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/translate.h"

namespace taliro {

OptionsCommands::OptionsCommands(const CommandContext& context) : CommandGroup(context) {
  CommandRouter& r = ctx_.router;
  Settings* s = &settings_;
  const auto choice = [&r, s](int id, int value, int (Settings::*get)() const,
                              void (Settings::*set)(int)) {
    r.Register(
        id, CommandOwner::View, [s, set, value] { (s->*set)(value); },
        [s, get, value](CommandState& state) { state.SetCheck((s->*get)() == value); });
  };
  choice(cmd::kOpTypeIncome, 0, &Settings::OpType, &Settings::SetOpType);
  choice(cmd::kOpTypeExpense, 1, &Settings::OpType, &Settings::SetOpType);
  choice(cmd::kOpTypeLast, 2, &Settings::OpType, &Settings::SetOpType);
  choice(cmd::kSuggestNoRate, 0, &Settings::FixingSuggestMode, &Settings::SetFixingSuggestMode);
  choice(cmd::kSuggestLastRate, 1, &Settings::FixingSuggestMode, &Settings::SetFixingSuggestMode);
  choice(cmd::kSuggestAverageRate, 2, &Settings::FixingSuggestMode,
         &Settings::SetFixingSuggestMode);
  // The on/off options, each declared by its row of the menu table.
  for (const MenuEntry& entry : MainMenuTable()) {
    if (entry.toggle == nullptr) continue;
    const IntSetting* setting = entry.toggle;
    r.Register(
        entry.id, CommandOwner::View,
        [s, setting] { s->Set(*setting, s->Get(*setting) == 0 ? 1 : 0); },
        [s, setting](CommandState& state) { state.SetCheck(s->Get(*setting) != 0); });
  }
  // The language is taken at the next start, which the user is told when it changes.
  const auto language = [this, &r, s](int id, const char* value) {
    r.Register(
        id, CommandOwner::View,
        [this, s, value] {
          if (s->Language() == value) return;
          s->SetLanguage(value);
          ctx_.prompter.MessageBox(
              Tr("OptionsCommands",
                 "Езикът на интерфейса ще бъде сменен при следващото стартиране на програмата."),
              "", MsgButtons::Ok, MsgIcon::Information);
        },
        [s, value](CommandState& state) { state.SetCheck(s->Language() == value); });
  };
  language(cmd::kLanguageBulgarian, "bg");
  language(cmd::kLanguageEnglish, "en");
  // The double-click pair: either item flips the one mode the two settings hold.
  r.Register(
      cmd::kDblClickAdds, CommandOwner::View, [s] { s->ToggleAddOnDblClick(); },
      [s](CommandState& state) { state.SetCheck(s->AddOnDblClick() != 0); });
  r.Register(
      cmd::kDblClickFilters, CommandOwner::View, [s] { s->ToggleFilterOnDblClick(); },
      [s](CommandState& state) { state.SetCheck(s->FilterOnDblClick() != 0); });
}

}  // namespace taliro
