#pragma once
// The ghost of the best run on a race's map and mode: a see-through copy of
// the player's vehicle, moved along the positions recorded with that run. It
// has no collider, no sound and no part in the traffic; the race never reads
// it. A line under the HUD gives the gap to it in metres along the road.
//
// Prefs key "replayGhost" (1 by default) says whether races show one; the G
// key switches it for this race and the next ones, and so does each
// variant's settings row.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "racing/replay/replay_file.h"

namespace platform {
class GameObject;
}

namespace racing::replay {

inline constexpr const char* kGhostPrefKey = "replayGhost";
bool GhostEnabled();
// Stores the choice and shows or hides a ghost already in the race.
void SetGhostEnabled(bool on);

class RaceGhost : public platform::Component {
 public:
  std::vector<GhostSample> samples;
  // The player's vehicle, whose looks the ghost takes (null until it exists).
  std::function<platform::GameObject*()> vehicle;
  double raceStartTime = 0;  // game time the race began at

  void OnFrame() override;
  void OnDestroyed() override;

  bool shown() const { return visual_.get() != nullptr && visible_; }
  // Metres the player is ahead of the ghost (behind: negative).
  float gap() const { return gap_; }
  void Show(bool on);

 private:
  void Build(platform::GameObject& from);
  void Pose(double t);
  platform::Ref<platform::GameObject> visual_;
  bool visible_ = true;
  bool keyHeld_ = false;
  float gap_ = 0;
  int overlay_ = -1;
};

}  // namespace racing::replay
