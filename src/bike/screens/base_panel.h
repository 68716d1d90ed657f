#pragma once
// The base of every bike screen: one live instance per screen class, the
// screen's buttons, texts and images by object name, one click handler for
// all its buttons, and show/hide that also switch the screen state.
//
// A screen's layout builds the whole object tree first and adds the screen
// component last, so that the look-ups of OnCreated see every control.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "bike/catalogue/enums_rk.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/hook.h"
#include "platform/core/object.h"

namespace platform {
class LanguageListener;
class Button;
class Text;
class Image;
}  // namespace platform

namespace bike {

// What every screen shares, whatever its own class.
class ScreenPanelBase : public platform::Component {
 public:
  ScreenPanelBase();
  ~ScreenPanelBase() override;

  std::unordered_map<std::string, platform::Ref<platform::Button>> BtnDict;
  std::unordered_map<std::string, platform::Ref<platform::Text>> TxtDict;
  std::unordered_map<std::string, platform::Ref<platform::Image>> ImgDict;
  // Id of a running show/hide animation; empty means none (no screen starts one).
  std::string CurrTween;
  bool HideAndShowFlag = false;
  // The root of the screen's visible content, assigned by the layout.
  platform::Ref<platform::GameObject> panelObj;
  // The state this screen stands for; each screen sets it when created.
  GameState gameState = GameState::NONE;

  virtual void InitRegTween() {}
  virtual void OnBtnClick(platform::GameObject* obj);
  virtual void OnShowComplete() {}
  virtual void OnHideComplete();
  virtual void HidePanel();
  virtual void ShowPanel();
  virtual void InitButton();
  virtual void InitText();
  virtual void InitImage();
  void HideAndShowPanel();
  // A menu screen's brief entrance: its content grows the last few percent
  // into place on real time. Input is never held back.
  void PopIn();

  // Writes again, in the language now chosen, the texts the screen fills at
  // run time (keyed captions follow by themselves); called on a change of
  // language while the screen is shown.
  virtual void Relabel() {}

  // Registers the controls; screens run this first in their own OnCreated.
  void OnCreated() override;

  // --- look-ups by object name (null when the layout lacks the name) ---------
  platform::Button* Btn(const std::string& name) const;
  platform::Text* Txt(const std::string& name) const;
  platform::Image* Img(const std::string& name) const;
  // The object of a named image, text or button, in that order of search.
  platform::GameObject* Obj(const std::string& name) const;
  void SetText(const std::string& name, const std::string& value) const;
  void SetActive(const std::string& name, bool active) const;
  bool IsActive(const std::string& name) const;
  bool isShown() const;

  // The click sound of the race audio; silent when nobody installs one.
  static void SetClickSound(std::function<void(platform::GameObject*)> sound);

 private:
  static platform::Hook<void(platform::GameObject*)>& ClickSound();

  std::unique_ptr<platform::LanguageListener> language_;
};

template <class T>
class BasePanel : public ScreenPanelBase {
 public:
  // The screen of this class in the loaded scene; null once it is destroyed.
  static inline platform::Ref<T> Instance;

  void OnCreated() override {
    Instance = static_cast<T*>(this);
    ScreenPanelBase::OnCreated();
  }
};

// The game-service buttons the garage and the results share: RANK (the best
// score submitted, then the leaderboards), the achievements and SHARE. True
// when name was one of them.
bool PressGameServiceButton(const std::string& name);

}  // namespace bike
