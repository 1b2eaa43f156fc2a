#include "widgets/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

namespace taliro {

BulgarianInterface::BulgarianInterface() {
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator.get()))
    translator_ = std::move(translator);
  QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
  // "%.2f" and strtod must keep the decimal point whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");
}

BulgarianInterface::~BulgarianInterface() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  QLocale::setDefault(previous_);
}

}  // namespace taliro
