#pragma once
// Sits on the visual of an offer to watch a video and keeps its parent (the
// offer) hidden once adverts are removed.

#include "platform/core/component.h"

namespace ads {

class VideoAdPlay2 : public platform::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  platform::GameObject* Parent() const;
};

}  // namespace ads
