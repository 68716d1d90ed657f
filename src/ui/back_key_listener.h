#pragma once
// A component that hears "back" (Escape, pad B) while it is active and
// enabled: each variant's screen keys say what back does on their screens.

#include "platform/core/component.h"

namespace ui {

class BackKeyListener : public platform::Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override;

  // What back does now.
  virtual void Back() = 0;

 private:
  int backListener_ = 0;
};

}  // namespace ui
