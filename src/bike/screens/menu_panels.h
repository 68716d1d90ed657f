#pragma once
// The screens between the title and a race: the title itself with its exit
// confirmation and the loading overlay (first scene), then the map choice, the
// race-mode choice and the map loading screen (garage scene; the mode and
// loading screens also sit in each race scene, where the pause screen opens
// the mode choice).

#include <memory>
#include <vector>

#include "bike/screens/base_panel.h"

namespace platform {
struct AsyncOperation;
}

namespace bike {

class MapRk;

// Scene build indices of the journey.
inline constexpr int kFirstScene = 0;
inline constexpr int kGarageScene = 1;
inline constexpr int kFirstRaceScene = 2;

// The shortest decimal text that reads back as the same float ("3.5", "120").
std::string ShortestDecimal(float value);

class FirstPanel : public BasePanel<FirstPanel> {
 public:
  std::shared_ptr<platform::AsyncOperation> operation;

  void OnCreated() override;
  void OnStart() override;
  void ShowPanel() override;
  void Relabel() override;
  void OnBtnClick(platform::GameObject* obj) override;
  // Escape on the title: the exit dialog, whose QUIT ends the game.
  void AskToQuit();
};

class ExitPanel : public BasePanel<ExitPanel> {
 public:
  void OnCreated() override;
  void OnBtnClick(platform::GameObject* obj) override;
};

// Covers the screen while the next scene loads; the new scene replaces it.
class LoadWaitPanel : public BasePanel<LoadWaitPanel> {
 public:
  void OnCreated() override;
};

class MapPanel : public BasePanel<MapPanel> {
 public:
  std::vector<MapRk>* maps = nullptr;
  int mapIndex = 0;

  void OnCreated() override;
  void OnStart() override;
  void ShowPanel() override;
  void Relabel() override;
  void ShowMaps();
  void OnBtnClick(platform::GameObject* obj) override;
};

class ModePanel : public BasePanel<ModePanel> {
 public:
  void OnCreated() override;
  void ShowPanel() override;
  void OnBtnClick(platform::GameObject* obj) override;
};

class LoadPanel : public BasePanel<LoadPanel> {
 public:
  std::shared_ptr<platform::AsyncOperation> operation;

  void OnCreated() override;
  void ShowPanel() override;
  void Relabel() override;
  void OnFrame() override;
  // The build index the current map races in.
  static int RaceSceneIndex();
};

// Moves a marker image under a button, centred on it.
void PutMarkerOn(platform::GameObject* marker, platform::GameObject* button);

}  // namespace bike
