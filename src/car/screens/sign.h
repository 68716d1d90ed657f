#pragma once
// The seven-day sign-in board. One sign-in per calendar day, seven in all;
// the board only marks the days and grants nothing itself. Its state lives in
// the preference store as plain integers.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "car/screens/panel_base.h"
#include "platform/core/hook.h"
#include "platform/routine/routine.h"

namespace car {

// A wall-clock moment to the second, as the player's calendar reads it.
struct SignTime {
  int year = 2018, month = 4, day = 16, hour = 10, minute = 30, second = 5;
  // Seconds since 1970-01-01 00:00:00 of the same calendar (no time zone).
  std::int64_t Seconds() const;
};

class Sign : public PanelBase<Sign> {
 public:
  static constexpr int kDays = 7;
  static constexpr const char* SIGNNUM = "SIGNNUM";
  static constexpr const char* kDateKeys[6] = {"Year_STR", "Month_STR",  "Day_STR",
                                               "Hour_STR", "Minute_STR", "Second_STR"};
  // The local time now; tests replace it.
  static inline platform::Hook<SignTime()> now;
  static SignTime Now();

  platform::Ref<platform::Button> btnSign, btnClose;
  std::vector<platform::Ref<platform::GameObject>> Geteds;  // the days collected
  std::vector<platform::Ref<platform::GameObject>> Locked;  // the days still locked
  std::vector<platform::Ref<platform::Text>> txtDays;       // "DAY 1" .. "DAY 7"

  int signNum = 0;
  SignTime lastSign;
  bool canSign = false;

  void OnCreated() override;
  void Init();
  void ShowSign();
  // Signs today in; refused (false) when today is signed already or all
  // seven days are.
  bool DoSign();
  void Close();
  // The days' captions, in the player's language.
  void Relabel() override;

  // The same calendar day as lastSign, and no more than one day after it.
  bool SameDay(const SignTime& t) const;
  bool waitingForTomorrow() const { return waiting_; }

  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnSign", "btnClose"}; }
  void Back() override { Close(); }
  std::string StateName() const override { return "SIGN"; }

 private:
  void SetMarks();
  void Recompute();
  platform::Routine UpdateTime();
  platform::RoutineHandle updateTime_;
  bool waiting_ = false;
  bool initialised_ = false;
};

}  // namespace car
