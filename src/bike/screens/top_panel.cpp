/*
 * Keeps the coin text current and turns a press of the back button into the action registered for
 * the current game state. The actions live in one static map outside the panel, so a screen can
 * register before a top bar exists, and entries stay until they are replaced or cleared.
 */
#include "bike/screens/top_panel.h"

#include <map>
#include <string>

#include "bike/catalogue/catalogue_notices.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "platform/ui/text.h"

namespace bike {

namespace {
std::map<GameState, std::function<void()>>& BackActions() {
  static std::map<GameState, std::function<void()>> actions;
  return actions;
}
}  // namespace

void TopPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::NONE;
  CatalogueNotices::walletChanged = [] { Refresh(); };
}

void TopPanel::OnStart() {
  UpdateTop();
}

void TopPanel::UpdateTop() {
  SetText("txtPlayerCoin", std::to_string(PlayerManagerRk::Instance().player.Coins()));
}

void TopPanel::ShowTitle(platform::TextKey title) {
  if (platform::Text* text = Txt("txtTitle")) text->SetKey(title);
}

void TopPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  if (obj->name == "btnBack") {
    auto& actions = BackActions();
    // An empty function counts as no action, since calling an empty std::function throws.
    if (auto it = actions.find(GameMgrRk::GameState()); it != actions.end() && it->second)
      it->second();
  }
  // "btnGetFree" has no action of its own.
}

void TopPanel::Refresh() {
  if (Instance) Instance->UpdateTop();
}

// Registering a state again replaces its earlier action.
void TopPanel::SetBackAction(GameState state, std::function<void()> action) {
  BackActions()[state] = std::move(action);
}

void TopPanel::ClearBackActions() {
  BackActions().clear();
}

}  // namespace bike
