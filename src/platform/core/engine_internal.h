#pragma once
// Inside the engine layer: how objects and components enter and leave the
// world, where a new object goes, and the work the layer's other folders add
// to the frame. Only src/platform/ includes this; game code has GameObject,
// Component, Destroy(), Instantiate() and SceneManager for the same things.

#include <cstdint>
#include <memory>

#include "platform/core/engine.h"

namespace platform {

class Scene;

namespace detail {

class EngineInternals {
 public:
  // The engine takes ownership of a live object (not a template).
  static GameObject* Adopt(std::unique_ptr<GameObject> go);
  static void ComponentAttached(Component* c);
  static void ComponentEnabledChanged(Component* c);
  static void ActiveChanged(GameObject* go, bool wasActiveInHierarchy);
  // At the end of the frame (Destroy()).
  static void QueueDestroy(GameObject* go);
  static void QueueDestroy(Component* c);
  // At once: hooks run and the object leaves every look-up now.
  static void DestroyNow(GameObject* go);
  static void DestroyNow(Component* c);
  // Every root of the scene, with its children (a scene switch).
  static void DestroySceneObjects(Scene* scene);
  // BeginDeferCreated() and EndDeferCreated() of engine.h.
  static void BeginDeferCreated();
  static void EndDeferCreated();
};

// --- Work the engine layer's folders add to the frame ---------------------------
// Registered once, from the folder's own source at start-up, and kept across
// Engine::Shutdown() like the code it names. Work of one stage runs in the order
// it was added.
enum class Stage : std::uint8_t {
  Routines,         // after the frame hooks, before the late ones
  EndOfFrame,       // after the immediate-mode pass
  AfterCleanup,     // after deferred destruction, before the modules' frame end
  FrameEnd,         // after the modules' frame end: the last work of a frame
  ShutdownObjects,  // Engine::Shutdown: after every object's hooks, before memory goes
  ShutdownReset,    // Engine::Shutdown: once the engine itself is gone
  Count
};
using StageWork = void (*)();
void AddStageWork(Stage stage, StageWork work);

// Work owned by an object or a component (routines) ends with its owner: these
// run when an object that ever owned such work is deactivated or destroyed,
// and when a component is destroyed, before the modules hear of it.
using ObjectLeftWork = void (*)(const GameObject& go);
using ComponentLeftWork = void (*)(const Component& c);
void AddOwnerLeftWork(ObjectLeftWork objectLeft, ComponentLeftWork componentLeft);

// --- Where GameObject::Create puts an object --------------------------------------
// Into the template whose builder is running, if any (resources)...
class TemplateSink {
 public:
  virtual GameObject* AdoptTemplateObject(std::unique_ptr<GameObject> go) = 0;

 protected:
  ~TemplateSink() = default;
};
TemplateSink* BuildingTemplate();
// Returns the sink that was building before, for the caller to put back.
TemplateSink* SetBuildingTemplate(TemplateSink* sink);

// ...else into the scene being built or the active scene (scene).
using SceneSource = Scene* (*)();
void SetSceneForNewObjects(SceneSource source);
// Null while no scene module is linked in.
Scene* SceneForNewObjects();

// Puts a root and all its descendants into the scene.
void MoveToScene(GameObject* root, Scene* scene);

}  // namespace detail
}  // namespace platform
