/*
 * Two fixed lists of translation keys, and the step that turns such a list into a dropdown's
 * options. The lists hold untranslated keys; each ShowChoices call translates them anew, so
 * calling it again brings the words up to date.
 */
#include "car/screens/choice_words.h"

#include "platform/ui/dropdown.h"

namespace car {

const std::vector<platform::TextKey>& CameraViewWords() {
  static const std::vector<platform::TextKey> words = {
      platform::TrNoopC("camera view", "CHASE"), platform::TrNoopC("camera view", "FAR CHASE"),
      platform::TrNoopC("camera view", "BUMPER"), platform::TrNoopC("camera view", "COCKPIT")};
  return words;
}

const std::vector<platform::TextKey>& SteeringWords() {
  static const std::vector<platform::TextKey> words = {platform::TrNoopC("steering", "TILT"),
                                                       platform::TrNoopC("steering", "ARROWS"),
                                                       platform::TrNoopC("steering", "WHEEL")};
  return words;
}

void ShowChoices(platform::Dropdown* dropdown, const std::vector<platform::TextKey>& keys) {
  if (!dropdown) return;
  // Without this, a second call would append: four views would become eight options.
  dropdown->options.clear();
  for (const platform::TextKey& key : keys) dropdown->options.push_back(platform::TrKey(key));
  dropdown->RefreshShownValue();
}

}  // namespace car
