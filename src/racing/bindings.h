#pragma once
// The race's controls, as the player set them: two keys per action, two pad
// buttons, and a pad axis for the actions a stick or trigger can drive. They
// live in the preferences next to the other settings, one string per action
// ("BIND_GAS" = "Up W|- -|TriggerRight+"), read back at the first look-up of
// each run; a stored line that does not parse leaves that action at its
// defaults (and says so in the log).
//
// Binding a key that another action (or the other slot) holds swaps the two:
// no key ever drives two actions, and nothing is left unbound behind the
// player's back.

#include <array>
#include <string>

#include "platform/i18n/translate.h"
#include "platform/input/input.h"

namespace racing {

enum class RaceAction { Gas, Brake, Nitro, Left, Right, Pause, Camera, Horn, Count };
constexpr int kRaceActionCount = static_cast<int>(RaceAction::Count);
constexpr int kSlots = 2;

// A pad axis past a threshold in one direction (sign -1 or +1; 0 is none).
struct AxisBinding {
  platform::PadAxis axis = platform::PadAxis::Count;
  int sign = 0;
  bool operator==(const AxisBinding&) const = default;
};

struct ActionBinding {
  std::array<platform::Key, kSlots> keys{platform::Key::Unknown, platform::Key::Unknown};
  std::array<platform::PadButton, kSlots> buttons{platform::PadButton::Count,
                                                  platform::PadButton::Count};
  AxisBinding axis;
  bool operator==(const ActionBinding&) const = default;
};

class Bindings {
 public:
  // The bindings of this run, loaded from the preferences at first use.
  static Bindings& Current();
  static Bindings Defaults();

  const ActionBinding& Of(RaceAction a) const { return table_[Index(a)]; }

  // Binds key to a's slot. A clash (the key already drives another action or
  // a's other slot) swaps: the other place gets the key a's slot had. Escape
  // never binds (it cancels a capture and opens the pause screen), nor does
  // Unknown. Returns the action that gave the key up, or Count.
  RaceAction SetKey(RaceAction a, int slot, platform::Key key);
  RaceAction SetButton(RaceAction a, int slot, platform::PadButton button);
  void ResetToDefaults();

  // Held / went down this frame, through keys, buttons and axis.
  bool Held(RaceAction a) const;
  bool Pressed(RaceAction a) const;

  // Written to and read from the preferences.
  void Save() const;
  void Load();

  // One action's stored line, and its parse (false leaves out untouched).
  static std::string Encode(const ActionBinding& b);
  static bool Decode(const std::string& line, ActionBinding& out);

  static const char* ActionName(RaceAction a);  // "GAS", "BRAKE", ...: stored and object names
  // The action as a player reads it, for a keyed caption, and in the current language.
  static platform::TextKey ActionKey(RaceAction a);
  static std::string ActionLabel(RaceAction a);
  static const char* PrefKey(RaceAction a);     // "BIND_GAS", ...
  static std::string KeyName(platform::Key k);  // "Up", "W", "-" for none
  static std::string ButtonName(platform::PadButton b);
  static std::string AxisName(const AxisBinding& a);
  // The names a player reads on screen ("Right trigger", "D-pad left",
  // "Left Shift"), in the current language (a letter, digit or F key as it
  // is printed); the names above are the stored ones and stay as they are.
  static std::string KeyLabel(platform::Key k);
  static std::string ButtonLabel(platform::PadButton b);
  static std::string AxisLabel(const AxisBinding& a);

  // The first key that went down this frame (Unknown if none), for capture.
  static platform::Key KeyDownThisFrame();
  static platform::PadButton PadButtonDownThisFrame();

 private:
  static int Index(RaceAction a) { return static_cast<int>(a); }
  std::array<ActionBinding, kRaceActionCount> table_{};
};

}  // namespace racing
