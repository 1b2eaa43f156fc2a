#pragma once
// The interface speaks Bulgarian also where Qt draws it: the standard buttons and file
// dialogs through Qt's own translation, month and day names through a Bulgarian QLocale.
// Numbers stay as the program formats them: C's LC_NUMERIC is set back to "C".

#include <QLocale>
#include <memory>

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

}  // namespace taliro
