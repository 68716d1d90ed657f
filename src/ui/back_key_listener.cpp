/*
 * Ties a component to the event system's back event from creation to destruction, passing it to
 * Back() only while active and enabled.
 */
#include "ui/back_key_listener.h"

#include "platform/core/object.h"
#include "platform/ui/event_system.h"

namespace ui {

void BackKeyListener::OnCreated() {
  platform::Ref<BackKeyListener> self = this;
  backListener_ = platform::EventSystem::Get().onBack.AddListener([self] {
    if (self && self->isActiveAndEnabled()) self->Back();
  });
}

void BackKeyListener::OnDestroyed() {
  platform::EventSystem::Get().onBack.RemoveListener(backListener_);
}

}  // namespace ui
