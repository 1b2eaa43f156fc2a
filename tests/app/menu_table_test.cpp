// The menu bar as the program builds it, read against the list of menus it must offer.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "accessories/core/web_addresses.h"
#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/core/menu_table.h"

namespace taliro {
namespace {

// One line per visible row: "[title]" opens a menu, "[/]" closes it, "---" a separator,
// "id text" an item ("\t" written as \t), "* text" an item without a command.
void Dump(const QMenu* menu, const QString& indent, QString& out) {
  for (const QAction* action : menu->actions()) {
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      out += indent + QStringLiteral("---\n");
    } else if (action->menu()) {
      out += indent + QLatin1Char('[') + action->text() + QStringLiteral("]\n");
      Dump(action->menu(), indent + QStringLiteral("  "), out);
      out += indent + QStringLiteral("[/]\n");
    } else {
      QString text = action->text();
      text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
      bool numeric = false;
      action->objectName().toInt(&numeric);
      out += indent + (numeric ? action->objectName() : QStringLiteral("*")) + QLatin1Char(' ') +
             text + QLatin1Char('\n');
    }
  }
}

const char* const kExpectedMenus = R"([&Файл]
  57600 &Нов\tCtrl+N
  57601 &Отвори ...\tCtrl+O
  57603 &Запиши\tCtrl+S
  57604 Запиши &като...
  ---
  57607 &Печат ...\tCtrl+P
  57609 Предпе&чатен изглед на справката ...
  57606 Настро&йка на печата ...
  32902 &Експорт на списъка в CSV ...
  ---
  * Последни файлове
  ---
  57665 Из&ход
[/]
[&Редакция]
  32900 Отм&ени\tCtrl+Z
  32901 Възс&танови\tCtrl+Y
  ---
  32782 &Валутна каса\tCtrl+F1
  32783 &Категории\tCtrl+F2
  32807 Добави тази кате&гория към списъка на избраните ...\tF2
  ---
  32806 Добави нов запис в избраната категори&я ...\tF7
  32784 Добави нов &запис ...\tF8
  32785 Промени &маркирания запис ...
  ---
  32779 Изтри&й всички
  32780 Изтрий вси&чки визуализирани записи
  32781 Изтрий ма&ркираните
  ---
  32786 Маркирай всичк&и\tCtrl+A
  32787 &Опресни\tF5
  32813 &Без филтър
  32829 &Установи маркираните записи като изплатени
  ---
  32788 Т&ърси\tF3
  32826 &Филтриране по сума ...\tShift+F3
  ---
  32827 Импортиране на данни от файл ...
  32904 Импортиране на банково извлечение ...
  ---
  32833 Съхраняване на филтър във файл ...
  32832 Зареждане на филтър от файл ...
  ---
  32797 Калку&латор\tF9
[/]
[&Изглед]
  59392 Показва&й лентата с иконите
  59393 Показвай &реда на състоянието
  ---
  32817 Пока&жи само днешните операции\tCtrl+D
  32825 &Диаграма за приходите и разходите през годината ...
  32910 Справка по &категории ...
  ---
  [Визуализирани полета]
    32844 Покажи всички колони
    ---
    32834 Дата
    32835 Описание
    32836 Тип
    32837 Категория
    32838 Сума
    32839 Валута
    32840 Сума в BGL
    32841 Забележки
    32842 Последна модификация
    32843 Изплатено
  [/]
[/]
[&Настройки]
  [Тип на операцията по под&разбиране ...]
    32810 &Последната извършена
    32808 Прихо&д
    32809 &Разход
  [/]
  [Валутни операции]
    32821 Не предлагай валутен курс, аз ще попълня сам
    32819 Автоматично предлагай последния използван курс
    32820 Автоматично предлагай усреднен курс ...
    ---
    32822 Питай ме за потвърждение при всяка нова операция
  [/]
  32816 Показвай само днешните операции при отваряне на файл
  32800 Вкл&ючвай и подкатегориите при избор на категория
  32903 Показвай сумите в евро
  32907 Въвеждай новите плащания в евро
  [При двойно кликване на категория ...]
    32815 Добавяй категорията в списъка на избраните категории
    32811 Създавай нова операция в тази категория
  [/]
  32814 Настро&йка на полетата за печат ...
  32823 Отваряй автоматично последния използван &файл ...
  [Автоматичен архив]
    32812 Автоматичен запис след вс&яка операция
    ---
    32847 Създавай резервни копия в директория ...
    32849 Използвай директорията на файла
  [/]
  [Език]
    32905 Български
    32906 English
  [/]
  ---
  32796 &Заключи\tF12
  32850 Наложи постоянно заключване
[/]
[&Помощ]
  32799 Помо&щна информация\tF1
  32778 Taliro в &интернет ...
  105 Съвет на &деня
  32845 По-ефективна работа с продукта ...
  32830 Провери за по-нова версия ...
  ---
  [Препоръчани сайтове ...]
    32824 @SITE1
    ---
    32851 @SITE2
    32831 @SITE3
  [/]
  ---
  57664 &За програмата и автора ...
[/]
)";

TEST(MenuTable, MenuBarHoldsEveryMenuItemAndSeparatorInOrder) {
  CommandRouter router;
  CMainFrame frame(router);
  QString dump;
  for (const QAction* top : frame.menuBar()->actions()) {
    ASSERT_NE(top->menu(), nullptr);
    dump += QLatin1Char('[') + top->text() + QStringLiteral("]\n");
    Dump(top->menu(), QStringLiteral("  "), dump);
    dump += QStringLiteral("[/]\n");
  }
  QString expected = QString::fromUtf8(kExpectedMenus);
  expected.replace(QStringLiteral("@SITE1"),
                   QString::fromUtf8(WithoutScheme(kRecommendedSites[0])));
  expected.replace(QStringLiteral("@SITE2"),
                   QString::fromUtf8(WithoutScheme(kRecommendedSites[1])));
  expected.replace(QStringLiteral("@SITE3"),
                   QString::fromUtf8(WithoutScheme(kRecommendedSites[2])));
  EXPECT_EQ(dump.toStdString(), expected.toStdString());
  EXPECT_EQ(frame.EditMenu()->title(), QStringLiteral("&Редакция"));
}

// Our own items take access letters no other item of their menu has.
TEST(MenuTable, OurItemsAccessLettersAreTheirsAlone) {
  CommandRouter router;
  CMainFrame frame(router);
  const auto letter = [](const QString& text) {
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    return amp < 0 || amp + 1 >= text.size() ? QChar() : text.at(amp + 1).toLower();
  };
  for (const int id : {cmd::kUndo, cmd::kRedo, cmd::kExportCsv}) {
    QAction* ours = frame.Action(id);
    ASSERT_NE(ours, nullptr);
    const QChar key = letter(ours->text());
    ASSERT_FALSE(key.isNull()) << id;
    for (const QAction* top : frame.menuBar()->actions()) {
      if (!top->menu()->actions().contains(ours)) continue;
      for (const QAction* other : top->menu()->actions()) {
        if (other == ours || other->isSeparator()) continue;
        EXPECT_NE(letter(other->text()), key) << other->text().toStdString();
      }
    }
  }
}

TEST(MenuTable, WebSiteItemSitsAtTheRightOfTheMenuBar) {
  CommandRouter router;
  CMainFrame frame(router);
  auto* corner = qobject_cast<QToolButton*>(frame.menuBar()->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->text(), QString::fromUtf8(WithoutScheme(kWebSiteAddress)));
}

TEST(MenuTable, AcceleratorsAreTheShortcutsOfTheirCommands) {
  const struct {
    const char* key;
    int id;
  } expected[] = {
      {"Ctrl+A", 32786}, {"Ctrl+D", 32817},  {"Ctrl+N", 57600}, {"Ctrl+O", 57601},
      {"Ctrl+P", 57607}, {"Ctrl+S", 57603},  {"F1", 32799},     {"Ctrl+F1", 32782},
      {"F2", 32807},     {"Ctrl+F2", 32783}, {"F3", 32788},     {"Shift+F3", 32826},
      {"F5", 32787},     {"F7", 32806},      {"F8", 32784},     {"F9", 32797},
      {"F12", 32796},    {"Ctrl+Z", 32900},  {"Ctrl+Y", 32901}, {"Ctrl+Shift+Z", 32901},
  };
  ASSERT_EQ(AcceleratorTable().size(), std::size(expected));
  CommandRouter router;
  CMainFrame frame(router);
  for (const auto& row : expected) {
    QAction* action = frame.Action(row.id);
    ASSERT_NE(action, nullptr) << row.id;
    EXPECT_TRUE(action->shortcuts().contains(QKeySequence(QString::fromLatin1(row.key))))
        << row.key;
  }
}

}  // namespace
}  // namespace taliro
