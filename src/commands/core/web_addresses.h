#pragma once
// The web addresses the program shows and opens. They belong to the build: a distributor sets
// its own with -DTALIRO_WEB_SITE="..." and the like.

#ifndef TALIRO_WEB_SITE
#define TALIRO_WEB_SITE "www.taliro.example"
#endif
#ifndef TALIRO_RECOMMENDED_SITE_1
#define TALIRO_RECOMMENDED_SITE_1 "www.bnb.bg"
#endif
#ifndef TALIRO_RECOMMENDED_SITE_2
#define TALIRO_RECOMMENDED_SITE_2 "www.nap.bg"
#endif
#ifndef TALIRO_RECOMMENDED_SITE_3
#define TALIRO_RECOMMENDED_SITE_3 "www.minfin.bg"
#endif

namespace taliro {

inline constexpr const char* kWebSiteAddress = TALIRO_WEB_SITE;
inline constexpr const char* kRecommendedSites[3] = {
    TALIRO_RECOMMENDED_SITE_1, TALIRO_RECOMMENDED_SITE_2, TALIRO_RECOMMENDED_SITE_3};

}  // namespace taliro
