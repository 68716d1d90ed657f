/*
 * Decides whether a sign-in is due by comparing the local time with the last one saved, and drives
 * the board from that. Init loads the count and date and leaves the board hidden; ShowSign opens
 * it and either offers the button or starts UpdateTime to wait for the date to change. DoSign
 * checks again, saves and closes. canSign is a cached answer, so Recompute must follow each change
 * of signNum or lastSign and come before SetMarks.
 */
#include "car/screens/sign.h"

#include <cstddef>
#include <ctime>

#include "platform/core/transform.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/prefs/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/anim/ui_animation.h"

namespace car {

namespace {
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
  // era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is 719468, so the result is 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = static_cast<int>(y - era * 400);
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void SetShown(platform::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

std::int64_t SignTime::Seconds() const {
  return DaysFromCivil(year, month, day) * kDaySeconds + hour * 3600 + minute * 60 + second;
}

SignTime Sign::Now() {
  if (now) return now();
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

void Sign::OnCreated() {
  PanelBase::OnCreated();
  Init();
}

void Sign::Init() {
  using platform::Prefs;
  signNum = Prefs::GetInt(SIGNNUM, 0);
  const SignTime defaults;
  const int fallback[6] = {defaults.year, defaults.month,  defaults.day,
                           defaults.hour, defaults.minute, defaults.second};
  int parts[6];
  for (int i = 0; i < 6; ++i) parts[i] = Prefs::GetInt(kDateKeys[i], fallback[i]);
  lastSign = {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
  // Calling Init again reloads the saved state without registering the buttons twice.
  if (!initialised_) {
    initialised_ = true;
    RegisterBtn(btnSign.get(), RegisterNull([this] { DoSign(); }));
    RegisterBtn(btnClose.get(), RegisterNull([this] { Close(); }));
  }
  if (uiRoot) uiRoot->SetActive(false);
  Recompute();
}

// The one-day limit rules out the same date in a later year: 16 April 2019 matches 16 April 2018
// in day and month but lies 365 days after it.
bool Sign::SameDay(const SignTime& t) const {
  return t.Seconds() - lastSign.Seconds() <= kDaySeconds && t.day == lastSign.day &&
         t.month == lastSign.month;
}

void Sign::Recompute() {
  canSign = signNum <= kDays - 1 && !SameDay(Now());
}

void Sign::SetMarks() {
  for (int i = 0; i < kDays; ++i) {
    const bool collected = i < signNum;
    if (i < static_cast<int>(Geteds.size())) SetShown(Geteds[i].get(), collected);
    // With two days collected and a sign-in due, cards 0 and 1 are collected, card 2 shows neither
    // mark and cards 3 to 6 are locked. When none is due, card 2 is locked too.
    if (i < static_cast<int>(Locked.size()))
      SetShown(Locked[i].get(), !(collected || (i == signNum && canSign)));
  }
}

void Sign::ShowSign() {
  if (uiRoot) uiRoot->SetActive(true);
  updateTime_.Stop();
  waiting_ = false;
  if (btnSign) btnSign->gameObject()->SetActive(false);
  if (ui::UIAnimation* anim = ui::UIAnimation::Instance.get())
    for (int i = 0; i < kDays && i < static_cast<int>(Geteds.size()); ++i)
      if (Geteds[i])
        if (platform::Transform* card = Geteds[i]->transform().parent())
          anim->TransfromRatote(*card, {0, -90, 0}, {0, 0, 0}, 0.2f, i * 0.2f);
  Recompute();
  SetMarks();
  if (signNum <= kDays - 1) {
    // Under 24 hours can still be a new date: signed at 22:00 and opened at 08:00, UpdateTime
    // finds the day changed and shows the button without waiting.
    if (Now().Seconds() - lastSign.Seconds() < kDaySeconds) {
      waiting_ = true;
      updateTime_ = StartRoutine(UpdateTime());
    } else if (btnSign) {
      btnSign->gameObject()->SetActive(true);
    }
  }
}

bool Sign::DoSign() {
  // The button shows only when a sign-in is due; a press that slips past it
  // (a stale focus, a script) must not sign a day twice.
  Recompute();
  if (!canSign) return false;
  lastSign = Now();
  signNum += 1;
  using platform::Prefs;
  // Count and date are saved together, under the keys Init reads.
  Prefs::SetInt(SIGNNUM, signNum);
  const int parts[6] = {lastSign.year, lastSign.month,  lastSign.day,
                        lastSign.hour, lastSign.minute, lastSign.second};
  for (int i = 0; i < 6; ++i) Prefs::SetInt(kDateKeys[i], parts[i]);
  Prefs::Save();
  Recompute();
  SetMarks();
  if (btnSign) btnSign->gameObject()->SetActive(false);
  if (uiRoot) uiRoot->SetActive(false);
  return true;
}

void Sign::Close() {
  updateTime_.Stop();
  waiting_ = false;
  if (uiRoot) uiRoot->SetActive(false);
}

// Checks once per real second. canSign is tested at the end because a new date alone is not enough
// once all days are collected.
platform::Routine Sign::UpdateTime() {
  while (SameDay(Now())) co_await platform::WaitRealSeconds(1);
  waiting_ = false;
  Recompute();
  if (btnSign && canSign) btnSign->gameObject()->SetActive(true);
}

void Sign::Relabel() {
  for (std::size_t i = 0; i < txtDays.size(); ++i)
    if (txtDays[i])
      // TRANSLATORS: a day's card on the sign-in board, in capitals
      txtDays[i]->text = platform::FormatText(platform::Tr("DAY %d"), {static_cast<int>(i + 1)});
}

}  // namespace car
