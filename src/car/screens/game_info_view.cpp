/*
 * Shows the running race's figures, turns the speed needle, floats the overtaking scores and
 * places two warnings in two shared slots. The slots are read from the images' own places a frame
 * after the start, before which no warning should be moved. The figure updates also store their
 * raw values, from which Relabel writes the texts again in a new language. OnFrame moves only the
 * floating scores; everything else changes when its method is called.
 */
#include "car/screens/game_info_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace car {

namespace {
// The dial's speed keeps two figures at least, "07", as the needle's face
// always has.
std::string SpeedText(float speed) {
  // Rounded before the test for one digit, so 7.2 gives "07" while 9.6 becomes 10 and gets no
  // zero.
  const auto whole = static_cast<std::int64_t>(std::lround(speed));
  const std::string text = platform::FormatInteger(whole);
  return whole >= 0 && whole < 10 ? "0" + text : text;
}
}  // namespace

void GameInfoViewPresenter::OnStart() {
  if (imgOverTake) imgOverTake->gameObject()->SetActive(false);
  if (imgErrorRoad) imgErrorRoad->gameObject()->SetActive(false);
  StartRoutine(AfterFirstFrame());
}

platform::Routine GameInfoViewPresenter::AfterFirstFrame() {
  co_await platform::NextFrame();
  TakeSlots();
}

void GameInfoViewPresenter::TakeSlots() {
  // pos0 is the slot a lone warning takes, pos1 the one for a second warning beside it.
  if (imgHighSpeed) pos0 = imgHighSpeed->transform()->position();
  if (imgErrorRoad) pos1 = imgErrorRoad->transform()->position();
}

void GameInfoViewPresenter::UpdateCurrentSpeed(float speed) {
  figures_.speed = speed;
  if (txtCurrentSpeed) txtCurrentSpeed->text = SpeedText(speed);
  // The needle stops at either end of its dial while the text goes on showing the real speed. At
  // half of kNeedleSpeed, k is 0.5 and the needle stands midway between rest and full.
  const float k = std::clamp(speed / kNeedleSpeed, 0.0f, 1.0f);
  temp = {0, 0, kNeedleRest + (kNeedleFull - kNeedleRest) * k};
  if (imgIndic) imgIndic->transform()->SetLocalEulerAngles(temp);
}

void GameInfoViewPresenter::UpdateHighSpeed(float f) {
  figures_.highSpeed = f;
  if (txtHighSpeed) txtHighSpeed->text = platform::FormatDecimal(f, 1);
}

void GameInfoViewPresenter::UpdateScore(int score) {
  figures_.score = score;
  if (txtScore) txtScore->text = platform::FormatInteger(score);
}

void GameInfoViewPresenter::UpdateDistance(float distance) {
  figures_.distance = distance;
  if (txtDistance) txtDistance->text = platform::FormatDecimal(distance, 2);
}

void GameInfoViewPresenter::UpdateDis(float distanceKm) {
  // The raw kilometres are stored, but the text cuts off the part metre: 0.3509 km shows as 350. A
  // negative distance shows as 0.
  figures_.distanceKm = distanceKm;
  // Whole metres driven: the figure only counts up as the car covers them.
  if (txtDis)
    txtDis->text = platform::FormatText(
        // TRANSLATORS: metres driven, under the score plate, in capitals as in "350 M"
        platform::TrC("distance in metres", "%'d M"),
        {static_cast<int>(std::max(0.0f, distanceKm) * 1000)});
}

void GameInfoViewPresenter::UpdateComboTime(float f) {
  if (imgComboTime) imgComboTime->SetFillAmount(f);
}

void GameInfoViewPresenter::ShowOrHideOverTake(bool isShow, int combo) {
  if (isShow && txtCombo) txtCombo->text = "X" + std::to_string(combo);
  if (imgOverTake) imgOverTake->gameObject()->SetActive(isShow);
}

void GameInfoViewPresenter::ShowOverTakeScore(bool isRight, const std::string& str) {
  const platform::Ref<platform::Text>& t = isRight ? RightScoreAni : LeftScoreAni;
  if (!t) return;
  Floating& f = isRight ? right_ : left_;
  // The resting place is read once only. A later score can arrive while the text is still raised,
  // and reading it again then would make each float start higher than the last.
  if (!f.restTaken) {
    f.rest = t->transform()->localPosition();
    f.restTaken = true;
  }
  // A new score on the same side starts afresh from the bottom.
  f.age = 0;
  t->text = str;
  t->color.a = 1;
  t->transform()->SetLocalPosition(f.rest);
  t->gameObject()->SetActive(true);
}

void GameInfoViewPresenter::OnFrame() {
  const float dt = platform::Time::deltaTime();
  Float(LeftScoreAni, left_, dt);
  Float(RightScoreAni, right_, dt);
}

void GameInfoViewPresenter::Float(const platform::Ref<platform::Text>& t, Floating& f, float dt) {
  // A negative age means that no score is floating on this side.
  if (!t || f.age < 0) return;
  f.age += dt;
  if (f.age >= kScoreSeconds) {
    f.age = -1;
    // Place and opacity are put back before hiding, so the text is left as it was found.
    t->transform()->SetLocalPosition(f.rest);
    t->color.a = 1;
    t->gameObject()->SetActive(false);
    return;
  }
  const float k = f.age / kScoreSeconds;
  // The rise is even over the whole time, while the fade waits until kScoreFadeFrom and then falls
  // in a straight line to 0. If that were 0.5, a k of 0.75 would give an opacity of 0.5.
  t->transform()->SetLocalPosition(f.rest + platform::Vec3{0, kScoreRise * k, 0});
  t->color.a = k <= kScoreFadeFrom ? 1 : 1 - (k - kScoreFadeFrom) / (1 - kScoreFadeFrom);
}

bool GameInfoViewPresenter::Showing(const platform::Ref<platform::Image>& img) const {
  // Asks for the image's own switch, so a warning still counts as showing while a parent object is
  // hidden.
  return img && img->gameObject()->activeSelf();
}

void GameInfoViewPresenter::Place(const platform::Ref<platform::Image>& img,
                                  const platform::Vec3& at) {
  if (img) img->transform()->SetPosition(at);
}

void GameInfoViewPresenter::ShowOrHideHighSpeed(bool b) {
  if (!imgHighSpeed) return;
  // Acts only on a change, so repeated calls with the same value don't move a warning already
  // placed.
  if (b && !Showing(imgHighSpeed)) {
    imgHighSpeed->gameObject()->SetActive(true);
    // Whichever warning comes first takes pos0 and the second pos1. If high speed shows alone at
    // pos0 and the wrong side follows at pos1, ending high speed moves the wrong side up to pos0.
    Place(imgHighSpeed, Showing(imgErrorRoad) ? pos1 : pos0);
  } else if (!b && Showing(imgHighSpeed)) {
    imgHighSpeed->gameObject()->SetActive(false);
    if (Showing(imgErrorRoad)) Place(imgErrorRoad, pos0);
  }
}

void GameInfoViewPresenter::UpdateErrorRoad(float errorRoadTime) {
  if (!imgErrorRoad) return;
  // Exactly 0 hides the warning; any other value shows it and updates its time.
  if (errorRoadTime != 0) {
    if (!Showing(imgErrorRoad)) {
      imgErrorRoad->gameObject()->SetActive(true);
      Place(imgErrorRoad, Showing(imgHighSpeed) ? pos1 : pos0);
    }
    figures_.errorRoad = errorRoadTime;
    if (txtErrorRoadTime) txtErrorRoadTime->text = platform::FormatDecimal(errorRoadTime, 1);
  } else if (Showing(imgErrorRoad)) {
    imgErrorRoad->gameObject()->SetActive(false);
    if (Showing(imgHighSpeed)) Place(imgHighSpeed, pos0);
  }
}

void GameInfoViewPresenter::Relabel() {
  // A figure that was never given is skipped, but one given as 0 is still written, as the test is
  // for a value being present.
  const Figures f = figures_;
  // Only the text is written, as the needle's angle doesn't depend on the language.
  if (f.speed && txtCurrentSpeed) txtCurrentSpeed->text = SpeedText(*f.speed);
  if (f.highSpeed) UpdateHighSpeed(*f.highSpeed);
  if (f.score) UpdateScore(*f.score);
  if (f.distance) UpdateDistance(*f.distance);
  if (f.distanceKm) UpdateDis(*f.distanceKm);
  // The stored time outlives the warning, so going through UpdateErrorRoad here could bring a
  // hidden warning back.
  if (f.errorRoad && txtErrorRoadTime)
    txtErrorRoadTime->text = platform::FormatDecimal(*f.errorRoad, 1);
}

void GameInfoViewPresenter::ShowPanel() {
  if (uiRoot) uiRoot->SetActive(true);
}

void GameInfoViewPresenter::HidePanel() {
  if (uiRoot) uiRoot->SetActive(false);
}

}  // namespace car
