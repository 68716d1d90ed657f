#pragma once
// The Java bridge over JNI: the one Android uses, and the one the tests run
// against an embedded JVM with Java stand-ins of the SDK.
//
// Implements: static and instance calls, static field reads and object
// creation with bool, int, string and object values; messages from Java
// through the player class's native SendMessage. Every call runs in its own
// local reference frame; objects handed to the game are global references,
// released when the last JavaObject copy goes. A pending Java exception is
// cleared after every call and returned as a failed result with its text.
//
// Not implemented: arrays, long/float/double values, Java-side callbacks other
// than SendMessage.

#include <jni.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/java/java_bridge.h"

namespace platform::java {

class JniBridge : public JavaBridge {
 public:
  // Uses a running VM (on Android, the one the activity runs in).
  explicit JniBridge(JavaVM* vm);
  ~JniBridge() override;

  // Creates the process's one VM with this class path, or joins the one that
  // already runs. Returns null with `error` set when no VM can be had.
  static std::unique_ptr<JniBridge> CreateEmbedded(const std::string& classPath,
                                                   const std::vector<std::string>& extraOptions,
                                                   std::string* error);

  // Binds the player class's native SendMessage(String, String, String) to the
  // game's message channel. Java may call it from any thread.
  bool RegisterNatives(std::string* error);

  JavaResult CallStatic(const std::string& className, const std::string& method,
                        const std::string& signature, const JavaArgs& args) override;
  JavaResult CallInstance(const JavaObject& target, const std::string& method,
                          const std::string& signature, const JavaArgs& args) override;
  JavaResult GetStaticField(const std::string& className, const std::string& field,
                            const std::string& type) override;
  JavaResult NewObject(const std::string& className, const std::string& signature,
                       const JavaArgs& args) override;

  JavaVM* vm() const { return vm_; }
  // The calling thread's environment, attaching the thread when needed.
  JNIEnv* Env();

 private:
  jclass FindClass(JNIEnv* env, const std::string& dottedName, JavaResult* failure);
  JavaResult Run(JNIEnv* env, const std::string& returnType,
                 const std::function<jvalue(JNIEnv*, const jvalue*)>& invoke,
                 const std::vector<jvalue>& argv);

  JavaVM* vm_;
  std::mutex classMutex_;
  std::map<std::string, jclass> classes_;  // global references
};

// UTF-8 <-> Java strings. Malformed UTF-8 becomes U+FFFD instead of reaching
// the VM (whose modified UTF-8 reader does not forgive).
jstring NewJavaString(JNIEnv* env, const std::string& utf8);
std::string FromJavaString(JNIEnv* env, jstring s);

}  // namespace platform::java
