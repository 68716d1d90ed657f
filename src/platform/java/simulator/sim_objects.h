/*
 * Holds the state behind the simulated Java objects. They share a base that carries the Java class
 * name, which instance calls use to find their handler, and the handlers cast back to the concrete
 * type to read or change its fields.
 */
#pragma once
// The simulator's Java objects.

#include <map>
#include <memory>
#include <string>

#include "platform/java/java_value.h"

namespace platform::java {

class SimObject : public ObjectHandle {
 public:
  explicit SimObject(std::string className) : className(std::move(className)) {}
  // Const, so an object cannot change class after it is made.
  const std::string className;
};

struct SimUri : SimObject {
  explicit SimUri(std::string text) : SimObject("android.net.Uri"), text(std::move(text)) {}
  std::string text;
};

struct SimIntent : SimObject {
  SimIntent() : SimObject("android.content.Intent") {}
  std::string action;
  std::string package;
  std::string data;
  std::string type;
  std::map<std::string, std::string> extras;
  int flags = 0;
  // A chooser wraps the intent the user picks a target for.
  std::shared_ptr<ObjectHandle> target;
  std::string chooserTitle;
};

template <class T, class... A>
JavaObject MakeSimObject(A&&... args) {
  return JavaObject(std::make_shared<T>(std::forward<A>(args)...));
}

}  // namespace platform::java
