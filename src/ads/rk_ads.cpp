/*
 * Draws the promotions in the GUI pass and opens the one that is clicked. Starting sets the static
 * scale, fills the shared list and builds scaled fallback pictures. Every later GUI pass picks a
 * row position from the game state, walks AdsWL::gameWLManager by index and hands entries to the
 * button row or to the full-screen drawer. startx is the row's cursor within a pass, while
 * bSwitchPage, bShowFullAds and preShowTime carry the full-screen state from one pass to the next.
 */
#include "ads/rk_ads.h"

#include "ads/promotion_art.h"
#include "ads/promotion_safety.h"
#include "app/gateway/game_interface.h"
#include "app/gateway/game_rk.h"
#include "app/gateway/u3d_call.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/time/time.h"

namespace ads {

namespace {

using app::GameStateRk;

// Reads the static scale, so OnStart must set it first. The cast truncates, and the floor of 1
// keeps a very small screen from asking for an empty texture. On a screen 1200 wide the scale is
// 1.5, and a width of 60 becomes 90 pixels.
std::shared_ptr<platform::Texture> Scaled(const std::shared_ptr<platform::Texture>& t, float w,
                                          float h) {
  return t->ResizedBilinear(std::max(1, static_cast<int>(w * RkAds::xScale)),
                            std::max(1, static_cast<int>(h * RkAds::yScale)));
}

bool IsPlayState(GameStateRk s) {
  return s == GameStateRk::PAUSE || s == GameStateRk::GAMEPLAY || s == GameStateRk::GAMEOVER;
}

}  // namespace

RkAds* RkAds::AddTo(platform::GameObject* parent) {
  auto* go = platform::GameObject::Create("RkAds", parent ? &parent->transform() : nullptr);
  return go->AddComponent<RkAds>();
}

void RkAds::CheckRk() {
  if (app::GameRk::packageName == "test") platform::LogError("Package Name Not Set");
  if (!app::GameInterface::gameInterface) platform::LogError("GameInterface Not Set");
}

void RkAds::OnStart() {
  const AdsWL::WorkScope work;
  CheckRk();
  // Layout is written for a screen 800 units wide and the height plays no part: 1600 x 900 gives
  // 2.0 on both axes.
  xScale = platform::Application::screenWidth() / 800.0f;
  yScale = xScale;
  rkAds = this;
  // Set before the address is checked, so a run without a feed address logs that once and not at
  // every restart of the display.
  if (!listRequested) {
    listRequested = true;
    if (!AdsWL::bEnabled || AdsWL::Server.empty()) {
      platform::LogInfo(
          "Promotion feed off: no feed address is set (--feed-url, REDLINE_FEED_URL)");
    } else {
      if (AdsWL::LoadCache()) AdsWL::gameWLManager.loadTextures();
      AdsWL::getAds();
    }
  }
  if (!gameImg) gameImg = promotion::PlaceholderPicture();
  if (!gameClose) gameClose = promotion::CloseButtonPicture();
  // Scaled from the kept originals, so a second start never enlarges an already reduced copy.
  // OnGui takes a null copy to mean that this has not run.
  gameImgTmp = Scaled(gameImg, 60, 60);
  gameCloseTmp = Scaled(gameClose, 45, 46);
}

void RkAds::OnDestroyed() {
  // A newer display may already have put itself here in its OnStart, and its pointer must survive
  // the old one's end.
  if (rkAds == this) rkAds = nullptr;
}

void RkAds::OpenEntry(const GameWL& g) {
  // One field holds either a web address or a package id, and the prefix decides. A text such as
  // "httpfoo" is judged as an address only; it is not tried as a package id when refused.
  if (g.package.rfind("http", 0) == 0) {
    if (promotion::IsWebAddress(g.package))
      platform::Application::OpenURL(g.package);
    else
      platform::LogWarning("Promotion link refused: " + g.package);
  } else if (promotion::IsPackageId(g.package)) {
    app::U3dCall::OpenDownload(g.package);
  } else {
    platform::LogWarning("Promotion link refused, not a package id: " + g.package);
  }
}

void RkAds::OnGui() {
  // Cleared ahead of the early return, so drawn() reports nothing left over from an earlier pass.
  drawn_.clear();
  if (!gameImgTmp || !gameCloseTmp) return;  // not started yet
  const AdsWL::WorkScope work;
  GameWLManager::ReleaseRetired();
  GameWLManager& list = AdsWL::gameWLManager;
  const GameStateRk state = app::GameRk::gameState;
  platform::Vec2 pos = list.storeShowPos;
  if (state == GameStateRk::MENU)
    pos = list.menuShowPos;
  else if (state == GameStateRk::EXIT)
    pos = list.exitShowPos;
  else if (IsPlayState(state))
    pos = list.playShowPos;
  // Positions are in 800-wide units. The cursor is reset in every pass because ShowAdsBtn moves it
  // along.
  startx = pos.x * xScale;
  starty = pos.y * yScale;
  space = 5 * xScale;

  for (int i = 0; i < static_cast<int>(list.gameWLS.size()); ++i) {
    GameWL& g = list.gameWLS[i];
    if (g.adtype == 1) {
      // ShowAdsFullads uses the texture without checking it and relies on this test. Skipping
      // leaves bShowFullAds as it is, so a promotion that was open when play began shows again
      // afterwards.
      if (state == GameStateRk::GAMEPLAY || !g.texture) continue;
      const double now = platform::Time::time();
      // The first choice needs no wait, as preShowTime starts at 0. Later ones need strictly more
      // than the interval: with 60 and a close at time 100, nothing is chosen until after 160. A
      // showcount of 3 lets counts 0, 1 and 2 through.
      if (bSwitchPage && (preShowTime == 0 || now - preShowTime > g.showinterval) &&
          g.hasShowCount < g.showcount) {
        bShowFullAds = true;
        bSwitchPage = false;
        preShowTime = now;
        ++g.hasShowCount;
      }
      if (bShowFullAds) ShowAdsFullads(i);
    } else if (g.adtype == 0) {
      bool show = g.bStoreShow;
      if (state == GameStateRk::MENU)
        show = g.bMenuShow;
      else if (state == GameStateRk::EXIT)
        show = g.bExitShow;
      else if (IsPlayState(state))
        show = g.bPlayShow;
      if (show) ShowAdsBtn(i);
    }
  }
}

void RkAds::ShowAdsBtn(int index) {
  const GameWL& g = AdsWL::gameWLManager.gameWLS[index];
  // An entry whose picture is not there yet still takes its place in the row and can be clicked.
  const platform::Texture* picture = g.texture ? g.texture.get() : gameImgTmp.get();
  if (!picture) return;
  const platform::Vec2 size = g.texture ? GameWLManager::DrawnSize(g)
                                        : platform::Vec2(static_cast<float>(picture->width()),
                                                         static_cast<float>(picture->height()));
  const platform::GuiRect rect{startx, starty, size.x, size.y};
  if (platform::Gui::InvisibleButton(rect)) OpenEntry(g);
  platform::Gui::DrawTexture(rect, picture);
  drawn_.push_back({index, rect, false, !g.texture});
  // With startx 20, a picture 60 wide and a space of 5, the next button begins at 85.
  startx += rect.width + space;
}

void RkAds::ShowAdsFullads(int index) {
  const GameWL& g = AdsWL::gameWLManager.gameWLS[index];
  const platform::Texture* picture = g.texture.get();
  const platform::Vec2 size = GameWLManager::DrawnSize(g);
  const float w = size.x, h = size.y;
  const platform::GuiRect rect{(platform::Application::screenWidth() - w) * 0.5f,
                               (platform::Application::screenHeight() - h) * 0.5f, w, h};
  const float cw = static_cast<float>(gameCloseTmp->width());
  const float ch = static_cast<float>(gameCloseTmp->height());
  const platform::GuiRect close{rect.x + rect.width - cw, rect.y, cw, ch};
  // The close button is asked first: it sits over the picture.
  if (platform::Gui::InvisibleButton(close)) {
    // The interval is counted again from the close, not from the moment the promotion was chosen.
    preShowTime = platform::Time::time();
    bShowFullAds = false;
    bSwitchPage = true;
  } else if (platform::Gui::InvisibleButton(rect)) {
    OpenEntry(g);
  }
  platform::Gui::DrawTexture(rect, picture);
  platform::Gui::DrawTexture(close, gameCloseTmp.get());
  drawn_.push_back({index, rect, true, false});
}

}  // namespace ads
