// The English translation: whole, in step with the sources, and taken by the program only when
// asked for.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_strings.h"
#include "editors/ui/category_editor_dlg.h"
#include "editors/ui/operation_dlg.h"
#include "model/records.h"
#include "model/translate.h"
#include "support/document_builder.h"
#include "support/temp_dir.h"
#include "support/ui/app_fixture.h"
#include "widgets/qt_language.h"

namespace taliro {
namespace {

// One message entry of a .ts file. The file gives the context name once for a whole group, so it
// is copied into each entry here and an entry can be judged by itself.
struct TsMessage {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "obsolete", "vanished" or empty
};

// Walks the XML once, front to back. A context's name comes before its messages, so the last name
// seen is carried into each message that follows, and an entry is stored when its translation
// element is reached. Problems are reported as test failures, and whatever was read up to then is
// still returned.
std::vector<TsMessage> ReadTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<TsMessage> messages;
  QXmlStreamReader xml(&file);
  QString context;
  TsMessage current;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      // Starting from a blank entry keeps a message without a source from inheriting the previous
      // one's.
      current = {context, {}, {}, {}};
    } else if (name == u"source") {
      current.source = xml.readElementText();
    } else if (name == u"translation") {
      // The attributes must be taken first: readElementText moves the reader on to the closing
      // tag, where they are no longer available.
      current.type = xml.attributes().value(QStringLiteral("type")).toString();
      current.translation = xml.readElementText();
      messages.push_back(current);
    }
  }
  // Malformed XML also makes atEnd() true, so the loop ends quietly and only this check tells a
  // broken file from a complete one.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// This is the file in the source tree itself, so tests may read it but must do any rewriting on a
// copy.
const QString kTsFile = QStringLiteral(TALIRO_SOURCE_DIR "/translations/taliro_en.ts");

// What must come through a translation unchanged: a menu text's shortcut after "\t" and the
// %n places.
QString Fixed(const QString& context, const QString& text) {
  // The result is a fingerprint that source and translation must share. In the context Menu,
  // "&Open %2 %1\tCtrl+O" gives "\tCtrl+O|%1,%2"; in another context the same text gives "|%1,%2".
  QString out;
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  // The tab itself is part of what is kept, so a translation that has the shortcut but lost the
  // tab before it also differs.
  if (tab >= 0 && context == QStringLiteral("Menu")) out += text.mid(tab);
  QStringList places;
  for (const auto& m : QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text))
    places << m.captured();
  // Sorting lets a translation put the places in another order. Repeats stay in the list, so using
  // %1 twice where the source has it once still counts as a difference.
  places.sort();
  return out + QLatin1Char('|') + places.join(QLatin1Char(','));
}

// Goes through the whole file with EXPECT checks, so one run lists every faulty text together with
// its context.
TEST(EnglishTranslation, EveryTextHasAFinishedTranslationKeepingItsShortcut) {
  const std::vector<TsMessage> messages = ReadTs(kTsFile);
  // An empty list would let the loop below pass without having checked anything.
  ASSERT_FALSE(messages.empty());
  for (const TsMessage& m : messages) {
    const std::string where = m.context.toStdString() + ": " + m.source.toStdString();
    // A finished translation carries no type attribute; an unfinished, obsolete or vanished one
    // names its state there.
    EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << " — " << where;
    EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
    EXPECT_EQ(Fixed(m.context, m.translation).toStdString(),
              Fixed(m.context, m.source).toStdString())
        << where;
  }
}

#ifdef TALIRO_LUPDATE
// Running lupdate over the sources again neither adds a text nor drops one.
TEST(EnglishTranslation, LupdateFindsEveryTextOfTheSourcesAlreadyThere) {
  // lupdate rewrites the file it is given, so it works on a copy in a temporary folder and the
  // source tree stays untouched.
  TempDir dir;
  const QString scratch = QString::fromStdString(dir.File("taliro_en.ts"));
  ASSERT_TRUE(QFile::copy(kTsFile, scratch));
  // The options arrive as one string and are split at single spaces, so no single option may
  // contain a space.
  QStringList args = QStringLiteral(TALIRO_LUPDATE_OPTIONS).split(QLatin1Char(' '));
  // An argument beginning with @ makes lupdate read the source paths from that list file instead
  // of the command line.
  args << QStringLiteral("@" TALIRO_LUPDATE_LIST) << QStringLiteral("-ts") << scratch;
  QProcess lupdate;
  lupdate.start(QStringLiteral(TALIRO_LUPDATE), args);
  // This is false both when the program could not be started and when it runs for more than a
  // minute; the exit code means something only after it has finished.
  ASSERT_TRUE(lupdate.waitForFinished(60000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  // A text is identified by context and source together, since the same words may stand in two
  // contexts. Translations and types are left out of the comparison, and the set folds repeated
  // entries into one.
  const auto keys = [](const std::vector<TsMessage>& messages) {
    std::set<std::pair<std::string, std::string>> out;
    for (const TsMessage& m : messages)
      out.emplace(m.context.toStdString(), m.source.toStdString());
    return out;
  };
  const auto now = keys(ReadTs(kTsFile));
  // The loop is there for its messages: it names each text found only in the rewritten copy. The
  // comparison after it also fails when a text is missing from the copy.
  for (const TsMessage& m : ReadTs(scratch)) {
    EXPECT_TRUE(now.count({m.context.toStdString(), m.source.toStdString()}))
        << "not in taliro_en.ts: " << m.context.toStdString() << ": " << m.source.toStdString();
  }
  EXPECT_EQ(keys(ReadTs(scratch)), now);
}
#endif

// Entries of the menu bar that open no menu are skipped. The titles keep their & marks, so a
// changed access key shows up as a difference too.
QStringList TopMenus(CMainFrame& frame) {
  QStringList titles;
  for (const QAction* action : frame.menuBar()->actions())
    if (action->menu()) titles << action->text();
  return titles;
}

class InterfaceLanguageTest : public AppTest {
 protected:
  static QString DataDir() { return QStringLiteral(TALIRO_DATA_DIR); }
};

TEST_F(InterfaceLanguageTest, EnglishTakesTheTranslationBulgarianAndAnythingElseDoNot) {
  struct Case {
    const char* language;
    QStringList menus;
    QString addOperation;
    std::string prompt;
  };
  // Shared by two cases: "bg", and "de", a language without a translation here, which must leave
  // the Bulgarian source texts in place.
  const QStringList bulgarian = {QStringLiteral("&Файл"), QStringLiteral("&Редакция"),
                                 QStringLiteral("&Изглед"), QStringLiteral("&Настройки"),
                                 QStringLiteral("&Помощ")};
  const Case cases[] = {
      {"en",
       {QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
        QStringLiteral("&Settings"), QStringLiteral("&Help")},
       QStringLiteral("Add a new &record ...\tF8"),
       "To add a new operation, do it here ..."},
      {"bg", bulgarian, QStringLiteral("Добави нов &запис ...\tF8"),
       "Ако желаете да добавите нова операция, направете го тук ..."},
      {"de", bulgarian, QStringLiteral("Добави нов &запис ...\tF8"),
       "Ако желаете да добавите нова операция, направете го тук ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Made before the program starts, so the frame is built with the language already chosen. It
    // lasts until the end of this pass, and the check after the loop relies on its effect ending
    // with it.
    const InterfaceLanguage language(c.language, DataDir());
    EXPECT_EQ(language.English(), std::string(c.language) == "en");
    // Each case needs a frame built anew under its own language, so no earlier program may still
    // be held.
    app_.reset();
    CTaliroApp* app = Start();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(TopMenus(app->Frame()), c.menus);
    // The text includes the part after the tab: the caption changes with the language while F8
    // stays the same.
    EXPECT_EQ(app->Frame().Action(cmd::kAddOperation)->text(), c.addOperation);
    // The core's texts follow as the frame's do.
    EXPECT_EQ(CommandPrompt(cmd::kAddOperation), c.prompt);
    // The program goes first, while the language object it was started under still exists.
    app_.reset();
  }
  // Without the translation nothing is translated any more.
  EXPECT_EQ(Translated("Menu", "&Файл"), "&Файл");
}

TEST_F(InterfaceLanguageTest, ChoosingALanguageKeepsItForTheNextStartAndSaysSo) {
  CTaliroApp* app = Start();
  ASSERT_NE(app, nullptr);
  QAction* bulgarian = app->Frame().Action(cmd::kLanguageBulgarian);
  QAction* english = app->Frame().Action(cmd::kLanguageEnglish);
  ASSERT_TRUE(bulgarian && english);
  // Brings the check marks up to date before they are read for the first time.
  app->Frame().UpdateCommands();
  EXPECT_TRUE(bulgarian->isChecked());
  EXPECT_FALSE(english->isChecked());
  ASSERT_NE(english->actionGroup(), nullptr);
  // In an exclusive group checking one language unchecks the other, as the checks after the first
  // Run expect.
  EXPECT_TRUE(english->actionGroup()->isExclusive());

  const char* const kNextStart =
      "Езикът на интерфейса ще бъде сменен при следващото стартиране на програмата.";
  // The expected message has to be registered before the command that shows it. Each real change
  // of language gets one such line; the repeated choice of English further down has none.
  prompter_.ExpectMessage(kNextStart, "", MsgButtons::Ok, MsgIcon::Information, MsgResult::Ok);
  Run(cmd::kLanguageEnglish);
  EXPECT_EQ(settings_.Language(), "en");
  EXPECT_TRUE(english->isChecked());
  EXPECT_FALSE(bulgarian->isChecked());
  // The interface itself stays as it started.
  EXPECT_EQ(TopMenus(app->Frame()).first(), QStringLiteral("&Файл"));
  // Choosing the language already chosen changes nothing and says nothing.
  Run(cmd::kLanguageEnglish);
  // The interface is still running in Bulgarian, yet the message is due again: what counts as a
  // change is the difference from the stored choice, not from the language on screen.
  prompter_.ExpectMessage(kNextStart, "", MsgButtons::Ok, MsgIcon::Information, MsgResult::Ok);
  Run(cmd::kLanguageBulgarian);
  EXPECT_EQ(settings_.Language(), "bg");
}

TEST(LanguageSetting, OnlyEnglishIsReadAsEnglish) {
  MemorySettingsStore store;
  Settings settings(store);
  // With nothing stored yet the answer is Bulgarian.
  EXPECT_EQ(settings.Language(), "bg");
  // The comparison is exact: "EN" is not taken for "en", and an unknown or empty value falls back
  // to "bg".
  for (const auto& [stored, read] : std::initializer_list<std::pair<const char*, const char*>>{
           {"en", "en"}, {"bg", "bg"}, {"EN", "bg"}, {"fr", "bg"}, {"", "bg"}}) {
    // Written straight into the store, past Settings, so odd values can get in. The same Settings
    // object must see each new value, so Language() may not remember an earlier answer.
    store.SetString(kSettingsSection, "Language", stored);
    EXPECT_EQ(settings.Language(), read) << stored;
  }
}

}  // namespace
}  // namespace taliro

namespace taliro {
namespace {

// Every text a window shows (captions, items, headers, cells, tooltips), with where it stands.
std::vector<std::string> CyrillicTexts(QWidget& window) {
  // Matches one Cyrillic letter anywhere, so a mostly English text with a single Bulgarian word in
  // it is still found.
  const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
  std::vector<std::string> found;
  const auto check = [&](const QWidget& w, const QString& what, const QString& text) {
    if (text.contains(cyrillic))
      found.push_back(w.metaObject()->className() + std::string(" \"") +
                      w.objectName().toStdString() + "\" " + what.toStdString() + ": " +
                      text.toStdString());
  };
  // findChildren goes down through all levels but leaves out the window itself, which is why it is
  // added afterwards.
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.push_back(&window);
  for (QWidget* w : widgets) {
    // Asks whether the widget would show if the window did, so hidden parts are skipped without
    // depending on the window really being on screen.
    if (!w->isVisibleTo(&window) && w != &window) continue;
    check(*w, QStringLiteral("tooltip"), w->toolTip());
    check(*w, QStringLiteral("title"), w->windowTitle());
    if (auto* l = qobject_cast<QLabel*>(w)) check(*w, QStringLiteral("text"), l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) check(*w, QStringLiteral("text"), b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) check(*w, QStringLiteral("title"), g->title());
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) check(*w, QStringLiteral("item"), c->itemText(i));
    // A view may have no model set, and then there is nothing to walk.
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
      const QAbstractItemModel& m = *v->model();
      for (int c = 0; c < m.columnCount(); ++c)
        check(*w, QStringLiteral("header"), m.headerData(c, Qt::Horizontal).toString());
      // At most 50 rows directly under the root are read, which keeps the walk short on long
      // lists.
      for (int r = 0; r < std::min(m.rowCount(), 50); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
          check(*w, QStringLiteral("cell"), m.index(r, c).data().toString());
    }
  }
  return found;
}

class EnglishWalkTest : public AppTest {};

// In English nothing the program itself says is Bulgarian; the document's own texts (here all
// Latin) are shown as stored.
TEST_F(EnglishWalkTest, TheMainWindowShowsNoBulgarian) {
  // Stays alive for the whole test body, so the editors made further down are built in English as
  // well.
  const InterfaceLanguage language("en", QStringLiteral(TALIRO_DATA_DIR));
  ASSERT_TRUE(language.English());
  DocumentBuilder builder;
  // A nested category, an unpaid mark and an amount in USD fill columns and fields that a plainer
  // document would leave empty, so their texts are walked too.
  builder.Currency("USD")
      .Category("Food")
      .Category("Meat", "Food")
      .Record(DateTime::FromCivil(2024, 3, 1), "salary", kIncome, "", 1200)
      .Record(DateTime::FromCivil(2024, 3, 5), "bread", kExpense, "Food", 2.5)
      .Unpaid()
      .Record(DateTime::FromCivil(2024, 3, 6), "steak", kExpense, "Meat", 10, "USD", 18);
  CTaliroApp* app = Start(WriteDocument("walk.tlr", builder.Build()));
  ASSERT_NE(app, nullptr);
  app->Frame().show();
  for (const std::string& text : CyrillicTexts(app->Frame())) ADD_FAILURE() << text;

  // The editors of that document: a record with its payment, and the category tree.
  CTaliroDoc& doc = app->Doc();
  // Kept as functions rather than finished windows, so each one is built only in its own turn,
  // under its own trace, and is gone before the next is made.
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
      {"operation editor",
       [&] {
         return std::make_unique<COperationDlg>(doc, prompter_, store_, dialogs_, 0, 2, 0, nullptr);
       }},
      {"category editor",
       [&] {
         return std::make_unique<CCategoryEditorDlg>(doc, prompter_, dialogs_, store_, nullptr);
       }},
  };
  for (const auto& [name, make] : windows) {
    SCOPED_TRACE(name);
    std::unique_ptr<QWidget> window = make();
    window->show();
    for (const std::string& text : CyrillicTexts(*window)) ADD_FAILURE() << text;
  }
}

}  // namespace
}  // namespace taliro
