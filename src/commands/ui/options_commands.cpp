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
  // The on/off options and the choices, each declared by its row of the menu table.
  for (const MenuEntry& entry : MainMenuTable()) {
    if (entry.setting == nullptr) continue;
    const IntSetting* setting = entry.setting;
    const int value = entry.choice;
    if (value < 0) {
      r.Register(
          entry.id, CommandOwner::View,
          [s, setting] { s->Set(*setting, s->Get(*setting) == 0 ? 1 : 0); },
          [s, setting](CommandState& state) { state.SetCheck(s->Get(*setting) != 0); });
    } else {
      r.Register(
          entry.id, CommandOwner::View, [s, setting, value] { s->Set(*setting, value); },
          [s, setting, value](CommandState& state) { state.SetCheck(s->Get(*setting) == value); });
    }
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
