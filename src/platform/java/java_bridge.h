#pragma once
// The Java bridge: calls from the game into Java, and text messages from Java
// back to a named game object.
//
// Two implementations sit behind JavaBridge: the JNI one (Android, and the
// tests against a JVM) and the device-services simulator for desktop play.
//
// Names: classes are written dotted ("android.content.Intent"); methods carry a
// JNI type descriptor ("(Ljava/lang/String;)V"), because a Java method is only
// found by name and exact parameter types (Intent.createChooser takes a
// CharSequence, not a String). Field types are descriptors too ("Z").

#include <memory>
#include <string>
#include <vector>

#include "platform/java/java_value.h"

namespace platform::java {

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  virtual JavaResult CallStatic(const std::string& className, const std::string& method,
                                const std::string& signature, const JavaArgs& args) = 0;
  virtual JavaResult CallInstance(const JavaObject& target, const std::string& method,
                                  const std::string& signature, const JavaArgs& args) = 0;
  virtual JavaResult GetStaticField(const std::string& className, const std::string& field,
                                    const std::string& type) = 0;
  virtual JavaResult NewObject(const std::string& className, const std::string& signature,
                               const JavaArgs& args) = 0;
};

// The engine's own Java player class: it holds the running activity in its
// static field "currentActivity" and the native "SendMessage"(object, method,
// text) through which Java addresses the game.
inline constexpr const char* kPlayerClass = "redline.platform.GamePlayer";

// Descriptors the game's calls use.
namespace sig {
inline constexpr const char* kVoid = "()V";
inline constexpr const char* kBool = "()Z";
inline constexpr const char* kString = "()Ljava/lang/String;";
inline constexpr const char* kStringToVoid = "(Ljava/lang/String;)V";
inline constexpr const char* kTwoStringsToVoid = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* kBoolField = "Z";
inline constexpr const char* kIntField = "I";
inline constexpr const char* kStringField = "Ljava/lang/String;";
}  // namespace sig

// The process's bridge. Until one is installed every call fails with
// "no Java bridge" (the desktop editor mode never calls it).
class Java {
 public:
  static void Install(std::unique_ptr<JavaBridge> bridge);
  static void Uninstall();
  static JavaBridge* bridge();

  static JavaResult CallStatic(const std::string& className, const std::string& method,
                               const std::string& signature, const JavaArgs& args = {});
  static JavaResult CallInstance(const JavaObject& target, const std::string& method,
                                 const std::string& signature, const JavaArgs& args = {});
  static JavaResult GetStaticField(const std::string& className, const std::string& field,
                                   const std::string& type);
  static JavaResult NewObject(const std::string& className,
                              const std::string& signature = sig::kVoid, const JavaArgs& args = {});
};

}  // namespace platform::java
