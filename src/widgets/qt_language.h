#pragma once
// The interface speaks Bulgarian also where Qt draws it: the standard buttons and file
// dialogs through Qt's own translation, month and day names through a Bulgarian QLocale.
// Numbers stay as the program formats them: C's LC_NUMERIC is set back to "C".

#include <QLocale>
#include <QString>
#include <memory>
#include <string>

class QTranslator;

namespace taliro {

class BulgarianInterface {
 public:
  // Installs the translation (when Qt's translation files are there) and the locale.
  BulgarianInterface();
  // Removes the translation and gives back the default locale it found.
  ~BulgarianInterface();
  BulgarianInterface(const BulgarianInterface&) = delete;
  BulgarianInterface& operator=(const BulgarianInterface&) = delete;

  // False when Qt's Bulgarian translation is not installed (qt6-translations-l10n).
  bool Translated() const { return translator_ != nullptr; }

 private:
  std::unique_ptr<QTranslator> translator_;
  QLocale previous_;
};

// The interface in the language the user chose: "en" takes the program's English translation
// (translations/taliro_en.qm in the data folder) and an English locale; anything else, or an
// English translation that cannot be read, keeps the Bulgarian interface above.
class InterfaceLanguage {
 public:
  InterfaceLanguage(const std::string& language, const QString& dataDir);
  ~InterfaceLanguage();
  InterfaceLanguage(const InterfaceLanguage&) = delete;
  InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

  bool English() const { return program_ != nullptr; }

 private:
  std::string programBytes_;  // the translation's file, which program_ reads from
  std::unique_ptr<QTranslator> program_;
  std::unique_ptr<BulgarianInterface> bulgarian_;
  QLocale previous_;
};

// The folder of a data folder's translations.
QString TranslationsDir(const QString& dataDir);

}  // namespace taliro
