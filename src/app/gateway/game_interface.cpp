#include "app/gateway/game_interface.h"

namespace app {

void RunAndClear(Action& slot) {
  Action run = std::move(slot);
  slot = nullptr;
  if (run) run();
}

void GameInterface::Reward(const std::string&) {}
void GameInterface::Pay(const std::string&) {}
void GameInterface::Payed(const std::string&) {}
void GameInterface::Owed(const std::string&) {}

void GameInterface::SetInterface(std::unique_ptr<GameInterface> instance) {
  // The old implementation may be the one calling (a test scene registering
  // anew); keep it until the new one is in place.
  auto old = std::move(owned_);
  owned_ = std::move(instance);
  gameInterface = owned_.get();
}

void GameInterface::SetInterface(GameInterface* instance) {
  if (instance != owned_.get()) owned_.reset();
  gameInterface = instance;
}

}  // namespace app
