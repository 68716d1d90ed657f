#pragma once
// Inside the engine: where new objects go, and the end-of-frame scene switch.

namespace platform {
class GameObject;
class Scene;
namespace detail {
// The scene being built, or else the active scene.
Scene* SceneForNewObjects();
void MoveToScene(GameObject* root, Scene* scene);
// Advances background loads and performs a pending switch (end of frame).
void ProcessSceneLoads();
void ResetSceneState();
}  // namespace detail
}  // namespace platform
