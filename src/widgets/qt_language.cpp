/*
 * Keeps Qt's translations, the default QLocale and C's number format in one language while an
 * object lives. InterfaceLanguage tries the program's English translation for "en"; when a step of
 * that fails it falls through to a BulgarianInterface, so just one of program_ and bulgarian_ is
 * set. The destructors take out the translator and give back the earlier default locale, but leave
 * LC_NUMERIC at "C". The QCoreApplication must exist first, since translators are installed into
 * it.
 */
#include "widgets/qt_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

#include "model/translate.h"
#include "storage/file_kinds.h"

namespace taliro {
namespace {

std::string QtTranslated(const char* scope, const char* text) {
  return QCoreApplication::translate(scope, text).toStdString();
}

}  // namespace

BulgarianInterface::BulgarianInterface() {
  auto translator = std::make_unique<QTranslator>();
  // Kept only when loading and installing both succeed; otherwise Translated() is false, yet the
  // Bulgarian locale below is still set.
  if (translator->load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator.get()))
    translator_ = std::move(translator);
  // previous_ was default-constructed before this body ran, so it already holds the default locale
  // to give back.
  QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
  // "%.2f" and strtod must keep the decimal point whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");
}

BulgarianInterface::~BulgarianInterface() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  QLocale::setDefault(previous_);
}

QString TranslationsDir(const QString& dataDir) {
  return QDir(dataDir).filePath(QStringLiteral("translations"));
}

InterfaceLanguage::InterfaceLanguage(const std::string& language, const QString& dataDir) {
  if (language == "en") {
    // A file the program finds by itself: read through the gate, an ordinary file only.
    constexpr uint64_t kTranslationLimit = uint64_t{16} << 20;
    const QString path = QDir(TranslationsDir(dataDir)).filePath(QStringLiteral("taliro_en.qm"));
    WholeFileRead read =
        ReadWholeFile(QFile::encodeName(path).toStdString(), kTranslationLimit, PipeUse::Refuse);
    if (read.status == WholeFileRead::Status::Ok) programBytes_ = std::move(read.bytes);
    auto program = std::make_unique<QTranslator>();
    // This load() does not copy the bytes: programBytes_ must stay unchanged while program_ lives,
    // and being declared first it is destroyed after it. A failed read leaves it empty and ends in
    // the fallback.
    if (!programBytes_.empty() &&
        program->load(reinterpret_cast<const uchar*>(programBytes_.data()),
                      static_cast<int>(programBytes_.size())) &&
        QCoreApplication::installTranslator(program.get())) {
      program_ = std::move(program);
      SetTextTranslator(&QtTranslated);
      QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
      std::setlocale(LC_NUMERIC, "C");
      return;
    }
  }
  bulgarian_ = std::make_unique<BulgarianInterface>();
}

InterfaceLanguage::~InterfaceLanguage() {
  if (program_) {
    SetTextTranslator(nullptr);
    QCoreApplication::removeTranslator(program_.get());
    QLocale::setDefault(previous_);
  }
}

}  // namespace taliro
