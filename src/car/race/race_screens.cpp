/*
 * Holds the one pointer through which the race reaches its screens, with a do-nothing object
 * behind it when none is registered, and stops or restarts game time for a pause.
 */
#include "car/race/race_screens.h"

#include "platform/time/time.h"

namespace car {

namespace {
RaceScreens*& Registered() {
  static RaceScreens* screens = nullptr;
  return screens;
}
}  // namespace

RaceScreens::~RaceScreens() {
  Unregister();
}

RaceScreens& RaceScreens::Current() {
  static RaceScreens nothing;
  return Registered() ? *Registered() : nothing;
}

bool RaceScreens::HasScreens() {
  return Registered() != nullptr;
}

void RaceScreens::Register() {
  Registered() = this;
}

void RaceScreens::Unregister() {
  // Screens that were already replaced by a later Register must not clear their successor's
  // registration.
  if (Registered() == this) Registered() = nullptr;
}

void RaceScreens::Pause() {
  platform::Time::SetTimeScale(0);
}
void RaceScreens::Resume() {
  platform::Time::SetTimeScale(1);
}

}  // namespace car
