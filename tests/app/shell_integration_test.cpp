// The desktop entry and the file type installed with the program must name each other.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace taliro {
namespace {

// Reads the MIME definition and the desktop entry from the source tree and checks that they agree.
// The first test takes the type's name out of the XML and requires the same name in the entry's
// MimeType, so renaming it on one side alone fails. The second looks at the entry's print action
// as plain text.
QString Resource(const char* name) {
  return QStringLiteral(TALIRO_SOURCE_DIR "/resources/") + QString::fromLatin1(name);
}

TEST(ShellIntegration, DesktopEntryOpensTheDocumentType) {
  QFile mime(Resource("taliro-mime.xml"));
  ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&mime);
  QString type, glob, comment, bulgarian;
  // Start tags alone matter here; readElementText moves the reader on to the matching end tag.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    if (xml.name() == QLatin1String("mime-type"))
      type = attributes.value(QStringLiteral("type")).toString();
    else if (xml.name() == QLatin1String("glob"))
      glob = attributes.value(QStringLiteral("pattern")).toString();
    else if (xml.name() == QLatin1String("comment") &&
             !attributes.hasAttribute(QStringLiteral("xml:lang")))
      comment = xml.readElementText();
    else if (xml.name() == QLatin1String("comment") &&
             attributes.value(QStringLiteral("xml:lang")) == QLatin1String("bg"))
      bulgarian = xml.readElementText();
  }
  // atEnd is also true after a parse error, so a broken file leaves the loop quietly and is caught
  // here.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(glob, QStringLiteral("*.tlr"));
  // English by default, as desktops expect; Bulgarian as its translation.
  EXPECT_EQ(comment, QStringLiteral("Taliro document"));
  EXPECT_EQ(bulgarian, QString::fromUtf8("Документ на Taliro"));

  QFile desktop(Resource("taliro.desktop"));
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString entry = QString::fromUtf8(desktop.readAll());
  EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
  // Gives the text after "key=" on the first line that matches, or an empty string when the key is
  // absent. Exec also occurs in the print action, so the main group's line has to come first.
  const auto value = [&](const char* key) {
    const QRegularExpression line(
        QStringLiteral("^") + QString::fromLatin1(key) + QStringLiteral("=(.*)$"),
        QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
  };
  // The value is a list closed by a semicolon; a second type in it would fail this comparison too.
  EXPECT_EQ(value("MimeType"), type + QLatin1Char(';'));
  // %f: one local file per start, which the running program then takes over.
  EXPECT_EQ(value("Exec"), QStringLiteral("taliro %f"));
  EXPECT_EQ(value("Icon"), QStringLiteral("taliro"));
  EXPECT_EQ(value("StartupNotify"), QStringLiteral("true"));
  EXPECT_TRUE(QFile::exists(Resource("icons/taliro.svg")));
}

// The shell's print verb: the report on the default printer, no window.
TEST(ShellIntegration, DesktopEntryPrintsTheReport) {
  QFile desktop(Resource("taliro.desktop"));
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString entry = QString::fromUtf8(desktop.readAll());
  EXPECT_TRUE(entry.contains(QStringLiteral("\nActions=print;\n")));
  const qsizetype action = entry.indexOf(QStringLiteral("\n[Desktop Action print]\n"));
  // With -1 the mid below would return the whole entry, and an Exec line outside the action could
  // satisfy the check.
  ASSERT_GE(action, 0);
  EXPECT_TRUE(entry.mid(action).contains(QStringLiteral("\nExec=taliro --print %f\n")));
}

}  // namespace
}  // namespace taliro
