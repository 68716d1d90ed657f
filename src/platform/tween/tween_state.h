#pragma once
// Inside of the tween service: one running tween. Only the service and the
// tween factories use this header.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace platform {

struct TweenState {
  std::string id;
  const Object* target = nullptr;
  // Life tokens of the target and of linked objects: any dead one ends the tween.
  std::vector<std::shared_ptr<LifeToken>> lives;

  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  bool realTime = false;
  int loops = 1;  // -1 forever
  LoopType loopType = LoopType::Restart;

  // Reads start values when the tween starts.
  std::function<void()> begin;
  // Sets the property for eased progress e; e == 1 must give the target exactly.
  std::function<void(float)> apply;

  std::function<void()> onStart, onUpdate, onComplete, onKill;

  float delayElapsed = 0;
  float elapsed = 0;  // within the current loop
  int loopsDone = 0;
  bool started = false;
  bool paused = false;
  bool complete = false;
  bool ended = false;  // left the service
  bool fresh = true;   // made during the current advance: first moves next frame

  bool TargetsAlive() const {
    for (auto& l : lives)
      if (!l || !l->alive) return false;
    return true;
  }
};

// Adds a tween to the service and returns its handle.
TweenHandle AddTween(std::shared_ptr<TweenState> state);
// Ends a tween, running its callbacks as asked.
void EndTween(TweenState& s, bool complete);

}  // namespace platform
