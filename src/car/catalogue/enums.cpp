#include "car/catalogue/enums.h"

#include <algorithm>
#include <cctype>

namespace car {

namespace {

// Indexed by the enumerations' numbers.
constexpr const char* kModeTypeNames[] = {"One", "Two", "Timer", "No"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

template <std::size_t N>
const char* NameAt(const char* const (&names)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? names[index] : names[0];
}

}  // namespace

const char* ModeTypeName(ModeType m) {
  return NameAt(kModeTypeNames, static_cast<int>(m));
}

std::optional<ModeType> ParseModeType(const std::string& text) {
  const std::string wanted = Lower(text);
  for (int i = 0; i < 4; ++i)
    if (Lower(kModeTypeNames[i]) == wanted) return static_cast<ModeType>(i);
  return std::nullopt;
}

std::string PlaySceneName(int mapId) {
  return SceneNames::PlayPrefix + std::to_string(mapId);
}

}  // namespace car
