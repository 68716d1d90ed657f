// The race's sound-cue caption, on its own canvas under the timer, above the
// race information and below the pause menu.

#include "car/screens/race_cues.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
#include "platform/ui/text.h"

namespace content::car_ui {

using platform::GameObject;

void BuildRaceCues() {
  GameObject* canvas = Canvas("SoundCueCanvas", 3);
  auto* line = canvas->AddComponent<car::SoundCueCaption>();
  line->text =
      Label(canvas, "txtSoundCue", {{0.5f, 1}, {0, -196}, {640, 40}}, "", 28, look::kWhite);
  car::ShowSoundCuesInRace();
  car::ApplyRaceCueColours();
}

}  // namespace content::car_ui
