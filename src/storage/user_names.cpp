/*
 * Looks a user id up in the system's user database and falls back to its decimal digits.
 */
#include "storage/user_names.h"

#include <pwd.h>

#include <vector>

namespace taliro {

std::string UserName(uid_t uid) {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  // A zero result with found still null means no such user.
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name && *found->pw_name)
    return found->pw_name;
  return std::to_string(uid);
}

}  // namespace taliro
