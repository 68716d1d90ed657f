/*
 * Maps the race's actions to keys, pad buttons and a pad axis, answers whether an action is held
 * or was just pressed, and keeps the table in the player preferences, one text line per action.
 * Current() loads the table on first use in a run; SetKey, SetButton and ResetToDefaults change it
 * and save at once. The name tables serve both Encode and Decode, so their words are a storage
 * format, while the labels are only for display. Key::Unknown, PadButton::Count and an axis sign
 * of 0 mark an empty place, and RaceAction::Count means no action.
 */
#include "racing/bindings.h"

#include <sstream>
#include <vector>

#include "app/player_prefs.h"
#include "platform/core/hook.h"
#include "platform/log/log.h"

namespace racing {

namespace {

using platform::Input;
using platform::Key;
using platform::PadAxis;
using platform::PadButton;

// How far a trigger or stick must go to count as held; AxisHeld compares strictly, so exactly this
// value is not enough.
constexpr float kTriggerDown = 0.3f;
constexpr float kStickDown = 0.35f;

// Indexed by Key, with "-" for no key. These words are written to the preferences: changing one
// makes saved lines that use it unreadable. They are not the script names, which say "LeftShift"
// where this table says "LShift".
const char* const kKeyNames[] = {
    "-",      "Left",   "Right", "Up",    "Down", "Space", "Enter", "Escape", "Backspace", "Tab",
    "LShift", "RShift", "LCtrl", "RCtrl", "LAlt", "RAlt",  "A",     "B",      "C",         "D",
    "E",      "F",      "G",     "H",     "I",    "J",     "K",     "L",      "M",         "N",
    "O",      "P",      "Q",     "R",     "S",    "T",     "U",     "V",      "W",         "X",
    "Y",      "Z",      "0",     "1",     "2",    "3",     "4",     "5",      "6",         "7",
    "8",      "9",      "F1",    "F2",    "F3",   "F4",    "F5",    "F6",     "F7",        "F8",
    "F9",     "F10",    "F11",   "F12"};
// This catches a missing or extra name but not a swapped pair; the order has to follow the enum by
// hand. The same goes for the tables below.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));

const char* const kButtonNames[] = {"A",     "B",      "X",        "Y",        "Back",
                                    "Guide", "Start",  "LStick",   "RStick",   "LB",
                                    "RB",    "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
static_assert(std::size(kButtonNames) == static_cast<std::size_t>(PadButton::Count));

// The face buttons' letters are printed on the pad, the same in every
// language: they have no context and are shown as they stand.
constexpr platform::TextKey kButtonLabels[] = {
    "A", "B", "X", "Y",
    // TRANSLATORS: the pad buttons' names, as a controls screen shows them
    platform::TrNoopC("pad button", "Back"), platform::TrNoopC("pad button", "Guide"),
    platform::TrNoopC("pad button", "Start"), platform::TrNoopC("pad button", "Left stick press"),
    platform::TrNoopC("pad button", "Right stick press"),
    platform::TrNoopC("pad button", "Left bumper"), platform::TrNoopC("pad button", "Right bumper"),
    platform::TrNoopC("pad button", "D-pad up"), platform::TrNoopC("pad button", "D-pad down"),
    platform::TrNoopC("pad button", "D-pad left"), platform::TrNoopC("pad button", "D-pad right")};
static_assert(std::size(kButtonLabels) == static_cast<std::size_t>(PadButton::Count));
const char* const kAxisNames[] = {"LeftX",  "LeftY",       "RightX",
                                  "RightY", "TriggerLeft", "TriggerRight"};
static_assert(std::size(kAxisNames) == static_cast<std::size_t>(PadAxis::Count));

// These three tables run in the order of RaceAction, since each is read with an action's index.
const char* const kActionNames[] = {"GAS",   "BRAKE", "NITRO",  "LEFT",
                                    "RIGHT", "PAUSE", "CAMERA", "HORN"};
// Where each action's line is stored. After renaming an entry, Load would no longer find the old
// line and the action would fall back to its defaults.
const char* const kPrefKeys[] = {"BIND_GAS",   "BIND_BRAKE", "BIND_NITRO",  "BIND_LEFT",
                                 "BIND_RIGHT", "BIND_PAUSE", "BIND_CAMERA", "BIND_HORN"};
// TRANSLATORS: the race's actions, as the controls screen and the key legend name them
constexpr platform::TextKey kActionLabels[] = {
    platform::TrNoopC("race action", "GAS"),    platform::TrNoopC("race action", "BRAKE"),
    platform::TrNoopC("race action", "NITRO"),  platform::TrNoopC("race action", "LEFT"),
    platform::TrNoopC("race action", "RIGHT"),  platform::TrNoopC("race action", "PAUSE"),
    platform::TrNoopC("race action", "CAMERA"), platform::TrNoopC("race action", "HORN")};
static_assert(std::size(kActionNames) == kRaceActionCount);
static_assert(std::size(kActionLabels) == kRaceActionCount);
static_assert(std::size(kPrefKeys) == kRaceActionCount);

// Filled when this run's bindings are loaded; the engine empties it at
// shutdown, so the next run (or test) reads its own preferences again.
platform::Hook<void()>& LoadedThisRun() {
  static platform::Hook<void()> loaded;
  return loaded;
}

// The position in the table becomes the enum value. A word that isn't there leaves out untouched.
template <class E, std::size_t N>
bool ParseName(const std::string& word, const char* const (&names)[N], E& out) {
  for (std::size_t i = 0; i < N; ++i)
    if (word == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

// "-" needs no case of its own, as it is the first entry of kKeyNames.
bool ParseKey(const std::string& word, Key& out) {
  if (!ParseName(word, kKeyNames, out)) return false;
  // A stored Escape still counts as readable, so the rest of that action's line is kept and only
  // this slot is emptied.
  if (out == Key::Escape) out = Key::Unknown;  // never bound, see SetKey
  return true;
}

// PadButton marks an empty slot with Count, which has no entry in kButtonNames, so "-" is handled
// apart.
bool ParseButton(const std::string& word, PadButton& out) {
  if (word == "-") {
    out = PadButton::Count;
    return true;
  }
  return ParseName(word, kButtonNames, out);
}

// Reads an axis name followed by its direction: "LeftX-" becomes LeftX with sign -1. The lone "-"
// must be tested first, because it also ends in a sign character.
bool ParseAxis(const std::string& word, AxisBinding& out) {
  if (word == "-") {
    out = {};
    return true;
  }
  if (word.size() < 2) return false;
  const char sign = word.back();
  if (sign != '+' && sign != '-') return false;
  PadAxis axis{};
  if (!ParseName(word.substr(0, word.size() - 1), kAxisNames, axis)) return false;
  out = {axis, sign == '+' ? 1 : -1};
  return true;
}

std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, by)) parts.push_back(part);
  // getline reports no empty piece after a final separator. Adding it keeps the count honest: "Up
  // " gives "Up" and "", not one part. An empty string gives no parts at all.
  if (!s.empty() && s.back() == by) parts.emplace_back();
  return parts;
}

// The test for Count comes first so that an empty slot is never passed to Input as a button.
bool PadHeld(PadButton b) {
  return b != PadButton::Count && Input::gamepadConnected() && Input::GetPadButton(b);
}
bool PadPressed(PadButton b) {
  return b != PadButton::Count && Input::gamepadConnected() && Input::GetPadButtonDown(b);
}
bool AxisHeld(const AxisBinding& a) {
  if (a.sign == 0 || a.axis == PadAxis::Count || !Input::gamepadConnected()) return false;
  const bool trigger = a.axis == PadAxis::TriggerLeft || a.axis == PadAxis::TriggerRight;
  // Multiplying by the sign turns the bound direction positive: with LeftX and -1, a reading of
  // -0.5 becomes 0.5 and passes 0.35, while +0.5 becomes -0.5 and does not.
  return static_cast<float>(a.sign) * Input::GetPadAxis(a.axis) >
         (trigger ? kTriggerDown : kStickDown);
}

}  // namespace

Bindings& Bindings::Current() {
  // The object outlives a run, as a function's static is built once; the hook, not this line,
  // decides when the preferences are read again.
  static Bindings current = Defaults();
  if (!LoadedThisRun()) {
    current.Load();
    // The function does nothing; being set is what marks the table as loaded.
    LoadedThisRun() = [] {};
  }
  return current;
}

// Builds the standard table without touching the preferences. No key or button appears twice in
// it, a rule to keep when editing, since Held and Pressed would report both actions for a shared
// one.
Bindings Bindings::Defaults() {
  Bindings b;
  auto set = [&b](RaceAction a, Key k0, Key k1, PadButton b0, PadButton b1, AxisBinding axis) {
    b.table_[Index(a)] = {{k0, k1}, {b0, b1}, axis};
  };
  constexpr PadButton none = PadButton::Count;
  set(RaceAction::Gas, Key::Up, Key::W, none, none, {PadAxis::TriggerRight, 1});
  set(RaceAction::Brake, Key::Down, Key::S, none, none, {PadAxis::TriggerLeft, 1});
  set(RaceAction::Nitro, Key::Space, Key::LeftShift, PadButton::A, PadButton::RightShoulder, {});
  set(RaceAction::Left, Key::Left, Key::A, PadButton::DpadLeft, none, {PadAxis::LeftX, -1});
  set(RaceAction::Right, Key::Right, Key::D, PadButton::DpadRight, none, {PadAxis::LeftX, 1});
  set(RaceAction::Pause, Key::P, Key::Unknown, PadButton::Start, none, {});
  set(RaceAction::Camera, Key::C, Key::Unknown, PadButton::Y, none, {});
  set(RaceAction::Horn, Key::H, Key::Unknown, PadButton::X, none, {});
  return b;
}

// Puts a key in one slot and hands that slot's former key to whichever slot held the new one. With
// the defaults, giving Gas slot 0 the key S leaves Brake with Down and Up and returns Brake. Count
// comes back both when the request is refused and when nobody had to give up the key.
RaceAction Bindings::SetKey(RaceAction a, int slot, Key key) {
  if (a == RaceAction::Count || slot < 0 || slot >= kSlots) return RaceAction::Count;
  if (key == Key::Unknown || key == Key::Count || key == Key::Escape) return RaceAction::Count;
  Key& target = table_[Index(a)].keys[slot];
  // Copied before anything changes, as target is overwritten below. If the slot was empty, the
  // other one becomes empty too: binding H to Camera's free slot leaves Horn without a key.
  const Key previous = target;
  RaceAction gaveUp = RaceAction::Count;
  for (int i = 0; i < kRaceActionCount; ++i)
    for (Key& k : table_[i].keys)
      if (&k != &target && k == key) {
        k = previous;
        // This can be a itself, when the key only moves between the action's own two slots.
        gaveUp = static_cast<RaceAction>(i);
      }
  target = key;
  Save();
  return gaveUp;
}

// The same exchange as SetKey, for pad buttons: with the defaults, giving X to Gas's empty slot 0
// empties Horn's slot and returns Horn.
RaceAction Bindings::SetButton(RaceAction a, int slot, PadButton button) {
  if (a == RaceAction::Count || slot < 0 || slot >= kSlots) return RaceAction::Count;
  if (button == PadButton::Count) return RaceAction::Count;
  PadButton& target = table_[Index(a)].buttons[slot];
  const PadButton previous = target;
  RaceAction gaveUp = RaceAction::Count;
  for (int i = 0; i < kRaceActionCount; ++i)
    for (PadButton& b : table_[i].buttons)
      if (&b != &target && b == button) {
        b = previous;
        gaveUp = static_cast<RaceAction>(i);
      }
  target = button;
  Save();
  return gaveUp;
}

// Overwrites the stored lines as well, so the player's own bindings are gone for later runs too.
void Bindings::ResetToDefaults() {
  table_ = Defaults().table_;
  Save();
}

// True while any one of the action's keys, buttons or its axis is active. Empty key slots are
// skipped so that Key::Unknown is never asked about.
bool Bindings::Held(RaceAction a) const {
  const ActionBinding& b = Of(a);
  for (Key k : b.keys)
    if (k != Key::Unknown && Input::GetKey(k)) return true;
  for (PadButton p : b.buttons)
    if (PadHeld(p)) return true;
  return AxisHeld(b.axis);
}

// True only for keys and buttons that went down this frame. The axis is left out, so pulling the
// trigger bound to Gas makes Held true but never Pressed.
bool Bindings::Pressed(RaceAction a) const {
  const ActionBinding& b = Of(a);
  for (Key k : b.keys)
    if (k != Key::Unknown && Input::GetKeyDown(k)) return true;
  for (PadButton p : b.buttons)
    if (PadPressed(p)) return true;
  return false;
}

// Writes every action, because an exchange in SetKey or SetButton can change two of them. The
// preference keys are the same for each Bindings object, so changing a copy also replaces what is
// stored.
void Bindings::Save() const {
  for (int i = 0; i < kRaceActionCount; ++i)
    app::PlayerPrefs::SetString(kPrefKeys[i], Encode(table_[i]));
}

void Bindings::Load() {
  // Starting from the defaults gives an action with no stored line, or an unreadable one,
  // something to keep, and clears what an earlier run left in the table.
  table_ = Defaults().table_;
  for (int i = 0; i < kRaceActionCount; ++i) {
    if (!app::PlayerPrefs::HasKey(kPrefKeys[i])) continue;
    const std::string line = app::PlayerPrefs::GetString(kPrefKeys[i]);
    // Decoded into a separate value, so that a bad line can't leave table_[i] half changed.
    ActionBinding parsed;
    if (Decode(line, parsed))
      table_[i] = parsed;
    else
      platform::LogWarning(std::string("Controls: unreadable ") + kPrefKeys[i] + " \"" + line +
                           "\"; that action keeps its default keys");
  }
  // Two actions sharing a key (an edited file) would both fire: the later one
  // loses the key.
  for (int i = 0; i < kRaceActionCount; ++i)
    for (Key& k : table_[i].keys)
      for (int j = 0; j < i && k != Key::Unknown; ++j)
        for (Key other : table_[j].keys)
          if (other == k) k = Key::Unknown;
}

// Writes keys, buttons and axis separated by '|', with a space between the two slots. The default
// Gas becomes "Up W|- -|TriggerRight+". Decode splits on these characters, so no name may contain
// a space or '|'.
std::string Bindings::Encode(const ActionBinding& b) {
  std::string s = KeyName(b.keys[0]) + " " + KeyName(b.keys[1]) + "|" + ButtonName(b.buttons[0]) +
                  " " + ButtonName(b.buttons[1]) + "|" + AxisName(b.axis);
  return s;
}

// Accepts only the exact shape Encode writes: three parts, two words in each of the first two,
// every word known. out is assigned at the very end, so a failure leaves it as it was.
bool Bindings::Decode(const std::string& line, ActionBinding& out) {
  const std::vector<std::string> parts = Split(line, '|');
  if (parts.size() != 3) return false;
  const std::vector<std::string> keys = Split(parts[0], ' ');
  const std::vector<std::string> buttons = Split(parts[1], ' ');
  if (keys.size() != kSlots || buttons.size() != kSlots) return false;
  ActionBinding b;
  for (int i = 0; i < kSlots; ++i)
    if (!ParseKey(keys[i], b.keys[i]) || !ParseButton(buttons[i], b.buttons[i])) return false;
  if (!ParseAxis(parts[2], b.axis)) return false;
  out = b;
  return true;
}

const char* Bindings::ActionName(RaceAction a) {
  return a == RaceAction::Count ? "" : kActionNames[Index(a)];
}
platform::TextKey Bindings::ActionKey(RaceAction a) {
  return a == RaceAction::Count ? platform::TextKey{} : kActionLabels[Index(a)];
}
std::string Bindings::ActionLabel(RaceAction a) {
  return platform::TrKey(ActionKey(a));
}
const char* Bindings::PrefKey(RaceAction a) {
  return a == RaceAction::Count ? "" : kPrefKeys[Index(a)];
}

// The bounds check turns values outside the table, such as Key::Count, into "-". This is the
// stored name; KeyLabel gives the one to display.
std::string Bindings::KeyName(Key k) {
  const auto i = static_cast<std::size_t>(k);
  return i < std::size(kKeyNames) ? kKeyNames[i] : "-";
}
std::string Bindings::KeyLabel(Key k) {
  using platform::TrC;
  // TRANSLATORS: the keyboard's keys, as a controls screen shows them (short: a box of
  // about 12 letters); use the names printed on the language's keyboards
  switch (k) {
    case Key::Left:
      return TrC("key", "Left");
    case Key::Right:
      return TrC("key", "Right");
    case Key::Up:
      return TrC("key", "Up");
    case Key::Down:
      return TrC("key", "Down");
    case Key::Space:
      return TrC("key", "Space");
    case Key::Enter:
      return TrC("key", "Enter");
    case Key::Escape:
      return TrC("key", "Esc");
    case Key::Backspace:
      return TrC("key", "Backspace");
    case Key::Tab:
      return TrC("key", "Tab");
    case Key::LeftShift:
      return TrC("key", "Left Shift");
    case Key::RightShift:
      return TrC("key", "Right Shift");
    case Key::LeftCtrl:
      return TrC("key", "Left Ctrl");
    case Key::RightCtrl:
      return TrC("key", "Right Ctrl");
    case Key::LeftAlt:
      return TrC("key", "Left Alt");
    case Key::RightAlt:
      return TrC("key", "Right Alt");
    default:
      return KeyName(k);  // a letter, a digit, an F key: as printed on the key
  }
}

// Names with a context are translated; the face letters have none and are returned directly. An
// empty slot, PadButton::Count, falls outside the table and shows as "-".
std::string Bindings::ButtonLabel(PadButton b) {
  const auto i = static_cast<std::size_t>(b);
  if (i >= std::size(kButtonLabels)) return "-";
  const platform::TextKey& label = kButtonLabels[i];
  return label.context ? platform::TrKey(label) : label.msgid;
}

// On the Y axes a positive sign means down, as the arrows show. Triggers get the same label
// whatever the sign.
std::string Bindings::AxisLabel(const AxisBinding& a) {
  if (a.sign == 0) return "-";
  const bool plus = a.sign > 0;
  using platform::TrC;
  // TRANSLATORS: a pad's sticks pushed the way the arrow points, and its triggers
  switch (a.axis) {
    case PadAxis::LeftX:
      return plus ? TrC("pad axis", "Left stick \u2192") : TrC("pad axis", "Left stick \u2190");
    case PadAxis::LeftY:
      return plus ? TrC("pad axis", "Left stick \u2193") : TrC("pad axis", "Left stick \u2191");
    case PadAxis::RightX:
      return plus ? TrC("pad axis", "Right stick \u2192") : TrC("pad axis", "Right stick \u2190");
    case PadAxis::RightY:
      return plus ? TrC("pad axis", "Right stick \u2193") : TrC("pad axis", "Right stick \u2191");
    case PadAxis::TriggerLeft:
      return TrC("pad axis", "Left trigger");
    case PadAxis::TriggerRight:
      return TrC("pad axis", "Right trigger");
    default:
      return "-";
  }
}

std::string Bindings::ButtonName(PadButton b) {
  const auto i = static_cast<std::size_t>(b);
  return i < std::size(kButtonNames) ? kButtonNames[i] : "-";
}
// Writes what ParseAxis reads: LeftX with sign -1 becomes "LeftX-", and an empty binding "-".
std::string Bindings::AxisName(const AxisBinding& a) {
  const auto i = static_cast<std::size_t>(a.axis);
  if (a.sign == 0 || i >= std::size(kAxisNames)) return "-";
  return std::string(kAxisNames[i]) + (a.sign > 0 ? "+" : "-");
}

// Finds a key to bind. Counting starts at 1 to pass over the "no key" entry, and if several keys
// went down together the lowest enum value wins. Escape can be returned, though SetKey will refuse
// it.
Key Bindings::KeyDownThisFrame() {
  for (int i = 1; i < static_cast<int>(Key::Count); ++i)
    if (Input::GetKeyDown(static_cast<Key>(i))) return static_cast<Key>(i);
  return Key::Unknown;
}

// Count means that no button went down or no pad is connected; SetButton refuses that value, so
// passing it on changes nothing.
PadButton Bindings::PadButtonDownThisFrame() {
  if (!Input::gamepadConnected()) return PadButton::Count;
  for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
    if (Input::GetPadButtonDown(static_cast<PadButton>(i))) return static_cast<PadButton>(i);
  return PadButton::Count;
}

}  // namespace racing
