#pragma once
// Scripts drive the game as a player would, for tests and for reproducing a bug:
//
//   # comment
//   at 3.5 press btnThrottleG1
//   at 4 release btnThrottleG1
//   at 10 click btnPause
//   at 11 key Space down          (keys by name: Left, Right, Up, Down, Space, Enter,
//   at 11.2 key Space up           Escape, A-Z, 0-9, F1-F12)
//   at 13 pad A down              (a pad, plugged in at its first line: A, B, X, Y,
//   at 13.2 pad A up               Back, Start, LB, RB, DpadUp/Down/Left/Right)
//   at 12 report                  (prints a report line at that moment)
//   at 12 memory                  (prints the memory by owner, {"memory": {...}}, in MiB)
//
// Times are loop seconds (unscaled), in any order; a line runs before the first
// frame that starts at or after its time. A script is a small text file: one
// larger than kMaxScriptBytes, or anything but a regular file, is refused.

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
enum class Key;
enum class PadButton;
}  // namespace platform

namespace program {

inline constexpr std::size_t kMaxScriptBytes = 1 << 20;

// Keys by the names scripts use; false for a name that is none.
bool KeyByName(const std::string& name, platform::Key* key);
bool PadButtonByName(const std::string& name, platform::PadButton* button);

class Script {
 public:
  // False with "file:line: reason" in *error when the file cannot be read or a line is wrong.
  bool Load(const std::string& path, std::string* error);
  bool Parse(const std::string& text, const std::string& name, std::string* error);
  // Runs every line whose time has come.
  void RunDue(double loopSeconds);
  bool finished() const { return next_ >= lines_.size(); }

 private:
  struct Line {
    double at = 0;
    std::string action;  // press, release, click, key, pad, report, memory
    std::string target;
    bool down = true;
    int number = 0;
  };
  std::vector<Line> lines_;
  size_t next_ = 0;
};

}  // namespace program
