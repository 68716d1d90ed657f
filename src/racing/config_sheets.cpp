/*
 * Fetches a configuration sheet set from the resources by the name its type carries, casting it to
 * that type.
 */
#include "racing/config_sheets.h"

#include "platform/log/log.h"

namespace racing {

template <class Set>
std::shared_ptr<Set> LoadSheetSet() {
  auto loaded = platform::Resources::Load(Set::kResourceName);
  auto set = std::dynamic_pointer_cast<Set>(loaded);
  if (loaded && !set)
    platform::LogWarning(std::string(Set::kResourceName) + " is not a sheet set; ignored");
  return set;
}

// The template's body is visible only here, so each set type needs its instantiation here.
template std::shared_ptr<CarInfoConfigSheetSerializableSet> LoadSheetSet();
template std::shared_ptr<MapInfoConfigSheetSerializableSet> LoadSheetSet();

}  // namespace racing
