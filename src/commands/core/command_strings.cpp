/*
 * Gives the help texts of a command by its id: the prompt and the tooltip. Both lie in one string,
 * the prompt before the first newline and the tooltip after it. CommandString finds that string in
 * the table here or, failing that, among the main menu's entries; CommandPrompt and CommandTooltip
 * each look it up, translate it whole and cut out their part. Nothing is kept here between calls,
 * so each one searches anew.
 */
#include "commands/core/command_strings.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "accessories/core/web_addresses.h"
#include "commands/core/command_ids.h"
#include "commands/core/menu_table.h"
#include "model/translate.h"

namespace taliro {
namespace {

// A row of the table. QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's
// extraction tool; the translating happens at lookup, under the same context name,
// "CommandStrings".
struct CommandText {
  // Some rows give the cmd:: constant and others its bare number, so a row is found by value
  // alone. The order doesn't matter to the lookup unless an id comes twice: then the first row
  // wins.
  int id;
  // Prompt and tooltip with a newline between, or a prompt alone. Qt looks translations up by the
  // source text, so changing even the dots at the end, or the newline, parts the string from its
  // existing translation.
  const char* text;
};

// clang-format off
constexpr CommandText kStrings[] = {
    {cmd::kTipOfTheDay, QT_TRANSLATE_NOOP("CommandStrings", "Показва съвет на деня")},
    {32778, QT_TRANSLATE_NOOP("CommandStrings", "посете сайта на програмата в интернет, за да проверите за нови версии ...")},
    {32779, QT_TRANSLATE_NOOP("CommandStrings", "Изтрива всички записи в текущия документ ...")},
    {32780, QT_TRANSLATE_NOOP("CommandStrings", "Изтрива всички записи визуализирани на екрана ...")},
    {32781, QT_TRANSLATE_NOOP("CommandStrings", "Изтрива всички маркирани записи ...")},
    {32782, QT_TRANSLATE_NOOP("CommandStrings", "Стартира редактора на валутите...\nСтартира редактора на валутите...")},
    {32783, QT_TRANSLATE_NOOP("CommandStrings", "Стартира редактора на категориите ...\nСтартира редактора на категориите ...")},
    {32784, QT_TRANSLATE_NOOP("CommandStrings", "Ако желаете да добавите нова операция, направете го тук ...\nАко желаете да добавите нова операция, направете го тук ...")},
    {32785, QT_TRANSLATE_NOOP("CommandStrings", "От тук се променя съдържанието на транзакцията маркирана в списъка ...\nОт тук се променя съдържанието на транзакцията маркирана в списъка ...")},
    {32786, QT_TRANSLATE_NOOP("CommandStrings", "Маркира всички записи визуализирани на екрана ...\nМаркира всички записи визуализирани на екрана ...")},
    {32787, QT_TRANSLATE_NOOP("CommandStrings", "Опреснява данните и резултатите на екрана ...\nОпреснява данните и резултатите на екрана ...")},
    {32788, QT_TRANSLATE_NOOP("CommandStrings", "Осъществява търсене в активния документ по зададена ключова дума ...\nОсъществява търсене в активния документ по зададена ключова дума ...")},
    {32796, QT_TRANSLATE_NOOP("CommandStrings", "Заключва / Отключва документа ....")},
    {32797, QT_TRANSLATE_NOOP("CommandStrings", "Стартира калкулатора на Windows ...\nСтартира калкулатора на Windows ...")},
    {32799, QT_TRANSLATE_NOOP("CommandStrings", "Показва ръководството за работа с продукта ...")},
    {32800, QT_TRANSLATE_NOOP("CommandStrings", "Указва на програмата, дали да включва данните за подкатегориите при избор на дадена категория ...")},
    {32806, QT_TRANSLATE_NOOP("CommandStrings", "Добавя нова транзакция, към категорията, която е маркирана в момента, от списъка на категориите ...")},
    {32807, QT_TRANSLATE_NOOP("CommandStrings", "Добавя маркираната категория към списъка на избраните категории ...")},
    {32811, QT_TRANSLATE_NOOP("CommandStrings", "Указва на програмата да третира двойното кликване на списъка с категориите, като желание за добавяне на нова транзакция ...")},
    {32813, QT_TRANSLATE_NOOP("CommandStrings", "Премахва установените от потребителя филтри ...\nПремахва установените от потребителя филтри ...")},
    {32814, QT_TRANSLATE_NOOP("CommandStrings", "Настройване на широчините на полетата за отпечатаните справки ...")},
    {32815, QT_TRANSLATE_NOOP("CommandStrings", "Дали да се добавя кликнатата категория към списъка на избраните за филтриране категории ...")},
    {32817, QT_TRANSLATE_NOOP("CommandStrings", "Показва само операциите, които са извършени днес ...")},
    {cmd::kRecommendedSite1, WithoutScheme(TALIRO_RECOMMENDED_SITE_1)},
    {32825, QT_TRANSLATE_NOOP("CommandStrings", "Показва диаграма на приходите и разходите за избрана от Вас година, по месеци ...")},
    {32826, QT_TRANSLATE_NOOP("CommandStrings", "Позволява извършване на търсене по определена сума във визуализираните записи ...")},
    {32827, QT_TRANSLATE_NOOP("CommandStrings", "Импортира данни от друг файл в текущия документ ...")},
    {32829, QT_TRANSLATE_NOOP("CommandStrings", "Ако маркираните от Вас операции имат статут на неизплатени, тази команда ще промени състоянието им ...")},
    {32830, QT_TRANSLATE_NOOP("CommandStrings", "Проверява за наличието на по-нова версия на програмата по интернет ...")},
    {32832, QT_TRANSLATE_NOOP("CommandStrings", "Зарежда филтър, който е бил предварително записани на диска ...")},
    {32833, QT_TRANSLATE_NOOP("CommandStrings", "Съхранява във външен файл филтрите, които сте указали в момента ...")},
    {32845, QT_TRANSLATE_NOOP("CommandStrings", "Съвети за по-ефективна работа с Taliro ...")},
    {32847, QT_TRANSLATE_NOOP("CommandStrings", "Ако не желаете данните ви да бъдат архивирани в директорията по подразбиране, изберете друга ...")},
    // Ours.
    {cmd::kUndo, QT_TRANSLATE_NOOP("CommandStrings", "Отменя последната промяна на данните в документа ...")},
    {cmd::kRedo, QT_TRANSLATE_NOOP("CommandStrings", "Възстановява последната отменена промяна на данните ...")},
    {cmd::kImportStatement, QT_TRANSLATE_NOOP("CommandStrings", "Импортира операциите от банково извлечение (CSV, OFX, QIF, camt.053) след преглед ...")},
    {cmd::kCategoryReport, QT_TRANSLATE_NOOP("CommandStrings", "Показва сумите по категории и по месеци, тримесечия или години, със средното и дела им ...")},
    {cmd::kMergeCopy, QT_TRANSLATE_NOOP("CommandStrings", "Слива с документа друго негово копие (от друг компютър или от синхронизация): нищо от двете не се губи ...")},
    {cmd::kExportCsv, QT_TRANSLATE_NOOP("CommandStrings", "Записва визуализираните записи във файл CSV, който се отваря с електронна таблица ...")},
    {cmd::kLanguageBulgarian, QT_TRANSLATE_NOOP("CommandStrings", "Интерфейсът на програмата на български език (от следващото стартиране)")},
    {cmd::kLanguageEnglish, QT_TRANSLATE_NOOP("CommandStrings", "Интерфейсът на програмата на английски език (от следващото стартиране)")},
    {cmd::kShowInEuro, QT_TRANSLATE_NOOP("CommandStrings", "Показва стойностите и сумите в евро по фиксирания курс 1.95583 лв. за 1 евро; файлът остава в левове ...")},
    {57600, QT_TRANSLATE_NOOP("CommandStrings", "Създава нов празен документ\nНов")},
    {57601, QT_TRANSLATE_NOOP("CommandStrings", "Отваря съществуващ документ\nОтвори")},
    {57603, QT_TRANSLATE_NOOP("CommandStrings", "Записва активния документ\nЗапис")},
    {57604, QT_TRANSLATE_NOOP("CommandStrings", "Записва активния документ под ново име\nЗапиши като")},
    {57606, QT_TRANSLATE_NOOP("CommandStrings", "Избор и настройка на печатащото устройство ...")},
    {57607, QT_TRANSLATE_NOOP("CommandStrings", "Отпечатва на принтер данните, които са визуализирани на екрана ...\tПечат")},
    {57609, "Display full pages\nPrint Preview"},
    {57616, QT_TRANSLATE_NOOP("CommandStrings", "Отвори този документ ...")},
    {57617, QT_TRANSLATE_NOOP("CommandStrings", "Отвори този документ ...")},
    {57618, QT_TRANSLATE_NOOP("CommandStrings", "Отвори този документ ...")},
    {57619, QT_TRANSLATE_NOOP("CommandStrings", "Отвори този документ ...")},
    {57620, QT_TRANSLATE_NOOP("CommandStrings", "Отвори този документ ...")},
    {57664, QT_TRANSLATE_NOOP("CommandStrings", "Показва информация за програмата, нейната версия, автор и авторски права...\nЗа програмата")},
    {57665, QT_TRANSLATE_NOOP("CommandStrings", "Изход от програмата\nИзход")},
    {59392, QT_TRANSLATE_NOOP("CommandStrings", "Показва или скрива лентата с иконите ...")},
    {59393, QT_TRANSLATE_NOOP("CommandStrings", "Показва или скрива реда на състоянието")},
};
// clang-format on

}  // namespace

// Returns the untranslated text, prompt and tooltip together. The table comes before the menu, so
// a row here overrides the prompt of a menu entry with the same id. For example kFileNew, 57600,
// is found in the table, while kOpTypeIncome, 32808, has no row and falls through to the menu's
// entries.
const char* CommandString(int id) {
  const auto it = std::find_if(std::begin(kStrings), std::end(kStrings),
                               [id](const CommandText& s) { return s.id == id; });
  if (it != std::end(kStrings)) return it->text;
  // An entry without a prompt doesn't end the search: a later entry with the same id may still
  // have one.
  for (const MenuEntry& entry : MainMenuTable())
    if (entry.id == id && entry.prompt != nullptr) return entry.prompt;
  // Empty rather than null, because the callers pass the result on as text without testing it.
  return "";
}

// Untranslated, 57600 yields "Създава нов празен документ" here and "Нов" from CommandTooltip. A
// text without a newline, as for kDeleteAll, is a prompt from end to end and comes back whole.
std::string CommandPrompt(int id) {
  // Translated before it is cut, since the whole string with its newline is what was marked for
  // translation. The translation must keep the newline too: without it the prompt takes the whole
  // text and the tooltip is empty.
  const std::string text = Translated("CommandStrings", CommandString(id));
  const size_t newline = text.find('\n');
  return newline == std::string::npos ? text : text.substr(0, newline);
}

// Differs from CommandPrompt when there is no newline: the result is then empty instead of the
// whole text, so a caller can tell that the command has no tooltip of its own.
std::string CommandTooltip(int id) {
  const std::string text = Translated("CommandStrings", CommandString(id));
  const size_t newline = text.find('\n');
  // Starts one past the newline. If the newline is the last character, that position equals the
  // size, which substr accepts and answers with an empty string. Only the first newline divides; a
  // second one would stay in the tooltip.
  return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}

}  // namespace taliro
