#pragma once
// Messages from Java to the game: (object name, method name, text).
//
// Java may send from any of its threads; the channel queues the message and
// delivers it on the main thread at the start of the next frame (the engine's
// one-thread contract). Delivery finds the active object of that name and
// hands the message to each of its components that receive Java messages.

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/hook.h"

namespace platform::java {

// A component that takes messages by method name. Returns whether it has a
// method of that name.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual bool OnJavaMessage(const std::string& method, const std::optional<std::string>& text) = 0;
};

struct JavaMessage {
  std::string objectName;
  std::string methodName;
  std::optional<std::string> text;  // nullopt: Java sent null
};

class MessageChannel : public EngineModule {
 public:
  static MessageChannel& Get();

  // Any thread.
  void Post(JavaMessage message);
  // Main thread: delivers what was queued before the call; messages posted by
  // a receiver wait for the next delivery. Returns how many were delivered.
  int DeliverPending();
  // Delivers one message now; false when no object or component takes it.
  bool Deliver(const JavaMessage& message);
  int pendingCount();
  void Clear();

  // Registers the channel with the current engine (again after a shutdown).
  void AttachToEngine();

  void OnFrameBegin() override { DeliverPending(); }

  // Told every message delivered (a recording of a race keeps them).
  static inline Hook<void(const JavaMessage&)> delivered;
  // While a replay plays, the game hears the recorded messages, not the
  // device's own: what is posted is dropped at delivery.
  bool replaying = false;

 private:
  std::mutex mutex_;
  std::deque<JavaMessage> queue_;
};

}  // namespace platform::java
