/*
 * Builds the search dialog and turns its controls into a SearchOptions value. The constructor
 * fills the controls from SearchDefaults and connects the signals afterwards; two click handlers
 * stop a click from combining OR with the exact phrase. OnSearch gathers the controls into a new
 * value and has CheckSearch judge it before it replaces options_. A refusal leaves the dialog
 * open, and cancel leaves options_ as the constructor set it. The button ids of modes_ double as
 * SearchMode values, which ties the order of the buttons to that enum.
 */
#include "view/ui/search_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/prompter.h"
#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/numeric_edit.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

namespace ids = search_ids;

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename W>
W* Named(W* widget, const char* id, const char* tip = nullptr) {
  widget->setObjectName(QString::fromLatin1(id));
  if (tip != nullptr) widget->setToolTip(QStringFromUtf8(tip));
  return widget;
}

QCheckBox* Box(const char* text, const char* id, const char* tip, bool checked) {
  auto* box = Named(new QCheckBox(QStringFromUtf8(text)), id, tip);
  box->setChecked(checked);
  return box;
}

}  // namespace

CSearchDlg::CSearchDlg(const SearchMemory& memory, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), options_(SearchDefaults(memory)) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("SearchDlg", "Търсене"));
  setAttribute(Qt::WA_AlwaysShowToolTips);

  auto* what = new QGroupBox(QCoreApplication::translate("SearchDlg", "търсене на:"));
  query_ = Named(new CNumericEdit, ids::kQuery);
  query_->SetTextMode(true);
  query_->setText(QStringFromCp1251(options_.query));
  modes_ = new QButtonGroup(this);
  auto* modeRow = new QHBoxLayout;
  const struct {
    const char* text;
    const char* id;
    const char* tip;
  } modes[] = {
      {"AND", ids::kAnd,
       TrC("SearchDlg",
           "Тази опция указва на програмата да търси всички думи въведени от потребителя...")},
      {"OR", ids::kOr,
       TrC("SearchDlg",
           "Намирането на която и да е от въведените думи, ще бъде считано за съвпадение...")},
      {"NOT", ids::kNot,
       TrC("SearchDlg",
           "За съвпадащ ще се приема само запис, който не съдържа нито една от посочените думи за "
           "търсене...")},
  };
  for (int i = 0; i < 3; ++i) {
    auto* radio =
        Named(new QRadioButton(QStringFromUtf8(modes[i].text)), modes[i].id, modes[i].tip);
    // The index becomes the button's id and is cast to and from SearchMode, so the rows of the
    // table above must stand in the order of the enum's values. Swapping two rows would make a
    // button select another's mode.
    modes_->addButton(radio, i);
    modeRow->addWidget(radio);
  }
  modes_->button(static_cast<int>(options_.mode))->setChecked(true);
  // Kept in step with the checked button from the start, since a refused first click goes back to
  // this mode.
  mode_ = static_cast<int>(options_.mode);
  phrase_ = Box(TrC("SearchDlg", "търси същата фраза"), ids::kPhrase,
                TrC("SearchDlg",
                    "Ако желаете да търсите точно определена поредица от символи, активирайте тази "
                    "опция..."),
                options_.exactPhrase);
  auto* whatBox = new QVBoxLayout(what);
  whatBox->addWidget(query_);
  whatBox->addLayout(modeRow);
  whatBox->addWidget(phrase_);

  auto* where = new QGroupBox(QCoreApplication::translate("SearchDlg", "търсене в:"));
  description_ = Box(TrC("SearchDlg", "описание"), ids::kDescription,
                     TrC("SearchDlg", "Указва търсене в полето за описание на операциите..."),
                     options_.inDescription);
  currency_ = Box(TrC("SearchDlg", "валута"), ids::kCurrency,
                  TrC("SearchDlg", "Указва търсене в полето за наименование на валута ..."),
                  options_.inCurrency);
  notes_ = Box(TrC("SearchDlg", "забележки"), ids::kNotes,
               TrC("SearchDlg", "Указва търсене в полето за забележки на операциите..."),
               options_.inNotes);
  auto* whereBox = new QHBoxLayout(where);
  whereBox->addWidget(description_);
  whereBox->addWidget(currency_);
  whereBox->addWidget(notes_);

  auto* other = new QGroupBox(QCoreApplication::translate("SearchDlg", "други опции"));
  caseSensitive_ =
      Box(TrC("SearchDlg", "прави разлика между малки и главни букви"), ids::kCaseSensitive,
          TrC("SearchDlg",
              "Ако е активирана тази опция ще счита малките и големите букви като "
              "различни..."),
          options_.caseSensitive);
  showOnly_ = Box(TrC("SearchDlg", "показвай само съвпадащите редове"), ids::kShowOnly,
                  TrC("SearchDlg",
                      "Ако активирате тази опция, на екрана ще се визуализират само съвпадащите "
                      "редове. Иначе ще бъдат маркирани..."),
                  options_.showOnlyMatching);
  auto* otherBox = new QVBoxLayout(other);
  otherBox->addWidget(caseSensitive_);
  otherBox->addWidget(showOnly_);

  search_ = Named(new QPushButton(QCoreApplication::translate("SearchDlg", "търси")), ids::kSearch);
  search_->setDefault(true);
  auto* cancel =
      Named(new QPushButton(QCoreApplication::translate("SearchDlg", "отказ")), ids::kCancel);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(search_);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(what);
  layout->addWidget(where);
  layout->addWidget(other);
  layout->addLayout(buttons);

  connect(query_, &CNumericEdit::textChanged, this, &CSearchDlg::UpdateSearchButton);
  connect(modes_, &QButtonGroup::idClicked, this, &CSearchDlg::OnModeClicked);
  connect(phrase_, &QCheckBox::clicked, this, &CSearchDlg::OnPhraseClicked);
  connect(search_, &QPushButton::clicked, this, &CSearchDlg::OnSearch);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyFormColours(*this);
  // The query was set before textChanged was connected, so the button's first state has to be
  // worked out here.
  UpdateSearchButton();
}

// Runs after the group has already checked the new button, while mode_ still holds the one before.
// With AND chosen (0) and the phrase box on, a click on OR arrives as 1: Yes clears the box and
// stores 1, any other answer checks button 0 again and leaves mode_ at 0.
void CSearchDlg::OnModeClicked(int mode) {
  if (mode == static_cast<int>(SearchMode::Or) && phrase_->isChecked()) {
    if (prompter_.Show(OrWithPhraseQuestion()) == MsgResult::Yes) {
      phrase_->setChecked(false);
    } else {
      // Checking a button from code raises no idClicked, so going back does not call this handler
      // again.
      modes_->button(mode_)->setChecked(true);
      return;
    }
  }
  mode_ = mode;
}

// The opposite order of the same conflict: OR is chosen first and the phrase box is ticked after
// it. Here the user gets no choice; the message is shown and the tick is taken back.
void CSearchDlg::OnPhraseClicked(bool checked) {
  if (!checked || modes_->checkedId() != static_cast<int>(SearchMode::Or)) return;
  prompter_.Show(PhraseWithOrRefusal());
  phrase_->setChecked(false);
}

// A text of blanks counts as a query.
void CSearchDlg::UpdateSearchButton() { search_->setEnabled(!query_->text().isEmpty()); }

void CSearchDlg::OnSearch() {
  SearchOptions options;
  // The field takes only what the code page holds.
  options.query = Cp1251FromQString(query_->text()).value_or(std::string());
  // The group is exclusive and had a button checked by the constructor, so checkedId names one of
  // the three modes.
  options.mode = static_cast<SearchMode>(modes_->checkedId());
  options.exactPhrase = phrase_->isChecked();
  options.inDescription = description_->isChecked();
  options.inCurrency = currency_->isChecked();
  options.inNotes = notes_->isChecked();
  options.caseSensitive = caseSensitive_->isChecked();
  options.showOnlyMatching = showOnly_->isChecked();
  if (const auto refusal = CheckSearch(options)) {
    prompter_.Show(*refusal);
    return;
  }
  // Replaced only once the check has passed, so a refused attempt leaves no trace in what Options
  // returns.
  options_ = std::move(options);
  accept();
}

}  // namespace taliro
