#pragma once
// The review of a statement before it comes in: a line per statement line with its tick, the
// rate of each foreign currency, the counts and totals of what is ticked, and "Импортирай".

#include <QAbstractTableModel>
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "statements/core/statement_import.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace taliro {

class CTaliroDoc;
class Prompter;
class SettingsStore;

// The statement's lines as the review shows them; cells made on demand.
class StatementReviewModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column {
    kTick,
    kDate,
    kDescription,
    kType,
    kAmount,
    kCurrency,
    kCategory,
    kMark,
    kReason,
    kColumnCount
  };
  StatementReviewModel(const CTaliroDoc& doc, StatementProposal& proposal, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void Changed();

 signals:
  void TicksChanged();

 private:
  const CTaliroDoc& doc_;
  StatementProposal& proposal_;
};

namespace statement_review_ids {
inline constexpr const char* kDialog = "3220";
inline constexpr const char* kList = "3221";
inline constexpr const char* kCategory = "3222";
inline constexpr const char* kTotals = "3223";
inline constexpr const char* kRatePrefix = "rate:";  // + the currency's code
inline constexpr const char* kImport = "1";
inline constexpr const char* kCancel = "2";
inline constexpr const char* kHelp = "9";
}  // namespace statement_review_ids

class CStatementReviewDlg final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 3220;
  // Chooses a category for the lines, given the category of the first, over the caller (the
  // review); nothing on cancel.
  using CategoryChooser = std::function<std::optional<int32_t>(int32_t current, QWidget& caller)>;

  // store: where the window's placement is kept.
  CStatementReviewDlg(const CTaliroDoc& doc, StatementProposal proposal, Prompter& prompter,
                      CategoryChooser chooseCategory, SettingsStore& store, QWidget* parent);
  const StatementProposal& Proposal() const { return proposal_; }

 private:
  void OnRateEdited();
  void OnCategory();
  void OnImport();
  void OnHelp();
  void UpdateTotals();

  const CTaliroDoc& doc_;
  StatementProposal proposal_;
  Prompter& prompter_;
  CategoryChooser chooseCategory_;
  StatementReviewModel* model_ = nullptr;
  QTableView* list_ = nullptr;
  QLabel* totals_ = nullptr;
  QPushButton* import_ = nullptr;
  std::vector<QLineEdit*> rates_;
};

}  // namespace taliro
