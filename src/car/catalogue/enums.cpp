#include "car/catalogue/enums.h"

#include <algorithm>
#include <cctype>

#include "platform/i18n/translate.h"

namespace car {

namespace {

// Indexed by the enumerations' numbers.
constexpr const char* kModeTypeNames[] = {"One", "Two", "Timer", "No"};
constexpr const char* kModeTitles[] = {
    // TRANSLATORS: a race mode: all the traffic drives the player's way
    platform::TrNoop("ONE WAY"),
    // TRANSLATORS: a race mode: traffic in both directions
    platform::TrNoop("TWO WAY"),
    // TRANSLATORS: a race mode: a timer runs down, passing cars adds time
    platform::TrNoop("AGAINST TIME"),
    // TRANSLATORS: a race mode: a crash does not end the drive
    platform::TrNoop("FREE RIDE")};
// A free ride scores on the HUD like any race, but a crash does not end it and
// no best is kept: the hint says what the player will see.
constexpr const char* kModeHints[] = {
    platform::TrNoop("Traffic with you"), platform::TrNoop("Traffic both ways"),
    platform::TrNoop("Beat the clock"), platform::TrNoop("Crashes don't stop you")};

// std::tolower is undefined for negative values, hence the unsigned char parameter.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

template <std::size_t N>
const char* NameAt(const char* const (&names)[N], int index) {
  // An index outside the table falls back to the first name and never to null: mode 7 reads as
  // "One".
  return index >= 0 && index < static_cast<int>(N) ? names[index] : names[0];
}

}  // namespace

const char* ModeTypeName(ModeType m) {
  return NameAt(kModeTypeNames, static_cast<int>(m));
}

const char* ModeTitle(ModeType m) {
  return NameAt(kModeTitles, static_cast<int>(m));
}

const char* ModeHint(ModeType m) {
  return NameAt(kModeHints, static_cast<int>(m));
}

std::optional<ModeType> ParseModeType(const std::string& text) {
  const std::string wanted = Lower(text);
  // The bound equals the length of kModeTypeNames and must grow with it.
  for (int i = 0; i < 4; ++i)
    if (Lower(kModeTypeNames[i]) == wanted) return static_cast<ModeType>(i);
  return std::nullopt;
}

std::string PlaySceneName(int mapId) {
  return SceneNames::PlayPrefix + std::to_string(mapId);
}

}  // namespace car
