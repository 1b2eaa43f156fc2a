/*
 * Checks the parts of the update check that need no network: reading a version from the server's
 * text, deciding which addresses may be opened, and wording the download question. Each is called
 * directly with literal input.
 */
#include "accessories/core/update_check.h"

#include <gtest/gtest.h>

namespace taliro {
namespace {

TEST(UpdateCheck, LeadingVersion) {
  // Reading stops at the first character that does not fit, so "1e3" and "1,6" both give 1. The
  // byte order mark is a literal of its own because its last escape would otherwise take the 1 of
  // "1.7" as another hex digit.
  const struct {
    const char* text;
    double want;
  } rows[] = {
      {"1.6", 1.6},
      {"1.501\n", 1.501},
      {"  2.0 beta", 2.0},
      {"\xEF\xBB\xBF"
       "1.7",
       1.7},
      {"abc", 0.0},
      {"", 0.0},
      {"-1", -1.0},
      {"1e3", 1.0},
      {".5", 0.5},
      {"1,6", 1.0},
  };
  for (const auto& r : rows) EXPECT_DOUBLE_EQ(LeadingVersion(r.text), r.want) << r.text;
  EXPECT_EQ(FirstLine("1.6\r\nrest"), "1.6");
  EXPECT_EQ(FirstLine("only"), "only");
}

TEST(UpdateCheck, OnlyWebAddressesAreOpened) {
  // An address needs http or https, a host that is not empty, and no space.
  const struct {
    const char* address;
    bool want;
  } rows[] = {
      {"https://www.taliro.example/taliro-1.6.tar.gz", true},
      {"http://127.0.0.1:8080/x", true},
      {"ftp://www.taliro.example/x", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://a b", false},
      {"www.taliro.example", false},
  };
  for (const auto& r : rows) EXPECT_EQ(IsWebAddress(r.address), r.want) << r.address;
}

TEST(UpdateCheck, TheDownloadQuestionShowsBothVersionsWithThreeDecimals) {
  const Message m = DownloadQuestion(1.6, kOwnVersion, "https://x/y");
  EXPECT_EQ(m.text,
            "Най-новата версия на продукта Taliro е 1.600, а копието, с което работите е 1.501.\n"
            "Желаете ли да изтеглите новата версия на програмата сега?\n\nURL на файла е: "
            "https://x/y");
  EXPECT_EQ(m.caption, "Download?");
  EXPECT_EQ(m.buttons, MsgButtons::YesNo);
  EXPECT_EQ(m.icon, MsgIcon::Question);
  // Written out with three decimals, 1e300 has over 300 digits; the second version must still
  // follow it uncut.
  EXPECT_NE(DownloadQuestion(1e300, 1.501, "").text.find("1.501"), std::string::npos);
}

}  // namespace
}  // namespace taliro
