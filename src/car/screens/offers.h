#pragma once
// The garage's settings window, the purchase popup of the daily gift and of
// the remove-ads offer, the rating request, and the promotion window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "car/screens/panel_base.h"

namespace platform {
class Dropdown;
class Sprite;
class Texture;
}  // namespace platform

namespace car {

class SetViewPresenter : public PanelBase<SetViewPresenter> {
 public:
  platform::Ref<platform::Button> btnSound, btnMirrors, btnGhost, btnClose;
  // The controls and the display screens, which stand in for this window.
  platform::Ref<platform::Button> btnControls, btnDisplay;
  platform::Ref<platform::GameObject> imgSet, imgonsound, imgoffsound, imgonmirrors, imgoffmirrors,
      imgonghost, imgoffghost;
  platform::Ref<platform::Dropdown> dropCamera, dropControl;

  void OnCreated() override;
  void ShowSeting();
  void HidePanel();
  void ToggleSound();
  void ToggleMirrors();
  // The best run's ghost in races, as the race's G key switches it.
  void ToggleGhost();
  void Relabel() override;

  // The window's own screens (controls, display) stand in for it: the window
  // hides while one is up and comes back when it goes, with the focus on the
  // button that opened it. A page starts hidden; its back button clicks,
  // then calls the page's Back().
  static void SetUpPage(ScreenBase& page, platform::Button* back);
  static void ShowPage(ScreenBase& page);
  static void HidePage(ScreenBase& page);
  // Opens the controls page ("btnControls") or the display page for another
  // window (the race's pause menu): hide runs as it opens, show as it goes.
  static void OpenPage(const std::string& button, std::function<void()> hide,
                       std::function<void()> show);

  int Layer() const override { return 10; }
  std::vector<std::string> FocusOrder() const override;
  void Back() override { HidePanel(); }
  std::string StateName() const override { return "SETTINGS"; }

 private:
  void ShowToggles();
  void Open(const char* button);
  // The screen this window last opened, where the focus lands on coming back.
  std::string openedFrom_;
};

// Made from a template by the garage; destroys itself when done.
class BigGiftPanel : public PanelBase<BigGiftPanel> {
 public:
  std::string iapname;  // the store product of the offer
  platform::Ref<platform::Button> btnGetGift, btnCanel;

  void OnCreated() override;
  void Geted();
  void Close();

  bool Shown() const override;
  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnGetGift", "btnCanel"}; }
  void Back() override { Close(); }
  std::string StateName() const override { return "OFFER"; }

 private:
  bool closed_ = false;  // destroyed at the end of the frame
};

// Made from a template by the results screen.
class RatePanel : public PanelBase<RatePanel> {
 public:
  platform::Ref<platform::Button> btnRate, btnCanel;

  void OnCreated() override;
  void Rate();
  void Close();

  bool Shown() const override;
  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnRate", "btnCanel"}; }
  void Back() override { Close(); }
  std::string StateName() const override { return "RATE"; }

 private:
  bool closed_ = false;
};

// The maker's other games, from the promotion feed: at most three showings a
// run, and none while the feed has nothing to show.
class PopularizeViewPresenter : public PanelBase<PopularizeViewPresenter> {
 public:
  static constexpr int kShowsPerRun = 3;

  platform::Ref<platform::Button> btnClose, btnGame3;
  platform::Ref<platform::Image> TGIcon;  // the picture of the entry shown
  platform::Ref<platform::Text> TGXc;     // its caption
  // One per entry; filled from the feed when the scene gives none.
  std::vector<std::shared_ptr<platform::Sprite>> icons;
  std::vector<std::string> xcs;
  std::vector<std::string> packages;  // what btnGame3 opens, by index

  void OnCreated() override;
  void ShowPanel();
  void HidePanel();
  int shownIndex() const { return index_; }

  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnGame3", "btnClose"}; }
  void Back() override { HidePanel(); }
  std::string StateName() const override { return "PROMOTION"; }

 private:
  void ReadFeed();
  int index_ = -1;
};

}  // namespace car
