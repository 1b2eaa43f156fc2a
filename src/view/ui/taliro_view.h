#pragma once
// The main form: the filter panel on the left (period, type, category tree, chosen
// categories, currency, the three totals) and the operation list on the right. The view
// owns the filter state for the whole run; every change of a filter control refreshes at once.
// It follows the document by itself: every change the document tells (CTaliroDoc::Listen)
// updates the list, the totals and the category tree, whoever made it. The only change it
// makes itself is marking rows paid.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/document_changes.h"
#include "view/core/filter.h"
#include "view/core/filter_file.h"
#include "view/core/search.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace taliro {

class CCurrencyCombo;
class CDatePicker;
class CSortableList;
class CTaliroDoc;
class Clock;
class OperationListModel;
class Prompter;
class RowHeader;
struct SortClickState;

namespace view_ids {
inline constexpr const char* kView = "101";
inline constexpr const char* kPeriodGroup = "1014";
inline constexpr const char* kDateFrom = "1015";
inline constexpr const char* kDateTo = "1017";
inline constexpr const char* kTypeGroup = "1007";
inline constexpr const char* kType = "1010";
inline constexpr const char* kCategoryGroup = "1018";
inline constexpr const char* kCategoryTree = "1019";
inline constexpr const char* kChosenGroup = "1021";
inline constexpr const char* kChosenList = "1027";
inline constexpr const char* kIncludeSubcategories = "1071";
inline constexpr const char* kRemoveChosen = "1023";
inline constexpr const char* kShowAll = "1020";
inline constexpr const char* kCurrencyGroup = "1011";
inline constexpr const char* kCurrency = "1012";
inline constexpr const char* kTotalsGroup = "1000";
inline constexpr const char* kIncomeLabel = "1001";
inline constexpr const char* kExpenseLabel = "1002";
inline constexpr const char* kBalanceLabel = "1005";
inline constexpr const char* kIncome = "1003";
inline constexpr const char* kExpense = "1004";
inline constexpr const char* kBalance = "1006";
inline constexpr const char* kListGroup = "1008";
inline constexpr const char* kList = "1009";
inline constexpr const char* kAllPaidStates = "1067";
inline constexpr const char* kPaidOnly = "1068";
inline constexpr const char* kUnpaidOnly = "1069";
inline constexpr const char* kNoFilter = "1022";
inline constexpr const char* kSaveFilter = "1025";
inline constexpr const char* kLoadFilter = "1024";
}  // namespace view_ids

// The filter panel as it reads now (UTF-8), for the printed report.
struct ShownPanel {
  std::string typeText;
  DateTime dateFrom;
  DateTime dateTo;
  std::string currencyText;
  std::string incomeText;
  std::string expenseText;
  std::string balanceText;
};

// One marked row of the operation list: the record it shows and that record's operation.
struct MarkedRow {
  int row = 0;
  int32_t id = 0;
  int32_t masterOpId = 0;
};

class CTaliroView final : public QWidget {
  Q_OBJECT
 public:
  // typedSortClicks: the header-click state every typed list of the program shares.
  CTaliroView(CTaliroDoc& doc, SettingsStore& store, Prompter& prompter, const Clock& clock,
              SortClickState& typedSortClicks, QWidget* parent = nullptr);
  ~CTaliroView() override;

  // After every New and Open, and at start-up.
  void OnInitialUpdate();
  // Applies the filter state to the document and shows the rows and the totals. When only a
  // few records changed since the last refresh, the rows listed follow those instead.
  void RefreshList();
  void RebuildCategoryTree();
  // The mark-paid command on these rows of the list: they read "да" and keep their place and
  // last-modification text until the next refresh, which this change does not start.
  std::vector<int> MarkRowsPaid(const std::vector<int>& rows);

  // --- commands (the menu's ids in brackets)
  void OnRefresh();                     // 32787
  void OnResetFilter();                 // 32813 and the panel button
  void OnShowToday();                   // 32817
  void OnChooseCategory();              // 32807
  void OnToggleIncludeSubcategories();  // 32800
  bool IsIncludeSubcategoriesChecked() const;
  // "Показвай сумите в евро": flips the setting and shows the list again in the other unit.
  void OnToggleShowInEuro();
  bool IsShowInEuroChecked() const;
  // column: 0..9 in the order of the settings' Column (the commands 32834..32843).
  void OnToggleColumn(int column);
  void OnShowAllColumns();  // 32844
  bool IsColumnShown(int column) const;
  // The width of a list column (OpColumn) while shown: its width in the column table, grown
  // in proportion when the list's font needs more room than that table was made for.
  int DefaultColumnWidth(int column) const;

  // --- what later commands work on
  std::optional<int32_t> MarkedCategoryId() const;
  // In list order.
  std::vector<MarkedRow> MarkedRows() const;
  ShownPanel Panel() const;
  FilterState& State() { return state_; }
  const FilterState& State() const { return state_; }
  CSortableList& List() { return *list_; }
  OperationListModel& ListModel() { return *model_; }

  // --- the search and the amount filter narrow or mark the rows on display until a refresh
  int RowCount() const;
  // The last query and case choice, kept for the program run.
  SearchMemory& LastSearch() { return lastSearch_; }
  // Keeps the rows whose flag is set, in one pass; the rows that stay keep their marks.
  void KeepRows(const std::vector<bool>& keep);
  // Exactly the rows whose flag is set become marked.
  void MarkRows(const std::vector<bool>& marks);
  void ShowTotals(const TotalsTexts& totals);

  // Runs once, at the first initial update (opening the last file used).
  void SetAutoOpenHook(std::function<void()> hook) { autoOpenHook_ = std::move(hook); }
  // The menu a right click opens (the frame's Edit menu); none until one is set. The view has
  // no actions of its own: its commands, their shortcuts and update rules are the router's.
  void SetContextMenu(QMenu* menu);
  // A filter loaded from a file: the chosen list emptied and refilled in the file's order, the
  // include-subcategories choice applied as its check box would, the list refreshed.
  void ApplyStoredFilter(const StoredFilter& filter);
  StoredFilter CurrentStoredFilter() const;
  // The two filter-file buttons stay disabled until they have something to run.
  void SetFilterFileCommands(std::function<void()> save, std::function<void()> load);

 signals:
  // The marking of the operation list or the category tree changed, or the list was refilled.
  void SelectionChanged();
  // A double-click in the operation list (the edit command).
  void EditRequested();
  // A double-click on the category tree while new operations are added that way.
  void AddInCategoryRequested();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectControls();
  void ApplyColumnWidths();
  void WritePanel();
  void FillCurrencyCombo();
  void FillChosenList();
  void UpdateChosenButtons();
  void ShowTotals(const FilterResult& result);
  // The refresh as an update of the rows listed, when only single records changed since the
  // last one; false (nothing touched) when it cannot tell the list a full refresh would give.
  bool UpdateList();
  // What the document told: the list, the totals and the tree follow it.
  void FollowDocument(const DocumentChange& change);
  // Only categories or currencies changed and the rows listed stay as they are: the texts
  // are shown again, and later record changes are followed from here. False when the rows
  // may change.
  bool FollowCatalogue(const DocumentChange& change);
  void MarkLastRow();
  void RemoveFirstMarkedChosen();

  void OnDateFromChanged();
  void OnDateToChanged();
  void OnTypeChanged(int index);
  void OnCurrencyChanged(int index);
  void OnCurrencyPopupHidden();
  void OnPaidChanged(int choice, bool checked);
  void OnIncludeSubcategoriesClicked(bool checked);
  void OnTreeDoubleClicked();
  void OnClearChosen();
  void OnSaveFilterClicked();
  void OnLoadFilterClicked();

  CTaliroDoc& doc_;
  Settings settings_;
  Prompter& prompter_;
  const Clock& clock_;
  SortClickState& typedSortClicks_;
  FilterState state_;
  // What the last refresh listed, kept up by UpdateList.
  struct Listed {
    bool valid = false;
    uint64_t moment = 0;  // of the document's record changes
    FilterState state;
    bool includeSubcategories = false;
    bool euro = false;
    FilterResult totals;  // the exact sums and their texts; no rows
    uint64_t told = 0;    // the record changes told by then (ChangeJournal::Told)
    uint64_t places = 0;  // the document's places count then
  };
  Listed listed_;
  SearchMemory lastSearch_;
  // Names of chosen categories as the tree showed them, for ids the document has lost since.
  std::map<int32_t, std::string> chosenNames_;
  bool firstInitialUpdateDone_ = false;
  std::function<void()> autoOpenHook_;
  std::function<void()> saveFilter_;
  std::function<void()> loadFilter_;

  CDatePicker* dateFrom_ = nullptr;
  CDatePicker* dateTo_ = nullptr;
  QComboBox* typeCombo_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QTreeWidget* chosenList_ = nullptr;
  QCheckBox* includeSubBox_ = nullptr;
  QPushButton* removeButton_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  CCurrencyCombo* currencyCombo_ = nullptr;
  QLabel* incomeText_ = nullptr;
  QLabel* expenseText_ = nullptr;
  QLabel* balanceText_ = nullptr;
  CSortableList* list_ = nullptr;
  OperationListModel* model_ = nullptr;
  RowHeader* rowHeader_ = nullptr;
  QButtonGroup* paidGroup_ = nullptr;
  QPushButton* saveFilterButton_ = nullptr;
  QPushButton* loadFilterButton_ = nullptr;
  QPushButton* resetButton_ = nullptr;

  QMenu* contextMenu_ = nullptr;
  // While the view marks rows paid itself: that change is on display already.
  bool markingPaid_ = false;
  // Last: gone first, before anything a change would touch.
  DocumentSubscription following_;
};

}  // namespace taliro
