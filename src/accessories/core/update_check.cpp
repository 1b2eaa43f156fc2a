/*
 * Builds the messages of the update check and interprets the text it works on. FirstLine cuts a
 * text at its first line end, LeadingVersion turns the start of a text into a number, and
 * IsWebAddress decides by form alone whether a string is a web address. The functions keep no
 * state and open no connection, so they can be called in any order.
 */
#include "accessories/core/update_check.h"
#include "model/translate.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace taliro {

Message UpdateConnectionQuestion() {
  return {Tr("UpdateCheck", "Тази операция изисква връзка с интернет. Желаете ли да продължите?"),
          Tr("UpdateCheck", "Връзка с интернет"), MsgButtons::YesNo, MsgIcon::Question};
}

Message NewestVersionMessage() {
  return {Tr("UpdateCheck", "Вие работите с най-новата версия на продукта."), "", MsgButtons::Ok,
          MsgIcon::None};
}

Message DownloadQuestion(double remote, double own, const std::string& address) {
  // "%.3f" of a double can take over 300 characters.
  const auto fixed3 = [](double value) {
    char text[512];
    std::snprintf(text, sizeof text, "%.3f", value);
    return std::string(text);
  };
  return {
      Tr("UpdateCheck", "Най-новата версия на продукта Taliro е ") + fixed3(remote) +
          Tr("UpdateCheck", ", а копието, с което работите е ") + fixed3(own) +
          Tr("UpdateCheck",
             ".\nЖелаете ли да изтеглите новата версия на програмата сега?\n\nURL на файла е: ") +
          address,
      "Download?", MsgButtons::YesNo, MsgIcon::Question};
}

Message FetchFailedMessage(FetchFailure failure) {
  return {failure == FetchFailure::TimedOut
              ? Tr("UpdateCheck",
                   "Сайтът на програмата не отговори навреме. Проверете връзката с интернет и "
                   "опитайте отново по-късно.")
              : Tr("UpdateCheck",
                   "Сведенията за новата версия не могат да бъдат получени от сайта на програмата. "
                   "Проверете връзката с интернет и опитайте отново по-късно."),
          Tr("UpdateCheck", "Връзка с интернет"), MsgButtons::Ok, MsgIcon::Exclamation};
}

Message NotAWebAddressMessage(const std::string& address) {
  return {Tr("UpdateCheck", "Адресът на новата версия не е уеб адрес и няма да бъде отворен:\n") +
              address,
          "Download?", MsgButtons::Ok, MsgIcon::Exclamation};
}

std::string FirstLine(std::string_view text) {
  // Without a line end the search gives npos, and substr then takes the whole text.
  const size_t end = text.find_first_of("\r\n");
  return std::string(text.substr(0, end));
}

double LeadingVersion(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // A byte-order mark before the number is the editor's, not the number's.
  if (text.substr(i, 3) == "\xEF\xBB\xBF") i += 3;
  // std::from_chars does not accept a leading plus sign, so it is skipped here.
  if (i < text.size() && text[i] == '+') ++i;
  double value = 0.0;
  // The decimal separator is a point whatever the locale, and text after the number is ignored:
  // "2.150 beta" gives 2.15. The fixed format takes no exponent, so "1.5e3" gives 1.5.
  const auto r =
      std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::fixed);
  // std::from_chars also reads "inf" and "nan"; they count as no number.
  if (r.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

bool IsWebAddress(std::string_view address) {
  size_t start = 0;
  if (address.size() > 7 &&
      (address.substr(0, 7) == "http://" || address.substr(0, 7) == "HTTP://"))
    start = 7;
  else if (address.size() > 8 &&
           (address.substr(0, 8) == "https://" || address.substr(0, 8) == "HTTPS://"))
    start = 8;
  else
    return false;
  // Blanks and control characters are refused anywhere in the address. The cast keeps bytes from
  // 0x80 up from comparing as negative.
  for (char c : address)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return address[start] != '/';
}

}  // namespace taliro
