// Every dialog at its opening size shows each control whole, inside the window and over no
// other; the resizable ones give what the window grows by to the controls meant to take it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <fstream>
#include <functional>
#include <memory>

#include "accessories/core/dir_rules.h"
#include "accessories/ui/help_window.h"
#include "app/program_dialogs.h"
#include "editors/ui/category_chooser_dlg.h"
#include "editors/ui/category_editor_dlg.h"
#include "editors/ui/currency_desk_dlg.h"
#include "lists/sort_click_state.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "output/ui/category_report_wnd.h"
#include "output/ui/year_diagram_dlg.h"
#include "statements/ui/statement_review_dlg.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/ui/scripted_dialog_runner.h"
#include "sync/ui/merge_conflicts_dlg.h"

// Rectangles in the failures read as numbers.
void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace taliro {
namespace {

// Holds a small document and the objects the dialogs are built from. The order of the members
// matters, because they are initialized as declared: clock_ stands before doc_, store_ before
// settings_, dir_ before tips_, and parts_ after everything it is made from.
class DialogLayoutTest : public testing::Test {
 protected:
  DialogLayoutTest() : clock_(DateTime::FromCivil(2004, 6, 1)), doc_(clock_) {
    doc_.AddCurrency("USD");
    doc_.AddCategory(Cp("Храна"), 0);
    // Read before the next AddCategory, after which back() would be a different category.
    const int32_t food = doc_.Categories().back().id;
    doc_.AddCategory(Cp("Месо и месни продукти"), food);
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before a dialog can read it.
    std::ofstream(tips_) << Cp(
        "С F8 добавяте нова операция, а с F7 - нова операция направо в "
        "маркираната категория.\n");
    doc_.AddOperation(DateTime::FromCivil(2004, 4, 2), "x", 1, food, 100, 1, 195, "", 1, 0);
  }

  using Factory = std::function<std::unique_ptr<QDialog>()>;
  struct Named {
    const char* name;
    Factory make;
  };
  // Wraps the rows of ProgramDialogs() in factories that take no argument. Each holds its own copy
  // of the row's make and a pointer to the fixture, so a factory may outlive this list but not the
  // fixture.
  std::vector<Named> AllDialogs() {
    std::vector<Named> all;
    for (const ProgramDialog& d : ProgramDialogs())
      all.push_back({d.name, [this, make = d.make] { return make(parts_); }});
    return all;
  }

  // Opens at the dialog's own size, never maximized, so that sizes compare.
  static void Open(QDialog& d) {
    d.setWindowState(Qt::WindowNoState);
    d.show();
    // Applies a pending layout at once, so that the controls can be measured without running the
    // event loop.
    d.layout()->activate();
  }

  MemorySettingsStore store_;
  FixedClock clock_;
  CTaliroDoc doc_;
  Settings settings_{store_};
  ScriptedPrompter prompter_;
  ScriptedDialogRunner dialogs_;
  SortClickState clicks_;
  PosixDirFileSystem fs_;
  TempDir dir_;
  std::string tips_ = dir_.File("tips.txt");
  DialogParts parts_{doc_,   store_,  settings_, prompter_, dialogs_,
                     clock_, clicks_, fs_,       tips_,     dir_.Path()};
};

// The controls a user sees, not the parts inside a list, a combo box or a spin box.
std::vector<QWidget*> Controls(QDialog& d) {
  std::vector<QWidget*> controls;
  for (QWidget* w : d.findChildren<QWidget*>()) {
    // Asks whether the control would show when the dialog does, which leaves out those hidden on
    // purpose.
    if (!w->isVisibleTo(&d)) continue;
    bool inner = false;
    // The walk starts at the parent, so a list or a combo box itself stays in and only what lies
    // inside it is dropped.
    for (QWidget* p = w->parentWidget(); p && p != &d; p = p->parentWidget())
      if (qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QComboBox*>(p) ||
          qobject_cast<QAbstractSpinBox*>(p))
        inner = true;
    if (inner) continue;
    // Widgets of other classes, such as bare containers, are passed over, so they take no part in
    // the overlap check.
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
        qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w))
      controls.push_back(w);
  }
  return controls;
}

// Names a control in a failure message by class, object name and caption. Where there is no
// caption the quotes stay empty, and the object name has to tell the control apart.
QString Describe(const QWidget* w) {
  QString text;
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
         QLatin1String(" \"") + text + QLatin1Char('"');
}

// The room a control's caption needs; 0 for one that wraps or has none.
int TextWidth(const QWidget* w) {
  if (const auto* push = qobject_cast<const QPushButton*>(w)) {
    if (push->text().isEmpty()) return 0;
    QString plain = push->text();
    // The & marks the shortcut letter and is not drawn as a character of its own, so counting it
    // would ask for too much room.
    plain.remove(QLatin1Char('&'));
    // The 4 pixels are a small allowance on top of the bare text, so a caption that touches both
    // edges counts as cut off.
    return push->fontMetrics().horizontalAdvance(plain) + 4;
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    const auto* box = qobject_cast<const QAbstractButton*>(w);
    // The style has separate metrics for check boxes and radio buttons. The room is the mark, the
    // gap and the text: with a mark of 16, a gap of 6 and a text of 80 it is 102.
    const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
    const int indicator =
        w->style()->pixelMetric(
            check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
        w->style()->pixelMetric(
            check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
            w);
    QString plain = box->text();
    plain.remove(QLatin1Char('&'));
    return indicator + box->fontMetrics().horizontalAdvance(plain);
  }
  if (const auto* label = qobject_cast<const QLabel*>(w))
    return label->wordWrap() ? 0 : label->fontMetrics().horizontalAdvance(label->text().trimmed());
  // Line edits, lists and group boxes end up here. Zero is never more than a control's width, so
  // the caption check passes for them.
  return 0;
}

TEST_F(DialogLayoutTest, EveryControlIsWholeInsideTheWindowAndOverNoOther) {
  for (const Named& n : AllDialogs()) {
    SCOPED_TRACE(n.name);
    std::unique_ptr<QDialog> d = n.make();
    Open(*d);
    const std::vector<QWidget*> controls = Controls(*d);
    ASSERT_FALSE(controls.empty());
    std::vector<QRect> rects;
    for (QWidget* w : controls) {
      // A control may sit inside a group box, where its own position counts from that box, so it
      // is mapped to the dialog's coordinates before anything is compared.
      const QRect r(w->mapTo(d.get(), QPoint(0, 0)), w->size());
      rects.push_back(r);
      EXPECT_TRUE(d->rect().contains(r)) << Describe(w).toStdString() << " outside the window";
      EXPECT_FALSE(r.isEmpty()) << Describe(w).toStdString();
      EXPECT_LE(TextWidth(w), w->width()) << Describe(w).toStdString() << " cut off";
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const QRect& a = rects[i];
        const QRect& b = rects[j];
        // A group box contains its controls, so a rectangle wholly inside another is accepted.
        // Neighbours that only touch do not intersect: one that starts at 0 and is 10 wide ends at
        // pixel 9, and the next may start at 10.
        const bool nested = a.contains(b) || b.contains(a);
        EXPECT_TRUE(nested || !a.intersects(b)) << Describe(controls[i]).toStdString() << " over "
                                                << Describe(controls[j]).toStdString();
      }
    d->close();
  }
}

// How a control follows the window when it grows by (dx, dy).
enum class Follows { Grows, Widens, WidensAtTop, Down, DownRight };

// Works out where a control must be after the window has grown. For a control at 10,20 of size
// 100x50 and growth of 130 by 90, Grows gives 10,20 230x140, Widens 10,110 230x50, WidensAtTop
// 10,20 230x50, Down 10,110 100x50 and DownRight 140,110 100x50.
QRect Expected(QRect r, Follows f, int dx, int dy) {
  switch (f) {
    case Follows::Grows: return r.adjusted(0, 0, dx, dy);
    case Follows::Widens: return r.translated(0, dy).adjusted(0, 0, dx, 0);
    case Follows::WidensAtTop: return r.adjusted(0, 0, dx, 0);
    case Follows::Down: return r.translated(0, dy);
    case Follows::DownRight: return r.translated(dx, dy);
  }
  // Not reached for the enumerators above, each of which returns from the switch.
  return r;
}

TEST_F(DialogLayoutTest, ResizableDialogsGiveTheirGrowthToTheRightControls) {
  namespace cat = category_editor_ids;
  namespace desk = currency_desk_ids;
  namespace year = diagram_ids;
  namespace chooser = category_chooser_ids;
  // A rule pairs a control's object name with the way it has to follow the window. Controls
  // without a rule are not checked.
  struct Case {
    const char* name;
    Factory make;
    std::vector<std::pair<const char*, Follows>> rules;
  };
  // A dialog made from what only its row of ProgramDialogs() knows.
  const auto programDialog = [this](std::string_view name) -> Factory {
    // The string_view makes this a comparison of text, not of pointers. The factory is returned as
    // a copy, since the list it comes from is a temporary that ends with the loop.
    for (const Named& n : AllDialogs())
      if (n.name == name) return n.make;
    // An unknown name still gives a callable factory, whose null result the ASSERT_NE in the loop
    // below reports before the dialog is used.
    return [] { return std::unique_ptr<QDialog>(); };
  };
  const Case cases[] = {
      {"category editor",
       [this] {
         // No parent is given, so the unique_ptr is the dialog's only owner.
         return std::make_unique<CCategoryEditorDlg>(doc_, prompter_, dialogs_, store_, nullptr);
       },
       {{cat::kTree, Follows::Grows},
        {cat::kList, Follows::Widens},
        {cat::kNew, Follows::Down},
        {cat::kChange, Follows::Down},
        {cat::kDelete, Follows::Down},
        {cat::kRefresh, Follows::Down},
        {cat::kHelp, Follows::DownRight},
        {cat::kExit, Follows::DownRight}}},
      {"currency desk",
       [this] {
         return std::make_unique<CCurrencyDeskDlg>(doc_, prompter_, store_, dialogs_, clicks_,
                                                   nullptr);
       },
       {{desk::kList, Follows::Grows},
        {desk::kNew, Follows::Down},
        {desk::kRename, Follows::Down},
        {desk::kDelete, Follows::Down},
        {desk::kHelp, Follows::DownRight},
        {desk::kClose, Follows::DownRight}}},
      {"year diagram",
       [this] {
         return std::make_unique<CYearDiagramDlg>(doc_, prompter_, store_, clock_, nullptr);
       },
       {{year::kChartArea, Follows::Grows},
        {year::kYearLabel, Follows::Down},
        {year::kYearField, Follows::Down},
        {year::kUpDown, Follows::Down},
        {year::kGenerate, Follows::Down},
        {year::kRefresh, Follows::Down},
        {year::kExit, Follows::DownRight}}},
      {"category report",
       [this] { return std::make_unique<CCategoryReportWnd>(doc_, prompter_, store_, nullptr); },
       {{category_report_ids::kChoices, Follows::WidensAtTop},
        {category_report_ids::kNote, Follows::Widens},
        {category_report_ids::kPrint, Follows::DownRight},
        {category_report_ids::kClose, Follows::DownRight}}},
      {"category chooser",
       [this] {
         return std::make_unique<CCategoryChooserDlg>(doc_, 0, QRect(100, 100, 500, 450), store_,
                                                      nullptr);
       },
       {{chooser::kNameBox, Follows::WidensAtTop},
        {chooser::kTree, Follows::Grows},
        {chooser::kChoose, Follows::DownRight},
        {chooser::kCancel, Follows::DownRight}}},
      {"merge conflicts",
       programDialog("merge conflicts"),
       {{merge_conflicts_ids::kList, Follows::Grows},
        {merge_conflicts_ids::kAllOurs, Follows::Down},
        {merge_conflicts_ids::kAllTheirs, Follows::Down},
        {merge_conflicts_ids::kMerge, Follows::DownRight},
        {merge_conflicts_ids::kCancel, Follows::DownRight}}},
  };
  // The two amounts differ, so a control that takes its growth from the wrong axis cannot pass.
  constexpr int dx = 130;
  constexpr int dy = 90;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QDialog> d = c.make();
    ASSERT_NE(d, nullptr);
    Open(*d);
    const QSize opening = d->size();
    // The chooser covers its caller, whatever the caller's size.
    if (d->objectName() != QString::fromLatin1(chooser::kDialog)) {
      EXPECT_EQ(d->minimumSize(), opening) << "never smaller than it opens";
    }
    // before[i] belongs to c.rules[i]. A control that is not found ends the test at the ASSERT_NE,
    // so the two lists cannot get out of step.
    std::vector<QRect> before;
    for (const auto& [id, rule] : c.rules) {
      auto* w = d->findChild<QWidget*>(QString::fromLatin1(id));
      ASSERT_NE(w, nullptr) << id;
      before.push_back(QRect(w->mapTo(d.get(), QPoint(0, 0)), w->size()));
    }
    // The layout has to be activated after the resize and before the controls are measured again,
    // or they could still have their old places.
    d->resize(opening + QSize(dx, dy));
    d->layout()->activate();
    for (size_t i = 0; i < c.rules.size(); ++i) {
      auto* w = d->findChild<QWidget*>(QString::fromLatin1(c.rules[i].first));
      EXPECT_EQ(QRect(w->mapTo(d.get(), QPoint(0, 0)), w->size()),
                Expected(before[i], c.rules[i].second, dx, dy))
          << c.rules[i].first;
    }
    d->close();
  }
}

// Tab leaves every list, none walks its cells or rows with it.
TEST_F(DialogLayoutTest, NoListWalksItsCellsByTab) {
  for (const Named& n : AllDialogs()) {
    SCOPED_TRACE(n.name);
    std::unique_ptr<QDialog> d = n.make();
    // The dialogs are not shown here, so the setting must already be in place once a dialog is
    // constructed.
    for (const QAbstractItemView* list : d->findChildren<QAbstractItemView*>()) {
      if (list->window() != d.get()) continue;  // a drop-down's own pop-up list
      // With this property on, Tab would move from item to item and the focus would stay in the
      // list.
      EXPECT_FALSE(list->tabKeyNavigation()) << list->objectName().toStdString();
    }
  }
}

// A statement whose texts are longer than their columns.
StatementProposal LongProposal(const CTaliroDoc& doc) {
  StatementLines lines;
  // The thirty lines differ only in their source number, so what holds for the first row's texts
  // holds for the others.
  for (int32_t i = 1; i <= 30; ++i) {
    StatementLine line;
    line.source = i;
    line.date = DateTime::FromCivil(2026, 3, 1);
    line.amount = -10.0;
    line.currency = "USD";  // without a rate: refused, with its reason
    line.payee = "Плащане с карта в магазин с много дълго име";
    lines.push_back(line);
  }
  StatementChoices choices;
  // The last category the fixture added, which is also the one with the longer name. Its text is
  // what the category column is measured against.
  choices.categoryId = doc.Categories().back().id;
  // The lines are given away here and must not be used afterwards.
  return ProposeOperations(doc, std::move(lines), choices);
}

TEST_F(DialogLayoutTest, EveryWindowOpensWithinTheScreensAvailableArea) {
  // Run by ctest on a screen of 800 x 600; the rule holds on any screen.
  std::vector<Named> windows = AllDialogs();
  // A caller as large as the screen and more.
  windows.push_back({"category chooser over a large caller", [this] {
                       // This caller begins above and to the left of the screen and reaches to
                       // 1392 and 770. A chooser that simply took over its rectangle would stick
                       // out of a screen of 800 x 600.
                       return std::make_unique<CCategoryChooserDlg>(
                           doc_, 0, QRect(-8, -30, 1400, 800), store_, nullptr);
                     }});
  // The available area leaves out what the desktop keeps for itself, such as a task bar.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  SCOPED_TRACE(testing::Message() << "screen " << area.width() << "x" << area.height());
  // The window is measured with its title bar and borders, the buttons against the inside of the
  // window. It takes a QWidget so that the help window can go through the same check as the
  // dialogs.
  auto check = [&](QWidget& w) {
    EXPECT_TRUE(area.contains(w.frameGeometry())) << testing::PrintToString(w.frameGeometry());
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
      if (!b->isVisibleTo(&w)) continue;
      const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
      EXPECT_TRUE(w.rect().contains(r)) << b->text().toStdString() << " off the window";
    }
  };
  for (const Named& n : windows) {
    SCOPED_TRACE(n.name);
    std::unique_ptr<QDialog> d = n.make();
    Open(*d);
    check(*d);
    d->close();
  }
  {
    // The block ends the help window's life before the statement review is built.
    SCOPED_TRACE("help window");
    CHelpWindow help(QString::fromStdString(dir_.Path()));
    help.show();
    check(help);
  }
  // The statement's texts take their columns' room up to a limit; the rest is in a tooltip.
  CStatementReviewDlg review(doc_, LongProposal(doc_), prompter_, {}, store_, nullptr);
  auto* list = review.findChild<QTableView*>(QString::fromLatin1(statement_review_ids::kList));
  const QModelIndex reason = list->model()->index(0, StatementReviewModel::kReason);
  const QModelIndex category = list->model()->index(0, StatementReviewModel::kCategory);
  // The review is never shown here, so the column must have its width from construction on. The
  // first row can speak for all, as the lines share one category choice.
  EXPECT_GE(list->columnWidth(StatementReviewModel::kCategory),
            list->fontMetrics().horizontalAdvance(category.data().toString()));
  // The tooltip repeats the whole reason, so a text cut short by its column can still be read.
  EXPECT_EQ(reason.data(Qt::ToolTipRole), reason.data());
}

}  // namespace
}  // namespace taliro
