#include "model/file_dialog_text.h"

#include <gtest/gtest.h>

namespace taliro {
namespace {

TEST(FileDialogText, FiltersTakeTheFormTheDialogReads) {
  struct Case {
    const char* bar;
    const char* qt;
  } cases[] = {
      {"Файлове на Taliro (*.tlr)|*.tlr|Всички файлове (*.*)|*.*||",
       "Файлове на Taliro (*.tlr);;Всички файлове (*.*)"},
      {"Филтри|*.tfl||", "Филтри (*.tfl)"},
      // The dialog filters by the name's "(...)", so it must hold the true patterns.
      {"Документи (*.tlr)|*.tlr;*.bak||", "Документи (*.tlr *.bak)"},
      {"Документи|*.tlr; *.bak|", "Документи (*.tlr *.bak)"},
      {"Без край|*.txt", "Без край (*.txt)"},
      {"", ""},
      {"||", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToQtFileFilter(c.bar), c.qt) << c.bar;
}

TEST(FileDialogText, DefaultExtensionOnlyForANameWithoutOne) {
  struct Case {
    const char* path;
    const char* ext;
    const char* result;
  } cases[] = {
      {"/d/home", "tlr", "/d/home.tlr"},
      {"/d/home.tlr", "tlr", "/d/home.tlr"},
      {"/d/home.txt", "tlr", "/d/home.txt"},
      {"/d.x/home", "tlr", "/d.x/home.tlr"},  // a dot in a folder name is no extension
      {"/d/home", "", "/d/home"},
      {"home", "tlr", "home.tlr"},
      {"/d/", "tlr", "/d/"},
  };
  for (const Case& c : cases) EXPECT_EQ(AppendDefaultExtension(c.path, c.ext), c.result) << c.path;
}

}  // namespace
}  // namespace taliro
