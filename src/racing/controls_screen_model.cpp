#include "racing/controls_screen_model.h"

#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/time/time.h"

namespace racing {

ControlsScreenModel::ControlsScreenModel(std::vector<RaceAction> actions)
    : actions_(std::move(actions)) {}

std::string ControlsScreenModel::KeyBox(RaceAction a, int slot) {
  return "btnKey" + std::string(Bindings::ActionName(a)) + std::to_string(slot);
}

std::string ControlsScreenModel::PadBox(RaceAction a) {
  return "btnPad" + std::string(Bindings::ActionName(a));
}

std::string ControlsScreenModel::PadCaption(const ActionBinding& b) {
  // As a player reads the pad ("Right trigger", "D-pad left"), not as the
  // store spells it.
  std::string s;
  for (platform::PadButton p : b.buttons)
    if (p != platform::PadButton::Count) s += (s.empty() ? "" : ", ") + Bindings::ButtonLabel(p);
  if (b.axis.sign != 0) s += (s.empty() ? "" : ", ") + Bindings::AxisLabel(b.axis);
  return s.empty() ? "-" : s;
}

std::vector<std::pair<std::string, std::string>> ControlsScreenModel::Captions() const {
  const Bindings& b = Bindings::Current();
  std::vector<std::pair<std::string, std::string>> out;
  for (RaceAction a : actions_) {
    for (int slot = 0; slot < kSlots; ++slot) {
      const bool waits = action_ == a && !pad_ && slot_ == slot;
      out.emplace_back(KeyBox(a, slot) + "Caption",
                       waits ? "..." : Bindings::KeyLabel(b.Of(a).keys[slot]));
    }
    const bool waits = action_ == a && pad_;
    out.emplace_back(PadBox(a) + "Caption", waits ? "..." : PadCaption(b.Of(a)));
  }
  return out;
}

ControlsScreenModel::Pressed ControlsScreenModel::Press(const std::string& button) {
  if (capturing()) Cancel();
  if (button == kResetButton) {
    Bindings::Current().ResetToDefaults();
    End(Hint::Reset);
    return Pressed::Reset;
  }
  for (RaceAction a : actions_) {
    for (int slot = 0; slot <= kSlots; ++slot) {
      const bool pad = slot == kSlots;
      if (button != (pad ? PadBox(a) : KeyBox(a, slot))) continue;
      action_ = a;
      slot_ = pad ? 0 : slot;
      pad_ = pad;
      openedOnFrame_ = platform::Time::frameCount();
      return Pressed::Capture;
    }
  }
  return Pressed::Other;
}

void ControlsScreenModel::Cancel() {
  End(Hint::Idle);
}

void ControlsScreenModel::End(Hint hint, RaceAction bound, RaceAction gaveUp) {
  action_ = RaceAction::Count;
  hint_ = hint;
  bound_ = bound;
  gaveUp_ = gaveUp;
}

std::string ControlsScreenModel::hint() const {
  using platform::FormatText;
  using platform::Tr;
  if (capturing()) {
    const std::string action = Bindings::ActionLabel(action_);
    // TRANSLATORS: the controls screen waits for a pad button; %s is the action ("GAS")
    if (pad_) return FormatText(Tr("PRESS A PAD BUTTON FOR %s  -  ESC CANCELS"), {action});
    // TRANSLATORS: the controls screen waits for a key; %s is the action ("GAS")
    return FormatText(Tr("PRESS A KEY FOR %s  -  ESC CANCELS"), {action});
  }
  switch (hint_) {
    case Hint::Idle:
      return platform::TrRuntime(kIdleHint);
    case Hint::Reset:
      return Tr("BACK TO THE DEFAULT CONTROLS");
    case Hint::Bound:
      // TRANSLATORS: a key or pad button was bound; %s is the action ("GAS")
      return FormatText(Tr("%s BOUND"), {Bindings::ActionLabel(bound_)});
    case Hint::Swapped:
      // TRANSLATORS: the key bound was another action's, which took this one's: "GAS SWAPPED
      // WITH BRAKE"
      return FormatText(Tr("%1$s SWAPPED WITH %2$s"),
                        {Bindings::ActionLabel(bound_), Bindings::ActionLabel(gaveUp_)});
  }
  return {};
}

bool ControlsScreenModel::Poll() {
  if (!capturing() || platform::Time::frameCount() == openedOnFrame_) return false;
  Bindings& b = Bindings::Current();
  const RaceAction a = action_;
  RaceAction gaveUp = RaceAction::Count;
  if (pad_) {
    const platform::PadButton button = Bindings::PadButtonDownThisFrame();
    // Pad B is back: the screen cancels on it, as on Escape.
    if (button == platform::PadButton::Count || button == platform::PadButton::B) return false;
    gaveUp = b.SetButton(a, slot_, button);
  } else {
    const platform::Key key = Bindings::KeyDownThisFrame();
    if (key == platform::Key::Unknown || key == platform::Key::Escape) return false;
    gaveUp = b.SetKey(a, slot_, key);
  }
  if (gaveUp == RaceAction::Count || gaveUp == a)
    End(Hint::Bound, a);
  else
    End(Hint::Swapped, a, gaveUp);
  return true;
}

}  // namespace racing
