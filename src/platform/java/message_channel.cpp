/*
 * Takes messages posted under a mutex and hands them on in posting order. DeliverPending drains
 * the queue and passes each message to Deliver, which looks up the target only then, so an object
 * missing by that time costs a warning.
 */
#include "platform/java/message_channel.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace platform::java {

MessageChannel& MessageChannel::Get() {
  static MessageChannel channel;
  return channel;
}

void MessageChannel::Post(JavaMessage message) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(message));
}

int MessageChannel::pendingCount() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size());
}

void MessageChannel::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

void MessageChannel::AttachToEngine() {
  Engine::Get().AddModule(this);
}

int MessageChannel::DeliverPending() {
  std::deque<JavaMessage> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue in one step and lets receivers run unlocked; one that calls Post
    // would otherwise lock the same non-recursive mutex again.
    batch.swap(queue_);
  }
  // Checked after the swap, so the batch is discarded rather than kept until the replay ends.
  if (replaying) return 0;
  int count = 0;
  for (auto& m : batch)
    if (Deliver(m)) ++count;
  return count;
}

bool MessageChannel::Deliver(const JavaMessage& m) {
  GameObject* target = FindObject(m.objectName);
  if (!target) {
    LogWarning("Java message to missing object \"" + m.objectName + "\" (" + m.methodName +
               ") dropped");
    return false;
  }
  bool handled = false;
  // Components destroyed by a receiver go at the end of the frame, so the
  // snapshot stays valid through this loop.
  for (auto* receiver : target->GetComponents<MessageReceiver>()) {
    // The call stands left of ||, so later receivers still get the message once one has handled
    // it.
    handled = receiver->OnJavaMessage(m.methodName, m.text) || handled;
  }
  if (!handled) {
    LogWarning("Java message " + m.methodName + " has no receiver on \"" + m.objectName + "\"");
    return false;
  }
  delivered(m);
  return true;
}

}  // namespace platform::java
