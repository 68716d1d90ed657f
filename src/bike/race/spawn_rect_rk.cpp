/*
 * Keeps a list of the AI-tagged objects inside a trigger volume: each entry blocks spawning, and
 * spawning opens again once an exit or a sweep of dead references empties the list.
 */
#include "bike/race/spawn_rect_rk.h"

#include <algorithm>

#include "bike/catalogue/resource_path_rk.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"

namespace bike {

void SpawnRectRk::ForgetDestroyed() {
  if (aiCarList.empty()) return;
  std::erase_if(aiCarList, [](const platform::Ref<platform::GameObject>& r) { return !r; });
  if (aiCarList.empty()) canSpawn = true;
}

void SpawnRectRk::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(TagRk::AI)) return;
  canSpawn = false;
  aiCarList.emplace_back(other.gameObject());
}

void SpawnRectRk::OnTriggerExit(platform::Collider& other) {
  if (!other.CompareTag(TagRk::AI)) return;
  platform::LogDebug("SpawnRectRk OnTriggerExit");
  platform::GameObject* go = other.gameObject();
  // Dead references go in the same pass, so they cannot hold the area blocked after the last live
  // vehicle leaves.
  std::erase_if(aiCarList,
                [go](const platform::Ref<platform::GameObject>& r) { return !r || r.get() == go; });
  if (aiCarList.empty()) canSpawn = true;
}

}  // namespace bike
