#pragma once
// Static batching: the static renderers under a root are merged, per material
// and per stretch of road, into a few large meshes drawn by new objects. The
// originals stay (their colliders, names and children still matter) but are
// no longer drawn. Static means it: a merged part that moves later does not
// move on screen.

#include <string>

namespace platform {

class GameObject;

class StaticBatch {
 public:
  // Length of road (world z) that one merged mesh covers, so that far
  // stretches can still be culled.
  static constexpr float kChunkLength = 120.0f;
  // Merges the active, enabled renderers marked isStatic under root (root
  // included). Returns how many renderers went into batches.
  static int Combine(GameObject* root);
};

}  // namespace platform
