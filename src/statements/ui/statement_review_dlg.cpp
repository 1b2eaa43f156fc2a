/*
 * Lets the user check a proposed import line by line: tick lines, enter currency rates and assign
 * categories, then confirm. The table model works on the very proposal the dialog owns, so a tick
 * is written straight into it, while the dialog's handlers edit the proposal themselves and then
 * tell the model to repaint. Ticks and rates also recompute the totals, and the count of ticked
 * lines decides whether the import button is enabled. Proposal gives the edited result.
 */
#include "statements/ui/statement_review_dlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "lists/row_texts.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

StatementReviewModel::StatementReviewModel(const CTaliroDoc& doc, StatementProposal& proposal,
                                           QObject* parent)
    : QAbstractTableModel(parent), doc_(doc), proposal_(proposal) {}

// The table is flat: a valid parent is a cell, and cells have no children, so only the invisible
// root has rows.
int StatementReviewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(proposal_.lines.size());
}

int StatementReviewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant StatementReviewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<size_t>(index.row());
  const ProposedLine& p = proposal_.lines[row];
  const bool refused = p.status == LineStatus::Refused;
  // A refused line shows an empty box even if its ticked field is set, in step with setData and
  // flags, which do not let it be ticked.
  if (role == Qt::CheckStateRole && index.column() == kTick)
    return p.ticked && !refused ? Qt::Checked : Qt::Unchecked;
  // The category, a mark and a reason may be wider than their columns can grow: the tooltip
  // reads them whole.
  if (role == Qt::ToolTipRole &&
      (index.column() == kCategory || index.column() == kMark || index.column() == kReason))
    return data(index, Qt::DisplayRole);
  if (role != Qt::DisplayRole) return {};
  // For a line that could not be read, the date, type, amount and category stay blank, since its
  // operation holds nothing worth showing there; the description and currency are still shown.
  const bool read = proposal_.IsRead(row);
  const Operation op = proposal_.OperationOf(row);
  switch (index.column()) {
    case kDate: return read ? QStringFromCp1251(FormatDate(op.date)) : QString();
    // The operation's and the document's texts are in cp1251, while warnings and reasons are in
    // UTF-8. Each needs its own converter, or Cyrillic comes out garbled.
    case kDescription: return QStringFromCp1251(op.descr);
    case kType:
      return read ? QStringFromCp1251(ShownCellText(kColType, TypeLetter(op))) : QString();
    case kAmount: return read ? QStringFromCp1251(FormatMoney(op.sum)) : QString();
    case kCurrency: return QStringFromCp1251(proposal_.CurrencyOf(row));
    case kCategory:
      if (!read) return QString();
      // This id stands for the import's own category, so the name comes from the proposal and not
      // from a lookup in the document.
      if (op.categoryId == kNewImportCategory) return QStringFromCp1251(proposal_.importCategory);
      return QStringFromCp1251(doc_.GetCategoryName(op.categoryId));
    // Up to three notes joined by "; ", the separator being added only when something precedes it.
    // A line both duplicate and folded reads "вероятно повторение; текстът е променен"; one only
    // folded starts with the second text.
    case kMark: {
      QString mark;
      if (p.duplicate)
        mark = QCoreApplication::translate("StatementReviewDlg", "вероятно повторение");
      if (p.folded)
        mark += (mark.isEmpty() ? QString() : QStringLiteral("; ")) +
                QCoreApplication::translate("StatementReviewDlg", "текстът е променен");
      if (const std::string_view warning = proposal_.statement.View(row).warning; !warning.empty())
        mark += (mark.isEmpty() ? QString() : QStringLiteral("; ")) + QStringFromUtf8(warning);
      return mark;
    }
    // The column serves two cases: why a refused line cannot come in, or, for the other lines,
    // what DuplicateReason gives.
    case kReason:
      return QStringFromUtf8(refused ? proposal_.ReasonOf(row)
                                     : DuplicateReason(doc_, proposal_, row));
    default: return {};
  }
}

// Only the tick can be edited, and not on a refused line. Returning false tells the view that
// nothing was changed.
bool StatementReviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != kTick || role != Qt::CheckStateRole) return false;
  ProposedLine& p = proposal_.lines[static_cast<size_t>(index.row())];
  if (p.status == LineStatus::Refused) return false;
  p.ticked = value.toInt() == Qt::Checked;
  emit dataChanged(index, index);
  // Sent besides dataChanged so that the dialog recomputes its totals on a tick only; Changed does
  // not send it, and its callers update the totals themselves where needed.
  emit TicksChanged();
  return true;
}

Qt::ItemFlags StatementReviewModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.isValid() && index.column() == kTick &&
      proposal_.lines[static_cast<size_t>(index.row())].status != LineStatus::Refused)
    f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant StatementReviewModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The captions stand in the order of the Column enum, one for each column. The section indexes
  // this array directly, so a new column needs its caption here at the same position.
  const char* const kHeads[] = {"",
                                TrC("StatementReviewDlg", "Дата"),
                                TrC("StatementReviewDlg", "Описание"),
                                TrC("StatementReviewDlg", "Тип"),
                                TrC("StatementReviewDlg", "Сума"),
                                TrC("StatementReviewDlg", "Валута"),
                                TrC("StatementReviewDlg", "Категория"),
                                TrC("StatementReviewDlg", "Отбелязване"),
                                TrC("StatementReviewDlg", "Причина")};
  return QStringFromUtf8(kHeads[section]);
}

// Repaints all cells after the proposal was edited from outside the model. It announces new values
// only, so lines must not be added or removed this way. An empty table is skipped because row -1
// would give an invalid index.
void StatementReviewModel::Changed() {
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

namespace {

// A column as wide as its widest text, its caption's or a line's, up to a limit.
void FitColumn(QTableView& list, int column, int limit) {
  const QAbstractItemModel& model = *list.model();
  const QFontMetrics metrics(list.font());
  const int padding =
      2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 12;
  int widest = list.horizontalHeader()->sectionSizeHint(column);
  // Categories and reasons repeat over many lines, so each distinct text is measured once.
  QSet<QString> measured;
  // Measuring stops once the limit is reached, as wider texts can change nothing. With a limit of
  // 260, a text needing 300 ends the loop and the column gets 260.
  for (int row = 0; row < model.rowCount() && widest < limit; ++row) {
    const QString text = model.index(row, column).data().toString();
    if (measured.contains(text)) continue;
    measured.insert(text);
    widest = std::max(widest, metrics.horizontalAdvance(text) + padding);
  }
  list.setColumnWidth(column, std::min(widest, limit));
}

}  // namespace

CStatementReviewDlg::CStatementReviewDlg(const CTaliroDoc& doc, StatementProposal proposal,
                                         Prompter& prompter, CategoryChooser chooseCategory,
                                         SettingsStore& store, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      proposal_(std::move(proposal)),
      prompter_(prompter),
      chooseCategory_(std::move(chooseCategory)) {
  namespace ids = statement_review_ids;
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(
      QCoreApplication::translate("StatementReviewDlg", "Импортиране на банково извлечение"));
  auto* layout = new QVBoxLayout(this);
  // Must be given the member: the constructor's parameter was already moved from, and the model
  // keeps a reference to what it gets.
  model_ = new StatementReviewModel(doc_, proposal_, this);
  list_ = new QTableView(this);
  list_->setObjectName(QString::fromLatin1(ids::kList));
  list_->setAccessibleName(
      QCoreApplication::translate("StatementReviewDlg", "Редовете на извлечението"));
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->setWordWrap(false);
  OneTabStop(*list_);
  // Eight widths for nine columns: the last one, the reason, is stretched over the space that
  // remains. The category's 150 is replaced just below by a measured width.
  static constexpr int kWidths[] = {28, 84, 220, 36, 96, 56, 150, 150};
  for (int column = 0; column < static_cast<int>(std::size(kWidths)); ++column)
    list_->setColumnWidth(column, kWidths[column]);
  FitColumn(*list_, StatementReviewModel::kCategory, 260);
  FitColumn(*list_, StatementReviewModel::kReason, 420);
  layout->addWidget(list_, 1);

  const std::vector<std::string> codes = RatedCurrencies(proposal_);
  if (!codes.empty()) {
    auto* rateRow = new QHBoxLayout();
    const QString rateText =
        QCoreApplication::translate("StatementReviewDlg", "Курс в BGL за единица:");
    rateRow->addWidget(new QLabel(rateText, this));
    for (const std::string& code : codes) {
      rateRow->addWidget(new QLabel(QStringFromCp1251(code), this));
      auto* field = new QLineEdit(this);
      // Heard with the row's caption: the code alone does not say what the field holds.
      field->setAccessibleName(rateText + QLatin1Char(' ') + QStringFromCp1251(code));
      field->setObjectName(QString::fromLatin1(ids::kRatePrefix) + QStringFromCp1251(code));
      // OnRateEdited serves all the rate fields and learns from this property which currency was
      // edited.
      field->setProperty("code", QByteArray::fromStdString(code));
      // Setting the text from code leaves the field unmodified, so a rate filled in here does not
      // count as the user's edit.
      if (const auto rate = proposal_.rates.find(code); rate != proposal_.rates.end())
        field->setText(QStringFromCp1251(FormatRate(rate->second)));
      connect(field, &QLineEdit::editingFinished, this, &CStatementReviewDlg::OnRateEdited);
      rateRow->addWidget(field);
      rates_.push_back(field);
    }
    rateRow->addStretch(1);
    layout->addLayout(rateRow);
  }

  auto* bottom = new QHBoxLayout();
  auto* help = new QPushButton(QStringLiteral("?"), this);
  help->setObjectName(QString::fromLatin1(ids::kHelp));
  help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("???")) + 8);
  NameHelpButton(*help);
  connect(help, &QPushButton::clicked, this, &CStatementReviewDlg::OnHelp);
  bottom->addWidget(help);
  auto* category =
      new QPushButton(QCoreApplication::translate("StatementReviewDlg", "&Категория ..."), this);
  category->setObjectName(QString::fromLatin1(ids::kCategory));
  category->setToolTip(QCoreApplication::translate(
      "StatementReviewDlg",
      "Категорията на маркираните редове; без маркирани - на всички редове, "
      "за които категория не е научена от документа"));
  connect(category, &QPushButton::clicked, this, &CStatementReviewDlg::OnCategory);
  bottom->addWidget(category);
  totals_ = new QLabel(this);
  totals_->setObjectName(QString::fromLatin1(ids::kTotals));
  bottom->addWidget(totals_, 1);
  import_ = new QPushButton(QCoreApplication::translate("StatementReviewDlg", "Импортирай"), this);
  import_->setObjectName(QString::fromLatin1(ids::kImport));
  import_->setDefault(true);
  connect(import_, &QPushButton::clicked, this, &CStatementReviewDlg::OnImport);
  auto* cancel = new QPushButton(QCoreApplication::translate("StatementReviewDlg", "Отказ"), this);
  cancel->setObjectName(QString::fromLatin1(ids::kCancel));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(import_);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);
  connect(model_, &StatementReviewModel::TicksChanged, this, &CStatementReviewDlg::UpdateTotals);
  ApplyFormColours(*this);
  resize(FitToScreen(*this, DialogUnits(*this).Size(570, 300)));
  new DialogPlacement(*this, store, kTemplateId);
  // Sets the totals and the import button for the ticks the proposal arrives with, before any
  // signal has come.
  UpdateTotals();
}

void CStatementReviewDlg::OnHelp() { DefaultHelpTopics().ShowTopic("help.chm::/statements.htm"); }

void CStatementReviewDlg::OnRateEdited() {
  auto* field = qobject_cast<QLineEdit*>(sender());
  // The focus leaving a field nothing was typed into leaves the lines as they are.
  if (!field || !field->isModified()) return;
  // Enter and the later loss of focus both report the end of editing; clearing the mark makes the
  // second one do nothing.
  field->setModified(false);
  double rate = 0.0;
  // Either decimal mark is taken: "1,95583" is parsed as "1.95583". Text that does not parse is
  // passed on as a rate of 0.
  if (!ParseDecimal(Utf8FromQString(field->text().replace(QLatin1Char(','), QLatin1Char('.'))),
                    rate))
    rate = 0.0;
  SetLineRate(proposal_, field->property("code").toByteArray().toStdString(), rate);
  model_->Changed();
  UpdateTotals();
}

void CStatementReviewDlg::OnCategory() {
  if (!chooseCategory_ || proposal_.lines.empty()) return;
  // The chosen lines, or with none chosen the import's category: every line nothing was
  // learnt for.
  std::vector<size_t> lines;
  for (const QModelIndex& row : list_->selectionModel()->selectedRows())
    lines.push_back(static_cast<size_t>(row.row()));
  const bool whole = lines.empty();
  if (whole)
    for (size_t i = 0; i < proposal_.lines.size(); ++i)
      if (!proposal_.lines[i].learnt) lines.push_back(i);
  // Reached with nothing selected when every line has a learnt category.
  if (lines.empty()) return;
  // The chooser opens on the category of the first collected line. The import's own category is
  // not one of the document's, so 0 is passed in its place.
  const int32_t current = proposal_.lines[lines.front()].categoryId;
  const std::optional<int32_t> chosen =
      chooseCategory_(current == kNewImportCategory ? 0 : current, *this);
  // No value means cancelled and leaves the lines untouched, which differs from a chosen id of 0.
  if (!chosen) return;
  for (const size_t i : lines) {
    ProposedLine& p = proposal_.lines[i];
    p.categoryId = *chosen;
    p.learnt = false;
  }
  model_->Changed();
}

void CStatementReviewDlg::UpdateTotals() {
  const TickedTotals t = TotalsOfTicked(proposal_);
  totals_->setText(QStringFromUtf8(
      Tr("StatementReviewDlg", "За импортиране: ") + std::to_string(t.count) +
      Tr("StatementReviewDlg", ", приходи ") + FormatMoney(t.income) +
      Tr("StatementReviewDlg", " BGL, разходи ") + FormatMoney(t.expense) + " BGL"));
  // With no line ticked there is nothing to import, so the button is off until the count is at
  // least 1.
  import_->setEnabled(t.count > 0);
}

void CStatementReviewDlg::OnImport() {
  const std::vector<std::string> codes = CurrenciesToCreate(proposal_);
  // The question is asked only when the import would create currencies. Any answer but Yes returns
  // to the open review with its ticks, rates and categories kept.
  if (!codes.empty() && prompter_.Show(NewCurrenciesQuestion(codes)) != MsgResult::Yes) return;
  accept();
}

}  // namespace taliro
