#pragma once
// The web addresses the program shows and opens. They belong to the build: a distributor sets
// its own with -DTALIRO_WEB_SITE="https://..." and the like. Each carries its scheme; the
// menus show them without it.

#ifndef TALIRO_WEB_SITE
#define TALIRO_WEB_SITE "https://www.taliro.example"
#endif
#ifndef TALIRO_RECOMMENDED_SITE_1
#define TALIRO_RECOMMENDED_SITE_1 "https://www.bnb.bg"
#endif
#ifndef TALIRO_RECOMMENDED_SITE_2
#define TALIRO_RECOMMENDED_SITE_2 "https://www.nap.bg"
#endif
#ifndef TALIRO_RECOMMENDED_SITE_3
#define TALIRO_RECOMMENDED_SITE_3 "https://www.minfin.bg"
#endif
// The update check's two text files: the newest version's number and its download address.
#ifndef TALIRO_UPDATE_VERSION_URL
#define TALIRO_UPDATE_VERSION_URL TALIRO_WEB_SITE "/ver.txt"
#endif
#ifndef TALIRO_UPDATE_ADDRESS_URL
#define TALIRO_UPDATE_ADDRESS_URL TALIRO_WEB_SITE "/url.txt"
#endif

namespace taliro {

// "https://www.bnb.bg" is shown as "www.bnb.bg".
constexpr const char* WithoutScheme(const char* address) {
  for (const char* p = address; *p; ++p)
    if (p[0] == ':' && p[1] == '/' && p[2] == '/') return p + 3;
  return address;
}

inline constexpr const char* kWebSiteAddress = TALIRO_WEB_SITE;
inline constexpr const char* kRecommendedSites[3] = {
    TALIRO_RECOMMENDED_SITE_1, TALIRO_RECOMMENDED_SITE_2, TALIRO_RECOMMENDED_SITE_3};
inline constexpr const char* kUpdateVersionAddress = TALIRO_UPDATE_VERSION_URL;
inline constexpr const char* kUpdateDownloadAddress = TALIRO_UPDATE_ADDRESS_URL;

}  // namespace taliro
