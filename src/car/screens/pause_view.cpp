/*
 * Freezes the race by setting the time scale to 0 and disabling audio sources, and runs the menu
 * from which the player leaves that state. Pause only freezes; the menu needs a separate ShowPanel
 * call, with its figures coming from UpdatePauseInfo. ResumeGame hides the menu and hands Resume
 * to PauseAni as its action, so the race stays frozen until the last picture is over. Quitting and
 * restarting skip the countdown and undo the freeze themselves before loading a scene. Choices
 * made in the settings are stored in SetManager and passed to the race through the onController
 * and onCamera hooks.
 */
#include "car/screens/pause_view.h"

#include <algorithm>

#include "car/catalogue/enums.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/set.h"
#include "car/catalogue/sound_manager.h"
#include "car/screens/choice_words.h"
#include "car/screens/offers.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/render/texture.h"
#include "platform/resources/prefab.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace car {

namespace {
void SetShown(const platform::Ref<platform::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
const platform::AudioSource* ButtonSource() {
  SoundManager* sound = SoundManager::Instance.get();
  return sound ? sound->btnAudioSource.get() : nullptr;
}
}  // namespace

// --- the countdown --------------------------------------------------------------

void PauseAni::Picture(int index) {
  // Caption and picture are filled independently, so either may be absent. A msgid made of digits,
  // such as "3", is written verbatim, while a word goes through SetKey. An empty or null msgid
  // also passes all_of, so it is written as blank text instead of being looked up.
  if (caption && index >= 0 && index < static_cast<int>(captions.size())) {
    const platform::TextKey& key = captions[index];
    const std::string_view word = key.msgid ? key.msgid : "";
    const bool number =
        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (number) {
      caption->text = std::string(word);
      caption->verbatim = true;
    } else {
      caption->SetKey(key);
      caption->verbatim = false;
    }
  }
  // An index outside daosu leaves the previous sprite in place.
  if (!img || index < 0 || index >= static_cast<int>(daosu.size())) return;
  img->sprite = daosu[index];
  // At the picture's own size.
  if (daosu[index] && daosu[index]->texture)
    if (auto* rect = img->gameObject()->GetComponent<platform::RectTransform>())
      rect->sizeDelta = {static_cast<float>(daosu[index]->texture->width()),
                         static_cast<float>(daosu[index]->texture->height())};
}

// Calling this during a running countdown starts it over and drops the earlier action without
// running it. num counts the pictures still to finish and the one on screen has index num - 1, so
// 4 goes with Picture(3).
void PauseAni::Show(std::function<void()> a) {
  action = std::move(a);
  t = 0;
  num = 4;
  Picture(3);
  transform()->SetLocalScale({1, 1, 1});
  gameObject()->SetActive(true);
}

// A num of 0 means idle. t grows by 2 a second, so it reaches 1 after half a second, while the
// scale shrinks by 0.3 a second from 1 to about 0.85. Unscaled time is needed because the pause
// holds the time scale at 0.
void PauseAni::OnFrame() {
  if (num <= 0) return;
  const float dt = platform::Time::unscaledDeltaTime();
  t += 2 * dt;
  const platform::Vec3 s = transform()->localScale();
  transform()->SetLocalScale(s - platform::Vec3(0.3f * dt));
  if (t < 1) return;
  transform()->SetLocalScale({1, 1, 1});
  // Whatever t had beyond 1 is dropped, so a long frame moves on by one picture at most: with dt =
  // 2, t becomes 4 and num still falls by just 1.
  t = 0;
  num -= 1;
  if (num == 0) {
    // The action is moved out and the object hidden before the call, so an action that calls Show
    // again gets a fresh countdown that nothing here clears or hides afterwards.
    auto run = std::move(action);
    action = nullptr;
    gameObject()->SetActive(false);
    if (run) run();
    return;
  }
  Picture(num - 1);
}

// --- the pause menu ----------------------------------------------------------------

void PauseViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  if (dropCamera) dropCamera->onValueChanged.AddListener([this](int i) { DropCameraChange(i); });
  if (dropControl) dropControl->onValueChanged.AddListener([this](int i) { DropControlChange(i); });
  RegisterBtn(btnResume.get(), RegisterNull([this] { ResumeGame(); }));
  RegisterBtn(btnQuit.get(), RegisterNull([this] { OnBtnQuitClick(); }));
  RegisterBtn(btnShowSet.get(), RegisterNull([this] {
                Sound(MusicName::ButtonClick);
                SetShown(imgSet, true);
                SetShown(imgPause, false);
              }));
  RegisterBtn(btnCloseSet.get(), RegisterNull([this] {
                Sound(MusicName::ButtonClick);
                SetShown(imgSet, false);
                SetShown(imgPause, true);
              }));
  RegisterBtn(btnRestart.get(), RegisterNull([this] { OnBtnRestartClick(); }));
  RegisterBtn(btnSetControls.get(),
              RegisterNull([this] { OpenPage("btnControls", "btnSetControls"); }));
  RegisterBtn(btnSetDisplay.get(),
              RegisterNull([this] { OpenPage("btnDisplay", "btnSetDisplay"); }));
  RegisterBtn(btnMirrors.get(), RegisterNull([this] {
                Sound(MusicName::ButtonClick);
                if (SetManager* set = SetManager::Instance) {
                  set->SetUseMirrorsSetting(!set->UseMirrors());
                  set->SetUseMirrors(set->UseMirrors());
                }
                ShowToggles();
              }));
  RegisterBtn(btnSound.get(), RegisterNull([this] {
                if (SetManager* set = SetManager::Instance) set->SetSoundMute(!set->SoundMute());
                ShowToggles();
              }));
}

// Pause keeps no list of what it disabled, so this enables every source it finds, including one
// that was off before the pause. With restartLoops, looping sources that are not playing start
// again; one-shot sounds are left as they are.
void PauseViewPresenter::EnableSources(bool restartLoops) {
  for (platform::AudioSource* source : platform::FindObjectsOfType<platform::AudioSource>(true)) {
    source->SetEnabled(true);
    if (restartLoops && source->loop && !source->isPlaying()) source->Play();
  }
}

void PauseViewPresenter::Pause() {
  SetShown(raceControls, false);
  platform::Time::SetTimeScale(0);
  // Without a SoundManager this is null, and then no source is spared.
  const platform::AudioSource* keep = ButtonSource();
  for (platform::AudioSource* source : platform::FindObjectsOfType<platform::AudioSource>())
    if (source != keep) source->SetEnabled(false);
  paused_ = true;
}

void PauseViewPresenter::Resume() {
  SetShown(raceControls, true);
  platform::Time::SetTimeScale(1);
  EnableSources(true);
  paused_ = false;
}

void PauseViewPresenter::ShowToggles() {
  const SetManager* set = SetManager::Instance;
  // With no SetManager the icons fall back to mirrors on and sound on.
  const bool mirrors = !set || set->UseMirrors();
  const bool muted = set && set->SoundMute();
  SetShown(imgonmirrors, mirrors);
  SetShown(imgoffmirrors, !mirrors);
  SetShown(imgoffsound, muted);
  SetShown(imgonsound, !muted);
}

void PauseViewPresenter::ShowPanel() {
  SetShown(uiRoot, true);
  SetShown(imgPause, true);
  // ResumeGame hides just uiRoot and leaves the flags of its pages alone, so each opening has to
  // put the menu back on its first page.
  SetShown(imgSet, false);
  SetDefController();
  ShowToggles();
  if (SetManager* set = SetManager::Instance) {
    // Setting these with notification would run the change handlers, which would store the values
    // just read and call the race's hooks again.
    if (dropCamera) dropCamera->SetValueWithoutNotify(set->CameraType());
    if (dropControl) dropControl->SetValueWithoutNotify(set->ControlType());
  }
}

void PauseViewPresenter::UpdatePauseInfo(int score, float dis, int miss, float high) {
  // Kept so that Relabel can write the texts again in another language without asking the race.
  figures_ = Figures{score, dis, miss, high};
  ShowPauseInfo();
}

void PauseViewPresenter::ShowPauseInfo() {
  if (!figures_) return;
  const Figures& f = *figures_;
  if (txtScore) txtScore->text = platform::FormatInteger(f.score);
  if (txtDistance)
    txtDistance->text =
        // TRANSLATORS: the distance driven, in kilometres, in capitals as in "12.3KM"
        platform::FormatText(platform::TrC("pause figures", "%.1fKM"), {f.distance});
  if (txtMiss) txtMiss->text = platform::FormatInteger(f.miss);
  if (txtHightSpeed)
    txtHightSpeed->text =
        // TRANSLATORS: seconds driven at high speed, in capitals as in "8.5SEC"
        platform::FormatText(platform::TrC("pause figures", "%.1fSEC"), {f.highSpeed});
}

void PauseViewPresenter::Relabel() {
  ShowPauseInfo();
  ShowChoices(dropCamera.get(), CameraViewWords());
  ShowChoices(dropControl.get(), SteeringWords());
}

void PauseViewPresenter::ResumeGame() {
  SetShown(uiRoot, false);
  // The action may run two seconds later, when the scene could be gone; the Ref is tested then, so
  // a destroyed presenter is not touched.
  platform::Ref<PauseViewPresenter> self = this;
  auto resume = [self] {
    if (self) self->Resume();
  };
  if (pauseAni)
    pauseAni->Show(resume);
  else
    resume();
}

void PauseViewPresenter::OnBtnQuitClick() {
  // Loops are not restarted because the scene is about to be replaced. The time scale belongs to
  // the whole program, so the next scene would start frozen if it stayed at 0.
  EnableSources(false);
  platform::Time::SetTimeScale(1);
  platform::SceneManager::LoadScene(GameMgr::Instance ? GameMgr::Instance->garageName
                                                      : std::string(SceneNames::Garage));
}

void PauseViewPresenter::OnBtnRestartClick() {
  Sound(MusicName::ButtonClick);
  EnableSources(false);
  platform::Time::SetTimeScale(1);
  if (const platform::Scene* scene = platform::SceneManager::GetActiveScene())
    platform::SceneManager::LoadScene(scene->name());
}

void PauseViewPresenter::DropControlChange(int i) {
  if (SetManager::Instance) SetManager::Instance->SetControlType(i);
  SetDefController();
}

// The scheme is read back from SetManager, so a new choice must be stored before this is called.
// Without a SetManager the race gets 0.
void PauseViewPresenter::SetDefController() {
  const int type = SetManager::Instance ? SetManager::Instance->ControlType() : 0;
  if (onController) onController(type);
}

// Unlike the control scheme, the index goes straight to the race, even when there is no SetManager
// to store it.
void PauseViewPresenter::DropCameraChange(int i) {
  if (SetManager::Instance) SetManager::Instance->SetCameraType(i);
  if (onCamera) onCamera(i);
}

namespace {
// The copy becomes a sibling of root, not a child, so it can be seen while the menu itself is
// hidden. It is activated explicitly because the templates are inactive.
platform::GameObject* CopyBeside(platform::GameObject* from, platform::GameObject* root) {
  if (!from || !root) return nullptr;
  platform::Transform* parent = root->transform().parent();
  platform::GameObject* copy = platform::Instantiate(*from, parent);
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalEulerAngles({0, 0, 0});
  copy->SetActive(true);
  return copy;
}
}  // namespace

void PauseViewPresenter::CreateReminder() {
  CopyBeside(Reminder.get(), uiRoot.get());
  Pause();
}

void PauseViewPresenter::CreateFristTs(int ts) {
  // The order must match the tip kinds: 0 is high speed and 3 the wrong side. A kind outside 0 to
  // 3 returns before Pause, so it never freezes the race.
  const platform::Ref<platform::GameObject>* tips[] = {&tsHighSpeed, &tsOverTake, &tsOverTakeCombo,
                                                       &tsErrorRoad};
  if (ts < 0 || ts > 3) return;
  CopyBeside(tips[ts]->get(), uiRoot.get());
  Pause();
}

// The link's name is stored for FocusOrder, and the two callbacks hide the settings page and bring
// it back. Both test the Ref first, as the presenter may be destroyed while the other page is
// open.
void PauseViewPresenter::OpenPage(const char* page, const char* from) {
  Sound(MusicName::ButtonClick);
  pageOpenedFrom_ = from;
  platform::Ref<PauseViewPresenter> self = this;
  SetViewPresenter::OpenPage(
      page,
      [self] {
        if (self) SetShown(self->imgSet, false);
      },
      [self] {
        if (self) SetShown(self->imgSet, true);
      });
}

std::vector<std::string> PauseViewPresenter::FocusOrder() const {
  if (imgSet && imgSet->activeSelf()) {
    // The name is not cleared, so after a visit through btnSetDisplay the order stays
    // btnSetDisplay, then btnCloseSet, until another link is used.
    if (pageOpenedFrom_.empty()) return {"btnCloseSet"};
    return {pageOpenedFrom_, "btnCloseSet"};
  }
  return {"btnResume", "btnRestart"};
}

// Steps back one level: from the settings to the menu, and from the menu into the race by the same
// countdown as the resume button.
void PauseViewPresenter::Back() {
  if (imgSet && imgSet->activeSelf()) {
    Sound(MusicName::ButtonClick);
    SetShown(imgSet, false);
    SetShown(imgPause, true);
  } else {
    ResumeGame();
  }
}

}  // namespace car
