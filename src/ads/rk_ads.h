#pragma once
// The promotion display: a row of picture buttons of the maker's other games
// and, now and then, one full-screen promotion with a close button, drawn in
// the immediate-mode pass and chosen by the life-cycle state the gateway
// reports (app::GameRk::gameState).
//
// When it starts it shows the cached list at once and asks the service for a
// fresh one in the background (ads/ads_wl.h); a run without network shows the
// cache, or nothing, and never waits. Pictures are drawn at their own size
// times the screen's scale (fitted to the screen); their textures hold no
// more pixels than that.

#include <memory>
#include <vector>

#include "ads/ads_wl.h"
#include "ads/game_wl.h"
#include "platform/core/component.h"
#include "platform/imgui/gui.h"

namespace platform {
class GameObject;
class Texture;
}  // namespace platform

namespace ads {

class RkAds : public platform::Component {
 public:
  static inline RkAds* rkAds = nullptr;  // the live display, set when it starts
  static inline AdsWL adsWL;             // its state is static
  // Screen width / 800, on both axes so pictures keep their proportions.
  static inline float xScale = 1;
  static inline float yScale = 1;
  // The list is read from the cache and asked for once a run: a display that
  // starts again (a scene reloaded) keeps the list, its pictures and counts.
  static inline bool listRequested = false;

  // Scene content; built-in stand-ins when the scene sets none.
  std::shared_ptr<platform::Texture> gameImg;
  std::shared_ptr<platform::Texture> gameClose;
  std::shared_ptr<platform::Texture> gameImgTmp;    // 60 x 60 at the screen's scale
  std::shared_ptr<platform::Texture> gameCloseTmp;  // 45 x 46 at the screen's scale
  float startx = 20;
  float starty = 10;
  float space = 10;
  bool bSwitchPage = true;    // a full-screen promotion may be chosen
  double preShowTime = 0;     // game time of the last full-screen choice or close
  bool bShowFullAds = false;  // the full-screen promotion is on screen

  // A display on its own object in the scene being built.
  static RkAds* AddTo(platform::GameObject* parent = nullptr);

  void OnStart() override;
  void OnGui() override;
  void OnDestroyed() override;

  static void CheckRk();
  // Opens a web address (http, https) or a package's store page; refuses the rest.
  static void OpenEntry(const GameWL& entry);

  // What the last pass drew, in order: the entry's index and where.
  struct Drawn {
    int entry = -1;
    platform::GuiRect rect;
    bool fullScreen = false;
    bool placeholder = false;
  };
  const std::vector<Drawn>& drawn() const { return drawn_; }

 private:
  void ShowAdsBtn(int index);
  void ShowAdsFullads(int index);
  std::vector<Drawn> drawn_;
};

}  // namespace ads
