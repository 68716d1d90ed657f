#include "car/catalogue/enums.h"

#include <algorithm>
#include <cctype>

namespace car {

const char* UnLockTypeName(UnLockType t) {
  switch (t) {
    case UnLockType::Coin:
      return "Coin";
    case UnLockType::Ads:
      return "Ads";
    case UnLockType::Money:
      return "Money";
  }
  return "Coin";
}

const char* ModeTypeName(ModeType m) {
  switch (m) {
    case ModeType::One:
      return "One";
    case ModeType::Two:
      return "Two";
    case ModeType::Timer:
      return "Timer";
    case ModeType::No:
      return "No";
  }
  return "One";
}

std::optional<ModeType> ParseModeType(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (ModeType m : {ModeType::One, ModeType::Two, ModeType::Timer, ModeType::No}) {
    std::string name = ModeTypeName(m);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == lower) return m;
  }
  return std::nullopt;
}

std::string PlaySceneName(int mapId) {
  return SceneNames::PlayPrefix + std::to_string(mapId);
}

}  // namespace car
