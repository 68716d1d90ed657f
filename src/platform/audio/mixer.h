#pragma once
// The software mixer behind the sound device and the loopback: each voice
// reads its clip's samples where they lie (no copy), at the clip's rate times
// its pitch, and the voices are summed into interleaved stereo float at the
// output rate. Pure computation on memory it was given: the device's thread
// calls Mix under the device's lock, the loopback calls it on the main thread.

#include <array>
#include <cstdint>

#include "platform/core/math.h"

namespace platform::detail {

// One sounding voice as the mixer sees it. The caller fills the clip and the
// settings; the mixer keeps the play position and the gains it has reached.
struct MixVoice {
  // The clip: interleaved frames of 1 or 2 channels, owned by the clip, which
  // must outlive the voice's slot.
  const std::int16_t* samples = nullptr;
  int frames = 0;
  int channels = 1;
  int rate = 44100;
  // Settings, read at every Mix.
  float gain = 1;  // the source's volume; 0 when it is muted
  float pitch = 1;
  bool loop = false;
  bool held = false;  // paused where it is
  bool spatial = false;
  Vec3 position{0, 0, 0};
  float minDistance = 1, maxDistance = 500;
  // The mixer's own.
  double cursor = 0;          // frames into the clip
  bool ended = false;         // a clip played to its end without loop: silent until released
  bool fresh = true;          // not mixed yet: starts at its gains rather than sliding up to them
  float left = 0, right = 0;  // the gains last mixed at
};

struct MixListener {
  Vec3 position{0, 0, 0};
  Vec3 right{1, 0, 0};
  float gain = 1;  // master volume; 0 when everything is muted
};

class Mixer {
 public:
  // More than the game ever sounds at once (engine, siren, skid, music and a
  // few calls and horns), few enough to mix in a fraction of a millisecond.
  static constexpr int kMaxVoices = 32;
  // A mono sound in the middle reaches each ear at -4.5 dB: the level the
  // game's mix was balanced at.
  static constexpr float kCentreGain = 0.5956f;
  // Gain changes slide over this long, so that a volume set each frame (an
  // engine's revs, a siren's distance) does not click.
  static constexpr double kRampSeconds = 0.005;

  explicit Mixer(int rate);
  int rate() const { return rate_; }

  // A free slot, reset, or null when every slot sounds.
  MixVoice* Acquire();
  void Release(MixVoice* voice);
  int voicesInUse() const;

  MixListener listener;
  bool paused = false;  // everything held: silence out, positions kept

  // Writes frames of interleaved stereo (frames × 2 floats), clamped to -1..1.
  // Allocates nothing.
  void Mix(float* out, int frames);

  // The gains a voice's settings ask for at each ear, master volume included.
  void TargetGains(const MixVoice& v, float& left, float& right) const;

 private:
  void MixVoiceInto(MixVoice& v, float* out, int frames);

  int rate_;
  int rampFrames_;
  std::array<MixVoice, kMaxVoices> voices_{};
  std::array<bool, kMaxVoices> used_{};
};

}  // namespace platform::detail
