/*
 * Keeps the parent object's active state in step with Ads::bRemoveAds, and does nothing for an
 * object without a parent.
 */
#include "ads/video_ad_play2.h"

#include "ads/ads.h"
#include "platform/core/game_object.h"

namespace ads {

platform::GameObject* VideoAdPlay2::Parent() const {
  const platform::Transform* parent = transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

void VideoAdPlay2::OnEnabled() {
  if (auto* parent = Parent()) parent->SetActive(!Ads::bRemoveAds);
}

void VideoAdPlay2::OnDisabled() {
  auto* parent = Parent();
  if (parent && parent->IsAlive() && parent->activeSelf()) parent->SetActive(false);
}

void VideoAdPlay2::OnFrame() {
  // Polled each frame because the flag may be set while the offer is already showing.
  auto* parent = Parent();
  if (Ads::bRemoveAds && parent && parent->activeSelf()) parent->SetActive(false);
}

}  // namespace ads
