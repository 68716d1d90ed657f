/*
 * Binds buttons to handlers and keeps the shared list of live car screens. Screens join the list
 * through Enlist(), normally from OnCreated(), and leave in OnDestroyed(). Top() picks the highest
 * shown screen from it, and a language change walks it to call Relabel(). The list holds Refs, and
 * Live() drops the dead ones before handing it out.
 */
#include "car/screens/panel_base.h"

#include <algorithm>

#include "car/catalogue/enums.h"
#include "car/catalogue/player.h"
#include "car/catalogue/sound_manager.h"
#include "platform/i18n/language.h"
#include "platform/i18n/number_format.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/anim/effects.h"

namespace car {

ScreenBase::~ScreenBase() = default;

// A null button or an empty handler is skipped, so screens can bind controls their layout lacks.
// The target is held as a Ref and resolved at the click, not at binding.
void ScreenBase::RegisterBtn(platform::Button* btn, RegisterGameObj reg, platform::GameObject* go) {
  if (!btn || !reg) return;
  platform::Ref<platform::GameObject> target = go;
  btn->onClick.AddListener([reg, target] { reg(target.get()); });
}

void ScreenBase::RegisterBtn(platform::Button* btn, RegisterNull reg) {
  if (!btn || !reg) return;
  btn->onClick.AddListener([reg] { reg(); });
}

void ScreenBase::RegisterBtn(platform::Button* btn, RegisterName reg) {
  if (!btn || !reg) return;
  platform::Ref<platform::Button> self = btn;
  // The name is read at the click: a renamed object hands its new name.
  btn->onClick.AddListener([reg, self] {
    if (self) reg(self->gameObject()->name);
  });
}

// The number is fixed when the button is bound; a later change in the caller's variable does not
// reach the handler.
void ScreenBase::RegisterBtn(platform::Button* btn, RegisterNum reg, int num) {
  if (!btn || !reg) return;
  btn->onClick.AddListener([reg, num] { reg(num); });
}

void ScreenBase::RegisterBtn(platform::Button* btn, RegisterBool reg, bool b) {
  if (!btn || !reg) return;
  btn->onClick.AddListener([reg, b] { reg(b); });
}

void ScreenBase::RegisterBtn(platform::Button* btn, RegisterButton reg) {
  if (!btn || !reg) return;
  platform::Ref<platform::Button> self = btn;
  btn->onClick.AddListener([reg, self] {
    if (self) reg(self.get());
  });
}

void ScreenBase::Sound(const char* clip) {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAudio(clip);
}

platform::Button* ScreenBase::Btn(const std::string& name) const {
  return platform::FindUiByName<platform::Button>(*gameObject(), name);
}
platform::Text* ScreenBase::Txt(const std::string& name) const {
  return platform::FindUiByName<platform::Text>(*gameObject(), name);
}
platform::Image* ScreenBase::Img(const std::string& name) const {
  return platform::FindUiByName<platform::Image>(*gameObject(), name);
}
platform::GameObject* ScreenBase::Obj(const std::string& name) const {
  return platform::FindUiObject(*gameObject(), name);
}

bool ScreenBase::Shown() const {
  return uiRoot && uiRoot->activeInHierarchy();
}

// Built on first use, so it exists whenever the first screen enlists.
std::vector<platform::Ref<ScreenBase>>& ScreenBase::Registry() {
  static std::vector<platform::Ref<ScreenBase>> screens;
  return screens;
}

// Returns the shared list itself, not a copy. A caller that may create or destroy screens while
// looping has to copy it first, as Enlist() does for relabelling.
const std::vector<platform::Ref<ScreenBase>>& ScreenBase::Live() {
  auto& all = Registry();
  all.erase(std::remove_if(all.begin(), all.end(), [](const auto& r) { return !r; }), all.end());
  return all;
}

ScreenBase* ScreenBase::Top() {
  ScreenBase* top = nullptr;
  // The >= lets a later screen win a tie: with shown layers 0, 20 and 20, the last one is chosen.
  for (const auto& s : Live())
    if (s->Shown() && (!top || s->Layer() >= top->Layer())) top = s.get();
  return top;
}

void ScreenBase::Enlist() {
  // Made with the first screen; lives as long as the program, as the
  // screens come and go with their scenes.
  static platform::LanguageListener relabel([] {
    // A copy: a screen's relabel may make or end screens.
    const std::vector<platform::Ref<ScreenBase>> screens = Live();
    for (const auto& s : screens)
      if (s) s->Relabel();
  });
  // A popup's Init() and its created hook can both enlist the same screen; a second entry would
  // relabel it twice.
  for (const auto& r : Registry())
    if (r.get() == this) return;
  Registry().emplace_back(this);
}

void ScreenBase::OnCreated() {
  Enlist();
}

// A subclass that overrides this must still call it to leave the list at once.
void ScreenBase::OnDestroyed() {
  auto& all = Registry();
  all.erase(std::remove_if(all.begin(), all.end(),
                           [this](const auto& r) { return !r || r.get() == this; }),
            all.end());
}

// The balance is written with or without a burst. With one, an object lacking BurstAni is simply
// activated, and the sound plays even when there is no effect object.
void ShowCoinBalance(platform::Text* txtPlayerCoin, platform::GameObject* goldCoinsPF, bool burst) {
  if (txtPlayerCoin && PlayerManager::Instance)
    txtPlayerCoin->text = platform::FormatInteger(PlayerManager::Instance->Coins());
  if (!burst) return;
  if (goldCoinsPF) {
    if (auto* effect = goldCoinsPF->GetComponent<ui::BurstAni>())
      effect->Play();
    else
      goldCoinsPF->SetActive(true);
  }
  ScreenBase::Sound(MusicName::FreeCoins);
}

}  // namespace car
