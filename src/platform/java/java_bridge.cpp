/*
 * Holds the process's one Java bridge and forwards the calls made through Java to it. Each call
 * looks the bridge up afresh, so it reaches whichever one is installed at that moment. With none
 * installed, a call returns a failed result instead of following a null pointer.
 */
#include "platform/java/java_bridge.h"

#include "platform/java/message_channel.h"

namespace platform::java {

namespace {
std::unique_ptr<JavaBridge>& Installed() {
  static std::unique_ptr<JavaBridge> bridge;
  return bridge;
}
JavaResult NoBridge() {
  return JavaResult::Failure("no Java bridge");
}
}  // namespace

void Java::Install(std::unique_ptr<JavaBridge> bridge) {
  // The assignment destroys a bridge installed earlier, so pointers to it obtained from bridge()
  // must not be used afterwards.
  Installed() = std::move(bridge);
  MessageChannel::Get().AttachToEngine();
}

void Java::Uninstall() {
  Installed().reset();
}

JavaBridge* Java::bridge() {
  return Installed().get();
}

JavaResult Java::CallStatic(const std::string& className, const std::string& method,
                            const std::string& signature, const JavaArgs& args) {
  auto* b = bridge();
  return b ? b->CallStatic(className, method, signature, args) : NoBridge();
}

JavaResult Java::CallInstance(const JavaObject& target, const std::string& method,
                              const std::string& signature, const JavaArgs& args) {
  auto* b = bridge();
  if (!b) return NoBridge();
  // A null target is answered here, worded like a Java exception, so callers handle it as they
  // would any failed call.
  if (!target) return JavaResult::Failure("java.lang.NullPointerException: " + method);
  return b->CallInstance(target, method, signature, args);
}

JavaResult Java::GetStaticField(const std::string& className, const std::string& field,
                                const std::string& type) {
  auto* b = bridge();
  return b ? b->GetStaticField(className, field, type) : NoBridge();
}

JavaResult Java::NewObject(const std::string& className, const std::string& signature,
                           const JavaArgs& args) {
  auto* b = bridge();
  return b ? b->NewObject(className, signature, args) : NoBridge();
}

}  // namespace platform::java
