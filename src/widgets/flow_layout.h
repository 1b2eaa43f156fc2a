#pragma once
// Lays its items out in rows, left to right, starting a new row when the next item would
// not fit; the height follows from the width.

#include <QLayout>
#include <QList>

namespace taliro {

class FlowLayout final : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr, int spacing = 0);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

  // The number of rows the items take at the given width.
  int RowCount(int width) const;

 private:
  // Places the items inside rect (only when apply is set); returns the height used and the
  // number of rows.
  int Arrange(const QRect& rect, bool apply, int* rows = nullptr) const;

  QList<QLayoutItem*> items_;
};

}  // namespace taliro
