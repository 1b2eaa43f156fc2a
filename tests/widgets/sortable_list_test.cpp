/*
 * Sorts small models through CSortableList's header clicks and reads the order back, then grabs a
 * shown list as an image and counts dark pixels to judge the sort mark and the margins. TextRows
 * supplies the cells through CellText and takes the new order through PermuteRows. Click state
 * runs through the tests: a repeated click on one column reverses the direction, so the order of
 * the clicks decides what each expectation means.
 */
#include "widgets/sortable_list.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "lists/sort_click_state.h"

#include <algorithm>
#include <optional>

namespace taliro {
namespace {

// Rows of plain texts, as the category editor and the currency desk will hold them.
class TextRows final : public SortableTableModel {
 public:
  explicit TextRows(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 2;
  }
  // The second column holds amounts, right-aligned as in the operation list.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Alignment(index.column()));
    if (role != Qt::DisplayRole) return {};
    // Shows the same text that CellText returns, so the screen and the sort keys agree.
    return QString::fromStdString(CellText(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Alignment(section));
    if (role == Qt::DisplayRole)
      return section == 0 ? QStringLiteral("name") : QStringLiteral("SUM");
    return {};
  }
  static Qt::Alignment Alignment(int column) {
    return (column == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
  std::string CellText(int row, int column) const override {
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
  }
  std::vector<std::string> Column(int column) const { return ColumnTexts(column); }

 protected:
  // order[i] is the old index of the row that moves to position i: {2, 0, 1} turns b, B, a into a,
  // b, B.
  void PermuteRows(const std::vector<size_t>& order) override {
    std::vector<std::vector<std::string>> sorted;
    for (const size_t i : order) sorted.push_back(rows_[i]);
    rows_ = std::move(sorted);
  }

 private:
  std::vector<std::vector<std::string>> rows_;
};

using Texts = std::vector<std::string>;

TEST(SortableList, TextModeSortsBytewiseWithItsOwnClickState) {
  TextRows rows({{"b", "2"}, {"B", "10"}, {"a", "9"}});
  CSortableList list;
  list.SetSortableModel(&rows);
  list.OnHeaderClicked(0);
  // By byte value: 'B' is 0x42, 'a' 0x61 and 'b' 0x62, so the capital comes first.
  EXPECT_EQ(rows.Column(0), (Texts{"B", "a", "b"}));
  list.OnHeaderClicked(0);
  EXPECT_EQ(rows.Column(0), (Texts{"b", "a", "B"}));
  EXPECT_FALSE(list.Ascending());
  // A different column starts ascending again, although the last click sorted descending.
  list.OnHeaderClicked(1);  // texts, so "10" before "2"
  EXPECT_EQ(rows.Column(1), (Texts{"10", "2", "9"}));

  // A range: only rows 1..2 move.
  ASSERT_EQ(rows.Column(0), (Texts{"B", "b", "a"}));
  // An end of -1 means through the last row. Row 0 keeps "B", while "b", "a" become "a", "b".
  EXPECT_TRUE(list.SortRows(0, true, 1, -1));
  EXPECT_EQ(rows.Column(0), (Texts{"B", "a", "b"}));
  // False when nothing can be sorted: here a range of one row, below a column the model does not
  // have.
  EXPECT_FALSE(list.SortRows(0, true, 2, 2));
  EXPECT_FALSE(list.SortRows(5, true, 0, -1));
}

TEST(SortableList, TypedListsShareOneClickState) {
  SortClickState shared;
  TextRows first({{"x", "10"}, {"y", "9"}});
  TextRows second({{"p", "1.5"}, {"q", "20"}});
  CSortableList a;
  CSortableList b;
  a.SetSortableModel(&first);
  b.SetSortableModel(&second);
  a.SetTypedMode({SortColumnType::Text, SortColumnType::WholeNumber}, shared);
  b.SetTypedMode({SortColumnType::Text, SortColumnType::Decimal}, shared);
  a.OnHeaderClicked(1);
  // Compared as numbers, 9 comes before 10; as texts it would be the other way round.
  EXPECT_EQ(first.Column(1), (Texts{"9", "10"}));
  // The same column clicked next in another list sorts it descending.
  b.OnHeaderClicked(1);
  EXPECT_EQ(second.Column(1), (Texts{"20", "1.5"}));
  // True although the last sort was descending, while the text-mode list above reads false after
  // its descending click. With a shared state, Ascending therefore does not tell the direction
  // just used.
  EXPECT_TRUE(a.Ascending());
  EXPECT_TRUE(b.Ascending());
}

// Pixels darker than the background: text and marks, not the grid or the section borders.
bool Ink(QRgb pixel) { return qGray(pixel) < 110; }

// The columns of an image area that hold ink, counted per row from the top.
std::vector<int> InkPerRow(const QImage& image, const QRect& area) {
  std::vector<int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    int n = 0;
    for (int x = area.left(); x <= area.right(); ++x) n += Ink(image.pixel(x, y)) ? 1 : 0;
    counts.push_back(n);
  }
  return counts;
}

// How many pixels lie between the rightmost ink in area and its right edge.
int RightGap(const QImage& image, const QRect& area) {
  // Walks in from the right, so the first ink found is the rightmost. Ink in the last pixel column
  // gives 0; an area without ink gives its full width.
  for (int x = area.right(); x >= area.left(); --x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (Ink(image.pixel(x, y))) return area.right() - x;
  return area.width();
}

// A shown list of 200 rows in a window tall enough for only a few of them. The columns take 230 of
// the 300 pixels, which leaves room for the vertical scroll bar beside them.
class ShownList : public testing::Test {
 protected:
  ShownList() {
    std::vector<std::vector<std::string>> texts;
    // Every number has four digits, so text order and number order agree and the rows start out
    // ascending in both columns.
    for (int i = 0; i < 200; ++i)
      texts.push_back({"row " + std::to_string(1000 + i), std::to_string(1000 + i) + ".00"});
    rows.emplace(std::move(texts));
    list.SetSortableModel(&*rows);
    list.SetTypedMode({SortColumnType::Text, SortColumnType::Decimal}, clicks);
    list.setColumnWidth(0, 120);
    list.setColumnWidth(1, 110);
    list.resize(300, 200);
    list.show();
    // EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
  }
  QImage Header() { return list.horizontalHeader()->grab().toImage(); }
  QRect Section(int column) {
    QHeaderView* h = list.horizontalHeader();
    return QRect(h->sectionViewportPosition(column), 0, h->sectionSize(column), h->height());
  }

  SortClickState clicks;
  std::optional<TextRows> rows;
  // Declared last and so destroyed first, while the model and the click state it was given still
  // exist.
  CSortableList list;
};

TEST_F(ShownList, TheSortMarkPointsUpForAscendingAndDownForDescending) {
  // Ascending has to come first: the second pass clicks the same column again and gets the
  // reverse.
  for (const bool ascending : {true, false}) {
    SCOPED_TRACE(ascending ? "ascending" : "descending");
    list.OnHeaderClicked(1);
    // Makes sure the rows really have the order the mark is about to be judged against.
    ASSERT_EQ(rows->CellText(0, 1) < rows->CellText(1, 1), ascending);
    // The mark sits at the section's right end, beside the text.
    QRect mark = Section(1);
    // QRect's right edge is inclusive, so this leaves a strip 17 pixels wide; the next line trims
    // the borders, whose lines could count as ink.
    mark.setLeft(mark.right() - 16);
    mark.adjust(0, 2, -2, -2);
    std::vector<int> widths = InkPerRow(Header(), mark);
    while (!widths.empty() && widths.front() == 0) widths.erase(widths.begin());
    while (!widths.empty() && widths.back() == 0) widths.pop_back();
    // A triangle needs a few rows before its first and last can be compared. Pointing up, it
    // widens downwards, for instance 1, 3, 5.
    ASSERT_GE(widths.size(), 3u) << "no sort mark drawn";
    if (ascending)
      EXPECT_LT(widths.front(), widths.back()) << "expected ▲";
    else
      EXPECT_GT(widths.front(), widths.back()) << "expected ▼";
  }
}

TEST_F(ShownList, RightAlignedTextsKeepClearOfTheColumnBorder) {
  QRect header = Section(1);
  header.adjust(0, 3, -1, -3);  // the border line itself is no text
  const int margin = list.style()->pixelMetric(QStyle::PM_HeaderMargin);
  // No header is clicked in this test: a sort mark would be the rightmost ink and hide the text's
  // own gap.
  EXPECT_GE(RightGap(Header(), header), margin + CSortableList::kTextPadding);
  QRect cell = list.visualRect(rows->index(0, 1));
  // Trims the cell's edges, where grid lines run.
  cell.adjust(0, 1, -1, -1);
  EXPECT_GE(RightGap(list.viewport()->grab().toImage(), cell), CSortableList::kTextPadding + 2);
}

TEST_F(ShownList, AfterAHeaderClickTheMarksStayAndTheCurrentRowIsInView) {
  QItemSelectionModel* marks = list.selectionModel();
  marks->select(rows->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Select without Clear keeps row 3 marked as well.
  marks->setCurrentIndex(rows->index(199, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
  list.ScrollToRow(199);
  list.OnHeaderClicked(1);  // ascending: nothing moves
  // Reversing 200 rows sends row i to 199 - i: the current row goes from 199 to 0 and the other
  // marked one from 3 to 196.
  list.OnHeaderClicked(1);  // descending: the last row comes first, the fourth near the end
  // Collects the marked rows by their text, since their numbers change with the sort, and sorts
  // the texts because selectedRows promises no order.
  auto marked = [&] {
    std::vector<std::string> texts;
    for (const QModelIndex& index : marks->selectedRows())
      texts.push_back(rows->CellText(index.row(), 0));
    std::sort(texts.begin(), texts.end());
    return texts;
  };
  EXPECT_EQ(marked(), (Texts{"row 1003", "row 1199"}));
  EXPECT_EQ(rows->CellText(list.currentIndex().row(), 0), "row 1199");
  EXPECT_EQ(list.currentIndex().row(), 0);
  // The view was scrolled to the bottom before the clicks, so row 0 is visible only if the list
  // scrolled after sorting.
  EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(list.currentIndex()).center()));
}

}  // namespace
}  // namespace taliro
