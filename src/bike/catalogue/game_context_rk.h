#pragma once
// Start-up of the bike variant.
//
// GameContextRk builds the catalogues: vehicles first, then maps. The race
// scene's set-up asks for it too, so the catalogues exist even when a race is
// the first scene loaded.

#include "platform/core/component.h"

namespace bike {

class GameContextRk {
 public:
  static GameContextRk& Instance();
  // Forgets the catalogues, the settings, the screen state and the model
  // cache, so that their next use loads them from the store open then: a
  // second run of the game in this process starts from its own data folder.
  static void Reset();
  void Init();

 private:
  GameContextRk() = default;
};

// The first scene's start-up component. When created it gives the gateway the
// bike variant's package id, registers GameImp as the purchase and reward
// handler, and builds the catalogues, in that order.
class GameContextInitRk : public platform::Component {
 public:
  void OnCreated() override;
};

}  // namespace bike
