#pragma once
// Scenes: registered by build index and by name, built by a builder function.
// A load switches at the end of the frame; a background load reports progress,
// holds at 0.9 until activation is allowed, then switches.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/hook.h"

namespace platform {

class GameObject;
struct SceneAccess;

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  // Root objects of this scene, in creation order (destroyed ones excluded).
  std::vector<GameObject*> GetRootObjects() const;
  bool isLoaded() const { return loaded_; }

 private:
  friend class SceneManager;
  friend class Engine;
  friend struct SceneAccess;
  int buildIndex_;
  std::string name_;
  bool loaded_ = false;
};

// A background load. Progress climbs to 0.9 and holds there while
// allowSceneActivation is false; isDone turns true once the scene is active.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Registers a scene; the builder creates its objects (GameObject::Create puts
  // them into the scene being built).
  static void Register(int buildIndex, const std::string& name, Builder builder);
  static void ClearRegistry();
  static bool Exists(int buildIndex);
  static bool Exists(const std::string& name);
  static int sceneCountInBuildSettings();

  // Switches at the end of this frame. An unknown scene logs an error and does nothing.
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  // Start-up only: builds the scene at once, before the first frame.
  static void LoadSceneImmediately(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  static Scene* GetActiveScene();
  // A scene is to replace the active one: loaded at the end of this frame, or
  // loading in the background.
  static bool switchPending();
  // Told the build index of a scene about to be built, after the old scene's
  // objects are gone and before the new one's builder runs (a race that is
  // recorded or replayed seeds its random choices here).
  static inline Hook<void(int buildIndex)> building;
  // The scene that objects kept alive across loads belong to.
  static Scene* persistentScene();

  // Frames a background load takes to reach 0.9 (a stand-in for streaming).
  static constexpr int kBackgroundLoadFrames = 3;
};

}  // namespace platform
