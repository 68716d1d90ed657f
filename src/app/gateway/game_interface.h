#pragma once
// The reward-and-purchase callback contract. Each variant registers one
// implementation at start-up; Android's answers (through AndroidRecMsg) and the
// bypass paths of the gateway and the advert scheduler call it.

#include <functional>
#include <memory>
#include <string>

namespace app {

// A parameterless continuation; an empty function stands for "no action".
using Action = std::function<void()>;

// Runs the continuation in `slot` once and leaves the slot empty. The slot is
// emptied before the call, so a continuation that stores a new one keeps it.
void RunAndClear(Action& slot);

class GameInterface {
 public:
  virtual ~GameInterface() = default;

  // A rewarded advert has paid out; `rewardItem` names the message that said
  // so ("AdmobReward", ...), or is empty in bypass mode.
  virtual void Reward(const std::string& rewardItem);
  // The purchase of product `pId` has completed.
  virtual void Pay(const std::string& pId);
  // The store reports product `pId` as already paid.
  virtual void Payed(const std::string& pId);
  // The store reports that the user owns `owedItem` (purchase restoration).
  virtual void Owed(const std::string& owedItem);

  // Registers the variant's implementation; the gateway owns it from then on.
  static void SetInterface(std::unique_ptr<GameInterface> instance);
  // Registers an implementation owned elsewhere (tests); it must outlive its
  // registration.
  static void SetInterface(GameInterface* instance);

  // The registered implementation, or null before start-up registered one.
  static inline GameInterface* gameInterface = nullptr;
  // Pending continuations, at most one each; a new request replaces the old.
  static inline Action rewardAction;
  static inline Action payAction;
  // The placement index of the last rewarded request; stored only.
  static inline int fr = -1;

 private:
  static inline std::unique_ptr<GameInterface> owned_;
};

}  // namespace app
