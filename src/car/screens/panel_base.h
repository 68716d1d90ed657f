#pragma once
// The base of every car screen: one live instance per screen class, the
// screen's root object, controls found by object name, and buttons bound to
// handlers of six shapes. Each registration adds one more listener: binding
// a button twice calls its handler twice per click, so screens bind once,
// when they are created.
//
// Screens also tell the keys what they want: the buttons a player most
// likely presses (the focus goes to the first one shown), what "back" means
// there, and how high they stand (a popup above the screen under it).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace car {

// Handler shapes.
using RegisterNull = std::function<void()>;
using RegisterName = std::function<void(const std::string& btnName)>;
using RegisterNum = std::function<void(int num)>;
using RegisterBool = std::function<void(bool b)>;
using RegisterButton = std::function<void(platform::Button* btn)>;
using RegisterGameObj = std::function<void(platform::GameObject* go)>;

// What every car screen shares, whatever its own class.
class ScreenBase : public platform::Component {
 public:
  ~ScreenBase() override;

  // The root of the screen's visuals; shown and hidden by activating it.
  platform::Ref<platform::GameObject> uiRoot;

  static void RegisterBtn(platform::Button* btn, RegisterGameObj reg, platform::GameObject* go);
  static void RegisterBtn(platform::Button* btn, RegisterNull reg);
  static void RegisterBtn(platform::Button* btn, RegisterName reg);
  static void RegisterBtn(platform::Button* btn, RegisterNum reg, int num);
  static void RegisterBtn(platform::Button* btn, RegisterBool reg, bool b);
  static void RegisterBtn(platform::Button* btn, RegisterButton reg);

  // A clip of the sound manager, when there is one.
  static void Sound(const char* clip);

  // Look-ups under the screen's object by name (inactive ones included; null
  // when the layout has no such name).
  platform::Button* Btn(const std::string& name) const;
  platform::Text* Txt(const std::string& name) const;
  platform::Image* Img(const std::string& name) const;
  platform::GameObject* Obj(const std::string& name) const;

  // Whether the screen is up: its root active in the scene.
  virtual bool Shown() const;
  // Higher stands above: screens 0, windows over them 10, popups 20.
  virtual int Layer() const { return 0; }
  // Names of the buttons the focus prefers here, first choice first.
  virtual std::vector<std::string> FocusOrder() const { return {}; }
  // Escape, pad B or the device's back key while this screen is on top.
  virtual void Back() {}
  // The screen's name in the run report.
  virtual std::string StateName() const { return "NONE"; }
  // Writes again, in the language now chosen, the texts the screen made at
  // run time (figures, prices, names from tables). Called on every live
  // screen, shown or not, when the language changes; captions keyed in the
  // layout follow by themselves.
  virtual void Relabel() {}

  // Every live screen, in creation order.
  static const std::vector<platform::Ref<ScreenBase>>& Live();
  // The shown screen standing highest (the later one among equals), or null.
  static ScreenBase* Top();

  // Joins the live screens (once); a screen set up before its own created
  // hook (a window its owner initialises) calls it itself.
  void Enlist();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static std::vector<platform::Ref<ScreenBase>>& Registry();
};

template <class T>
class PanelBase : public ScreenBase {
 public:
  // The screen of class T in the loaded scene; null once it is destroyed.
  static inline platform::Ref<T> Instance;

  void OnCreated() override {
    Instance = static_cast<T*>(this);
    ScreenBase::OnCreated();
  }
};

// The coin balance on a screen's coin text; with `burst`, the coin effect
// bursts (or shows) and the free-coins sound plays, as after a rewarded advert.
void ShowCoinBalance(platform::Text* txtPlayerCoin, platform::GameObject* goldCoinsPF, bool burst);

}  // namespace car
