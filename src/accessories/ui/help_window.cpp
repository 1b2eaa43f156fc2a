/*
 * Shows the program's help pages in a window and opens the page that belongs to a topic. ShowTopic
 * turns a topic into a page name and hands it to ShowPage, which sets the browser's source; the
 * browser then fetches the page through loadResource. The sourceChanged signal that follows
 * reaches OnSourceChanged, which moves the contents list to that page. A click in the list also
 * goes through ShowPage, so the list and the browser stay in step.
 */
#include "accessories/ui/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "accessories/core/help_topics.h"
#include "storage/file_kinds.h"
#include "widgets/dialog_kit.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// A help page or picture is a few hundred kilobytes at most.
constexpr uint64_t kHelpFileLimit = uint64_t{16} << 20;

// The pages are files the program finds by itself: each is read through the gate, as an
// ordinary file only, so a pipe or a device at a page's name is refused at once.
class GatedBrowser final : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // A relative name is resolved against the page shown: with /help/a.html open, img/b.png is read
  // from /help/img/b.png. A failed read gives an invalid QVariant, which the browser takes as
  // nothing loaded.
  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const WholeFileRead read =
        ReadWholeFile(std::string(QFile::encodeName(url.toLocalFile()).constData()), kHelpFileLimit,
                      PipeUse::Refuse);
    if (read.status != WholeFileRead::Status::Ok) return {};
    // This constructor copies the bytes, so the result does not point into read, which ends with
    // the function.
    return QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
  }
};

}  // namespace

CHelpWindow::CHelpWindow(const QString& folder) : folder_(folder) {
  setObjectName(QString::fromLatin1(help_window_ids::kWindow));
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Taliro - помощна информация"));

  back_ = new QToolButton(this);
  back_->setObjectName(QString::fromLatin1(help_window_ids::kBack));
  back_->setText(QCoreApplication::translate("HelpWindow", "◀ Назад"));
  back_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  forward_ = new QToolButton(this);
  forward_->setObjectName(QString::fromLatin1(help_window_ids::kForward));
  forward_->setText(QCoreApplication::translate("HelpWindow", "Напред ▶"));
  auto* home = new QToolButton(this);
  home->setObjectName(QString::fromLatin1(help_window_ids::kHome));
  home->setText(QCoreApplication::translate("HelpWindow", "Съдържание"));

  contents_ = new QListWidget(this);
  contents_->setObjectName(QString::fromLatin1(help_window_ids::kContents));
  contents_->setAccessibleName(home->text());
  for (const HelpContentsEntry& entry : HelpContents()) {
    auto* item = new QListWidgetItem(QStringFromUtf8(entry.title), contents_);
    // The page name ties the list to the browser: OnContentsClicked opens it and OnSourceChanged
    // looks it up.
    item->setData(Qt::UserRole, QString::fromLatin1(entry.page));
  }
  browser_ = new GatedBrowser(this);
  browser_->setObjectName(QString::fromLatin1(help_window_ids::kBrowser));
  browser_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Помощна информация"));
  browser_->setOpenExternalLinks(true);
  browser_->setSearchPaths({folder_});

  auto* splitter = new QSplitter(this);
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  // Wide enough for the longest title, so that no topic is cut off at the start.
  const int contentsWidth =
      std::max(280, contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() + 8);
  splitter->setSizes({contentsWidth, 580});

  auto* bar = new QHBoxLayout;
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(home);
  bar->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(splitter, 1);
  // With titles that fit into 280 pixels the size asked for is 860 x 600.
  resize(FitToScreen(*this, QSize(contentsWidth + 580, 600)));

  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(home, &QToolButton::clicked, this,
          [this] { ShowPage(QString::fromLatin1(kHelpIndexPage)); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &CHelpWindow::OnSourceChanged);
  // itemClicked is raised by the mouse and not by setCurrentRow, so the row chosen in
  // OnSourceChanged does not load the page a second time.
  connect(contents_, &QListWidget::itemClicked, this, &CHelpWindow::OnContentsClicked);
  // The history starts empty while a tool button starts enabled; after this the two availability
  // signals keep the buttons right.
  back_->setEnabled(false);
  forward_->setEnabled(false);
}

void CHelpWindow::ShowPage(const QString& page) {
  browser_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(page)));
}

void CHelpWindow::OnContentsClicked() {
  if (const QListWidgetItem* item = contents_->currentItem())
    ShowPage(item->data(Qt::UserRole).toString());
}

// Pages are matched by file name alone. QUrl::path() leaves the fragment out, so /help/a.html#part
// still finds the entry whose page is a.html.
void CHelpWindow::OnSourceChanged(const QUrl& source) {
  // The contents follow the page, also after a link or Back. The page comes from the signal:
  // while a new page is announced, the browser's own source() still names the one before.
  const QString page = QFileInfo(source.path()).fileName();
  const QSignalBlocker quiet(contents_);
  for (int i = 0; i < contents_->count(); ++i) {
    if (contents_->item(i)->data(Qt::UserRole).toString() == page) {
      contents_->setCurrentRow(i);
      return;
    }
  }
  // A page that is not in the contents leaves no row current, instead of the row of the page
  // before.
  contents_->setCurrentItem(nullptr);
}

QtHelpTopics::QtHelpTopics(QString folder) : folder_(std::move(folder)) {}
QtHelpTopics::~QtHelpTopics() = default;

void QtHelpTopics::ShowTopic(const std::string& topic) {
  if (failed_) return;
  if (!QFileInfo(folder_).isDir()) {
    failed_ = true;
    return;
  }
  const auto page = HelpPageForTopic(topic);
  if (!page) return;
  const QString name = QStringFromUtf8(*page);
  // Tested before the window is made or touched, so a missing page neither opens an empty window
  // nor replaces the page being read. Unlike a missing folder it is not remembered: the next call
  // looks again.
  if (!QFileInfo::exists(QDir(folder_).filePath(name))) return;
  // Closing the window only hides it, as it does not delete itself on close; the next topic finds
  // it here with its history.
  if (!window_) window_ = std::make_unique<CHelpWindow>(folder_);
  window_->ShowPage(name);
  // show() alone would leave a minimized window minimized.
  if (window_->isMinimized()) window_->showNormal();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace taliro
