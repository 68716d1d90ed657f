/*
 * Gives screens their shared behaviour: finding controls by object name, routing clicks, and
 * showing or hiding the panel. On creation it indexes the buttons, texts and images under the
 * panel root, and the name lookups read those maps, so they find nothing before that. Showing a
 * panel also writes the global game state, which the click handler reads to stay silent during the
 * race. A free function at the end handles the game service buttons by name for whichever screen
 * passes them on.
 */
#include "bike/screens/base_panel.h"

#include <cstdint>

#include "app/gateway/game_manager.h"
#include "app/gateway/play_game_ids.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/screens/local_rankings.h"
#include "platform/i18n/language.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bike {

ScreenPanelBase::ScreenPanelBase()
    : language_(std::make_unique<platform::LanguageListener>([this] {
        // A hidden panel is skipped, so its labels are not refreshed by the language change
        // itself.
        if (isShown()) Relabel();
      })) {}
ScreenPanelBase::~ScreenPanelBase() = default;

void ScreenPanelBase::OnCreated() {
  InitButton();
  InitText();
  InitImage();
}

namespace {
// The controls of a screen are its panel root and everything below it,
// inactive ones included: most screens start hidden.
template <class T>
std::vector<T*> ControlsUnder(const platform::Ref<platform::GameObject>& root) {
  // Without a panel root the list is empty, and the three Init methods simply index nothing.
  if (!root) return {};
  return root->GetComponentsInChildren<T>(true);
}
}  // namespace

void ScreenPanelBase::InitButton() {
  for (platform::Button* button : ControlsUnder<platform::Button>(panelObj)) {
    platform::Ref<platform::GameObject> obj = button->gameObject();
    // The listener holds references and tests both at the click, so a click that arrives after the
    // panel or the button is gone does nothing.
    platform::Ref<ScreenPanelBase> self = this;
    button->onClick.AddListener([self, obj] {
      if (self && obj) self->OnBtnClick(obj.get());
    });
    // The first button found with a name wins; later ones still get the listener.
    BtnDict.try_emplace(button->gameObject()->name, button);
  }
}

void ScreenPanelBase::InitText() {
  for (platform::Text* text : ControlsUnder<platform::Text>(panelObj))
    TxtDict.try_emplace(text->gameObject()->name, text);
}

void ScreenPanelBase::InitImage() {
  for (platform::Image* image : ControlsUnder<platform::Image>(panelObj))
    ImgDict.try_emplace(image->gameObject()->name, image);
}

// One hook serves every panel; as a local static it is built on first use, whatever the order of
// start-up.
platform::Hook<void(platform::GameObject*)>& ScreenPanelBase::ClickSound() {
  static platform::Hook<void(platform::GameObject*)> sound;
  return sound;
}

void ScreenPanelBase::SetClickSound(std::function<void(platform::GameObject*)> sound) {
  ClickSound() = std::move(sound);
}

void ScreenPanelBase::OnBtnClick(platform::GameObject* obj) {
  // The race keeps its own sound; the click would cut across the engine.
  if (GameMgrRk::GameState() == GameState::PLAY_PANEL) return;
  ClickSound()(obj);
}

void ScreenPanelBase::ShowPanel() {
  if (panelObj) panelObj->SetActive(true);
  // The state changes even when there is no panel object to show.
  GameMgrRk::SetGameState(gameState);
}

void ScreenPanelBase::PopIn() {
  if (!panelObj) return;
  platform::Transform& t = panelObj->transform();
  // The object's address makes the id unique to this panel, so the kill below stops its own
  // earlier pop and leaves other panels' running.
  const std::string id = "PopIn" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
  platform::Tween::Kill(id);
  // The scale is reset only after the old tween is killed, so two pops in quick succession both
  // start from 0.94 and do not fight over the scale.
  t.SetLocalScale({0.94f, 0.94f, 1});
  platform::Tween::Scale(t, {1, 1, 1}, 0.14f)
      .SetRealTime()
      .SetEase(platform::Ease::OutSine)
      .SetId(id)
      .SetLink(panelObj.get());
}

void ScreenPanelBase::HidePanel() {
  // While CurrTween is set the call leaves everything as it is, including HideAndShowFlag, which
  // OnHideComplete reads later.
  if (!CurrTween.empty()) return;
  HideAndShowFlag = false;
  if (panelObj) panelObj->SetActive(false);
}

void ScreenPanelBase::HideAndShowPanel() {
  if (gameObject()->activeSelf()) {
    HideAndShowFlag = true;
    HidePanel();
  } else {
    ShowPanel();
  }
}

void ScreenPanelBase::OnHideComplete() {
  if (!HideAndShowFlag) {
    if (panelObj) panelObj->SetActive(false);
  } else {
    // Cleared before showing, so the next completed hide really hides the panel.
    HideAndShowFlag = false;
    ShowPanel();
  }
}

platform::Button* ScreenPanelBase::Btn(const std::string& name) const {
  auto it = BtnDict.find(name);
  // An unknown name gives null, which SetText and Obj test for.
  return it == BtnDict.end() ? nullptr : it->second.get();
}

platform::Text* ScreenPanelBase::Txt(const std::string& name) const {
  auto it = TxtDict.find(name);
  return it == TxtDict.end() ? nullptr : it->second.get();
}

platform::Image* ScreenPanelBase::Img(const std::string& name) const {
  auto it = ImgDict.find(name);
  return it == ImgDict.end() ? nullptr : it->second.get();
}

platform::GameObject* ScreenPanelBase::Obj(const std::string& name) const {
  // When different objects share a name, an image wins over a text and a text over a button.
  if (auto* i = Img(name)) return i->gameObject();
  if (auto* t = Txt(name)) return t->gameObject();
  if (auto* b = Btn(name)) return b->gameObject();
  // Plain grouping objects carry no control.
  if (panelObj) return platform::FindUiObject(*panelObj, name);
  return nullptr;
}

void ScreenPanelBase::SetText(const std::string& name, const std::string& value) const {
  if (auto* t = Txt(name)) t->SetText(value);
}

void ScreenPanelBase::SetActive(const std::string& name, bool active) const {
  // Acts only on a real change, so screens can call this repeatedly without switching the object
  // again.
  if (auto* go = Obj(name); go && go->activeSelf() != active) go->SetActive(active);
}

bool ScreenPanelBase::IsActive(const std::string& name) const {
  auto* go = Obj(name);
  return go && go->activeSelf();
}

bool ScreenPanelBase::isShown() const {
  // A panel under an inactive parent counts as not shown, whereas IsActive looks only at the
  // object's own flag.
  return panelObj && panelObj->activeInHierarchy();
}

// Returns true when the name was one of its buttons, so a caller can go on to its own buttons on
// false.
bool PressGameServiceButton(const std::string& name) {
  if (name == "btnRank") {
    const float best = PlayerManagerRk::Instance().player.HighScore();
    // The best score is sent before either board opens, on the desktop too; the cast drops the
    // fraction, so 1234.9 goes out as 1234.
    app::GameManager::submitScore(app::PlayGameIdS::LeadHighestScore,
                                  static_cast<std::int64_t>(best));
    // A phone shows the game service's boards; the desktop the runs kept here.
    if (OnPhone())
      app::GameManager::ShowLeaderboardsRequested();
    else
      OpenLocalRankings();
  } else if (name == "btnCj") {
    app::GameManager::ShowAchievementsRequested();
  } else if (name == "btnShare") {
    app::GameManager::ShareOther();
  } else {
    return false;
  }
  return true;
}

}  // namespace bike
