/*
 * Shows the stored settings in the screen's controls and writes each change back to the game
 * object as it happens. ShowPanel finds the sliders, UpdateSet fills the controls and attaches
 * their listeners, and Relabel puts the dropdown choices into the current language. From then on
 * dropdown and slider changes arrive through those listeners, and button presses through
 * OnBtnClick, which runs UpdateSet again after a toggle.
 */
#include "bike/screens/set_panel.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/string_rk.h"
#include "bike/screens/controls_panel.h"
#include "bike/screens/display_panel.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/screen_links.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/i18n/translate.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "racing/input_hints.h"
#include "racing/replay/race_ghost.h"

namespace bike {

namespace {
// Gives null when the root is missing or no slider has the name, so callers test the result before
// using it.
platform::Slider* SliderUnder(platform::GameObject* root, const char* name) {
  if (!root) return nullptr;
  for (auto* s : root->GetComponentsInChildren<platform::Slider>(true))
    if (s->gameObject()->name == name) return s;
  return nullptr;
}
// Music is told apart by its clip's name alone. A source without a clip is not music, and the test
// of clip keeps its name from being read through null.
bool IsMusic(const platform::AudioSource& source) {
  return source.clip && source.clip->name() == StringRk::MusicClipName;
}
}  // namespace

// The position in the list is the stored value: UpdateSet selects by the enum's number and
// DropCameraChange casts the index back. Reordering the labels would make a saved choice show as
// the other view.
std::vector<std::string> SetPanel::CameraChoices() {
  // TRANSLATORS: camera choices: from the rider's eyes, or from behind the bike
  return {platform::Tr("RIDER VIEW"), platform::Tr("CHASE VIEW")};
}

// Tied to ControlRk by position in the same way: picking BUTTONS stores index 1.
std::vector<std::string> SetPanel::ControlChoices() {
  // TRANSLATORS: steering choices: on-screen buttons, or an on-screen wheel
  return {racing::TiltChoiceLabel(), platform::Tr("BUTTONS"), platform::Tr("WHEEL")};
}

// The language may also change while the screen is hidden (the DISPLAY screen
// opened from it chooses it), so showing the screen comes here too.
void SetPanel::Relabel() {
  for (auto [name, choices] :
       {std::pair{"dropCamera", CameraChoices()}, std::pair{"dropControl", ControlChoices()}})
    if (platform::Dropdown* drop = DropdownNamed(name)) {
      // The loop variable is a copy of the pair, so its list can be moved from; the elements of
      // the braced list are const. Only the labels are replaced here, and the selected index is
      // not written.
      drop->options = std::move(choices);
      drop->RefreshShownValue();
    }
  // Guards a call that comes before OnCreated or UpdateSet has set the pointer.
  if (game) SetText("txtSensitivityV", ShortestDecimal(game->Sensitivity()));
}

void SetPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::SET_PANEL;
  game = &GameMgrRk::Instance().game;
  HidePanel();
  // The link captures no panel and looks Instance up at each call, so it does nothing when there
  // is no settings screen.
  ScreenLinks::showSetPanel = [] {
    if (Instance) Instance->ShowPanel();
  };
}

void SetPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  PopIn();
  // The sliders are looked up only while unset, and before UpdateSet, which skips any it does not
  // have.
  if (!volumeSlider) volumeSlider = SliderUnder(panelObj.get(), "volumeSlider");
  if (!musicSlider) musicSlider = SliderUnder(panelObj.get(), "musicSlider");
  if (!sensitivitySlider) sensitivitySlider = SliderUnder(panelObj.get(), "sensitivitySlider");
  UpdateSet();
  Relabel();
}

platform::Dropdown* SetPanel::DropdownNamed(const char* name) const {
  platform::GameObject* go = Obj(name);
  return go ? go->GetComponent<platform::Dropdown>() : nullptr;
}

void SetPanel::UpdateSet() {
  if (!game) game = &GameMgrRk::Instance().game;
  const bool mirrors = game->IsMirrorsOpened();
  SetActive("imgOnmirrors", mirrors);
  SetActive("imgOffmirrors", !mirrors);
  const bool ghost = racing::replay::GhostEnabled();
  SetActive("imgOnghost", ghost);
  SetActive("imgOffghost", !ghost);

  // The listeners capture this reference instead of a bare this and test it before calling into
  // the panel.
  platform::Ref<SetPanel> self = this;
  platform::Dropdown* camera = DropdownNamed("dropCamera");
  platform::Dropdown* control = DropdownNamed("dropControl");
  // The last showing's listeners go before anything is written, and each
  // control gets its one new listener after its value: filling the screen
  // changes no setting (a stale sensitivity listener would otherwise store
  // the speed-dependent value over the chosen one).
  if (camera) camera->onValueChanged.RemoveAllListeners();
  if (control) control->onValueChanged.RemoveAllListeners();
  if (volumeSlider) volumeSlider->onValueChanged.RemoveAllListeners();
  if (musicSlider) musicSlider->onValueChanged.RemoveAllListeners();
  if (sensitivitySlider) sensitivitySlider->onValueChanged.RemoveAllListeners();

  if (camera) {
    camera->SetValue(static_cast<int>(game->CameraCar()));
    camera->onValueChanged.AddListener([self](int i) {
      if (self) self->DropCameraChange(i);
    });
  }
  if (control) {
    control->SetValue(static_cast<int>(game->Control()));
    control->onValueChanged.AddListener([self](int i) {
      if (self) self->DropControlChange(i);
    });
  }
  const float sensitivity = game->Sensitivity();
  // Keeps the division below from dividing by zero when the range is not positive. With a minimum
  // of 1 and a range of 4, a sensitivity of 3 puts the slider at (3 - 1) / 4 = 0.5.
  const float span = game->sensitivitySub > 0 ? game->sensitivitySub : 1;
  if (volumeSlider) volumeSlider->SetValue(game->Volume());
  if (musicSlider) musicSlider->SetValue(game->Music());
  if (sensitivitySlider)
    sensitivitySlider->SetValue((sensitivity - game->sensitivityMinMax[0]) / span);
  SetText("txtSensitivityV", ShortestDecimal(sensitivity));

  if (volumeSlider)
    volumeSlider->onValueChanged.AddListener([self](float f) {
      if (self) self->SliderVolumeChange(f);
    });
  if (musicSlider)
    musicSlider->onValueChanged.AddListener([self](float f) {
      if (self) self->SliderMusicChange(f);
    });
  if (sensitivitySlider)
    sensitivitySlider->onValueChanged.AddListener([self](float p) {
      if (self) self->SliderSensitivityChange(p);
    });
}

void SetPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnClose") {
    HidePanel();
    GameMgrRk::SetGameState(GameMgrRk::PreGameState);
  } else if (name == "btnMirrors") {
    game->SetIsMirrorsOpened(!game->IsMirrorsOpened());
    // Redraws the on and off images from the stored value. Running UpdateSet again does not double
    // the listeners, since it removes the old ones first.
    UpdateSet();
  } else if (name == "btnGhost") {
    racing::replay::SetGhostEnabled(!racing::replay::GhostEnabled());
    UpdateSet();
  } else if (name == "btnControls") {
    ControlsPanel::OpenFromSettings();
  } else if (name == "btnDisplay") {
    DisplayPanel::OpenFromSettings();
  }
}

// The index is cast without a range check, so the dropdown must offer no more entries than
// ControlRk has values.
void SetPanel::DropControlChange(int i) {
  game->SetControl(static_cast<ControlRk>(i));
}

// The race reads the camera when it starts, so the choice is kept for the
// next race (the race's own camera button changes it during a race).
void SetPanel::DropCameraChange(int i) {
  game->SetCameraCar(static_cast<CameraCarRk>(i));
}

// Stores the volume first, then applies it to the sources found at this moment, so the change is
// heard while the slider moves.
void SetPanel::SliderVolumeChange(float f) {
  game->SetVolume(f);
  SetVolumeAudioVolume(f);
}

void SetPanel::SliderMusicChange(float f) {
  game->SetMusic(f);
  SetMusicAudioVolume(f);
}

void SetPanel::SliderSensitivityChange(float p) {
  // The inverse of the slider position in UpdateSet: with a minimum of 1 and a range of 4, p = 0.5
  // gives 3. The label then reads the value back from the game object instead of showing p.
  game->SetSensitivity(game->sensitivityMinMax[0] + game->sensitivitySub * p);
  SetText("txtSensitivityV", ShortestDecimal(game->Sensitivity()));
}

void SetPanel::SetVolumeAudioVolume(float f) {
  // Sources without a clip are skipped here and in SetMusicAudioVolume, so they keep the volume
  // they had.
  for (auto* source : platform::FindObjectsOfType<platform::AudioSource>(true))
    if (source->clip && !IsMusic(*source)) source->volume = f;
}

void SetPanel::SetMusicAudioVolume(float f) {
  for (auto* source : platform::FindObjectsOfType<platform::AudioSource>(true))
    if (IsMusic(*source)) source->volume = f;
}

}  // namespace bike
