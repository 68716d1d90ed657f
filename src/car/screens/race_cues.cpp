/*
 * Gives the race its cue colours and its caption line for sounds. RaceCuePalette picks the palette
 * from the display settings and ApplyRaceCueColours paints it on the canvases, while
 * ShowSoundCuesInRace routes each sound cue to the current SoundCueCaption, which hides itself
 * when its time runs out.
 */
#include "car/screens/race_cues.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "racing/cue_paint.h"
#include "racing/display_settings.h"
#include "racing/sound_cues.h"

namespace car {

namespace {
using racing::Cue;
constexpr racing::CueTarget kTargets[] = {{"txtLeftScore", Cue::NearMiss},
                                          {"txtRightScore", Cue::NearMiss},
                                          {"imgOverTake", Cue::NearMiss},
                                          {"imgErrorRoad", Cue::Danger}};

// The car's own cue colours, as its race screens are laid out: amber money
// and near misses, racing red for danger and the timer, cyan for the way on.
constexpr platform::Color kAmber{1.0f, 0.74f, 0.12f, 1};
constexpr platform::Color kRed{0.91f, 0.11f, 0.16f, 1};
constexpr platform::Color kCyan{0.05f, 0.80f, 0.92f, 1};
}  // namespace

racing::CuePalette RaceCuePalette() {
  if (racing::DisplaySettings::Current().colourBlindCues)
    return racing::CuePalette::ColourBlindSafe();
  // The values go by position, so they must follow the field order of CuePalette.
  return {kAmber, kRed, kRed, kAmber, kCyan};
}

void ApplyRaceCueColours() {
  // Nothing is painted back when the setting is off; canvases already painted keep the safe
  // colours until they are rebuilt.
  if (!racing::DisplaySettings::Current().colourBlindCues) return;
  const racing::CuePalette palette = RaceCuePalette();
  for (platform::Canvas* c : platform::FindObjectsOfType<platform::Canvas>(true)) {
    racing::PaintCues(*c->gameObject(), kTargets, palette);
    racing::PaintCues(*c->gameObject(), racing::kCoinLineCues, palette);
  }
}

void SoundCueCaption::OnCreated() {
  Instance = this;
  if (text) text->gameObject()->SetActive(false);
}

void SoundCueCaption::OnDestroyed() {
  // A newer caption line may have taken Instance already, and must not be cleared by the old one.
  if (Instance.get() == this) Instance = nullptr;
}

void SoundCueCaption::Show(const std::string& caption) {
  if (!text) return;
  text->text = caption;
  text->gameObject()->SetActive(true);
  // A new cue replaces the caption on show and gets the full time; nothing is queued.
  left_ = kSeconds;
}

void SoundCueCaption::OnFrame() {
  if (left_ <= 0) return;
  left_ -= platform::Time::unscaledDeltaTime();
  if (left_ <= 0 && text) text->gameObject()->SetActive(false);
}

void ShowSoundCuesInRace() {
  racing::SoundCues::shown = [](racing::SoundCue cue) {
    // Looked up at each cue, so the handler can outlast a caption line; without one the cue is
    // dropped.
    if (SoundCueCaption* line = SoundCueCaption::Instance.get())
      line->Show(racing::SoundCues::Caption(cue));
  };
}

}  // namespace car
