/*
 * Shows a single spark object when an AI, Wall or Police collider enters the trigger and hides it
 * when one leaves.
 */
#include "bike/race/trigger_car_spark_rk.h"

#include "bike/catalogue/resource_path_rk.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace bike {

namespace {
bool Scrapes(const platform::Collider& other) {
  return other.CompareTag(TagRk::AI) || other.CompareTag(TagRk::Wall) ||
         other.CompareTag(TagRk::Police);
}
}  // namespace

void TriggerCarSparkRk::OnStart() {
  // The effect may be active in the scene, so it is switched off before any contact.
  HideSpark();
}

void TriggerCarSparkRk::HideSpark() {
  if (spark && spark->activeSelf()) spark->SetActive(false);
}

void TriggerCarSparkRk::OnTriggerEnter(platform::Collider& other) {
  if (!Scrapes(other) || !spark) return;
  if (!spark->activeSelf()) spark->SetActive(true);
  // The spark goes to this trigger's own position, not the contact point, and is placed only on
  // entry.
  spark->transform().SetPosition(transform()->position());
}

void TriggerCarSparkRk::OnTriggerExit(platform::Collider& other) {
  if (Scrapes(other)) HideSpark();
}

}  // namespace bike
