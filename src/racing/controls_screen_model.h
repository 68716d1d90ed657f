#pragma once
// What a controls screen does, the same for both variants: one row per race
// action with two key boxes and a pad box. A press on a box waits for the key
// (or pad button) to bind; Escape and pad B cancel instead of binding; a key
// another action holds swaps over and the hint says which; the reset puts
// the defaults back. The bindings are this run's (racing/bindings.h), stored
// as they change, so the race reads them at once.
//
// The screens keep their look and their wiring: they hand the model the name
// of each button pressed, poll it every frame, and write its captions and
// hint into the objects of the same names. Both are made in the current
// language when asked for, so a screen relabelled after a change of
// language writes them in the new one.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/i18n/translate.h"
#include "racing/bindings.h"

namespace racing {

class ControlsScreenModel {
 public:
  // TRANSLATORS: the controls screen's hint while no box waits for a key
  static constexpr const char* kIdleHint = platform::TrNoop("CLICK A BOX, THEN PRESS THE KEY");
  static constexpr char kResetButton[] = "btnReset";

  // The actions of the variant's race, in the order of the rows.
  explicit ControlsScreenModel(std::vector<RaceAction> actions);

  // The boxes' button names ("btnKeyGAS0", "btnPadGAS"); each box's caption
  // is the object named box + "Caption".
  static std::string KeyBox(RaceAction a, int slot);
  static std::string PadBox(RaceAction a);
  // The pad buttons and axis of a binding, "-" for none.
  static std::string PadCaption(const ActionBinding& b);

  const std::vector<RaceAction>& actions() const { return actions_; }
  bool capturing() const { return action_ != RaceAction::Count; }
  std::string hint() const;
  // Every box's caption object and its text; "..." on the box that waits.
  std::vector<std::pair<std::string, std::string>> Captions() const;

  enum class Pressed { Other, Capture, Reset };
  // A press on one of the screen's buttons. Any press ends a capture that
  // is waiting first; a box then starts its own.
  Pressed Press(const std::string& button);
  // Leaves a capture binding nothing, and the hint at its idle text.
  void Cancel();
  // Once a frame: while capturing, the key or pad button that went down this
  // frame binds (not on the frame the capture opened, whose Enter or pad A
  // pressed the box). True when it bound.
  bool Poll();

 private:
  // What the hint says: kept as what happened, written out in hint().
  enum class Hint { Idle, Reset, Bound, Swapped };
  void End(Hint hint, RaceAction bound = RaceAction::Count, RaceAction gaveUp = RaceAction::Count);

  std::vector<RaceAction> actions_;
  RaceAction action_ = RaceAction::Count;
  int slot_ = 0;
  bool pad_ = false;
  std::int64_t openedOnFrame_ = -1;
  Hint hint_ = Hint::Idle;
  RaceAction bound_ = RaceAction::Count, gaveUp_ = RaceAction::Count;
};

}  // namespace racing
