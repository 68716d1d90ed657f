#pragma once
// The car race's accessibility cues. With colour-blind cues on, the colours
// that carry meaning (the near-miss pop-ups and combo badge, the wrong-side
// warning, the timer's attention, the results' coin lines) take the safe
// palette's; off, the car keeps its own. With sound cues on, the sounds that
// carry meaning show their caption for a moment under the race's timer.

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "racing/cue_palette.h"

namespace platform {
class Text;
}

namespace car {

// The cue colours the car race draws: its own, or the colour-blind-safe set.
racing::CuePalette RaceCuePalette();
// Paints the cues on every canvas of the scene. The race's canvases are built
// fresh for each race, so they start in the car's own colours.
void ApplyRaceCueColours();

// The caption line of the race's sound cues.
class SoundCueCaption : public platform::Component {
 public:
  static constexpr float kSeconds = 1.5f;
  static inline platform::Ref<SoundCueCaption> Instance;

  platform::Ref<platform::Text> text;

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;
  // Shows caption for kSeconds of real time (a cue shows through a pause).
  void Show(const std::string& caption);
  bool showing() const { return left_ > 0; }

 private:
  float left_ = 0;
};

// Hands the race's sound cues to the caption line.
void ShowSoundCuesInRace();

}  // namespace car
