#pragma once
// Sets a race up and starts it. Lives for the process.

namespace bike {

class PlayGameManagerRk {
 public:
  static PlayGameManagerRk& Instance();

  // False until the run's first race passes its countdown; cleared only when
  // the next run starts.
  static inline bool isGameStarted = false;

  // The race set-up: traffic, the player's vehicle, pickups, in this order.
  void Init();
  // "GO": time runs and the race's routines start.
  void StartGame();

 private:
  PlayGameManagerRk() = default;
};

}  // namespace bike
