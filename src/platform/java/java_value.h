#pragma once
// Values that cross the Java bridge: arguments and results of calls.
//
// A Java object is held by an opaque, shared handle; the implementation that
// made it releases it (a JNI global reference, a simulated object) when the
// last copy goes.

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::java {

// What a bridge implementation keeps per Java object.
class ObjectHandle {
 public:
  virtual ~ObjectHandle() = default;
};

class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<ObjectHandle> handle) : handle_(std::move(handle)) {}
  bool isNull() const { return handle_ == nullptr; }
  explicit operator bool() const { return handle_ != nullptr; }
  ObjectHandle* handle() const { return handle_.get(); }
  const std::shared_ptr<ObjectHandle>& shared() const { return handle_; }
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(handle_.get());
  }

 private:
  std::shared_ptr<ObjectHandle> handle_;
};

// Java null (or a void result), a boolean, an int, a string or an object.
class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(bool b) : v_(b) {}
  JavaValue(int i) : v_(i) {}
  JavaValue(std::string s) : v_(std::move(s)) {}
  JavaValue(const char* s) : v_(std::string(s)) {}
  JavaValue(JavaObject o) {
    if (o) v_ = std::move(o);
  }

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isInt() const { return std::holds_alternative<int>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }
  bool isObject() const { return std::holds_alternative<JavaObject>(v_); }

  // Typed reads; a value of another kind reads as false, 0, "" or null.
  bool AsBool() const { return isBool() ? std::get<bool>(v_) : false; }
  int AsInt() const { return isInt() ? std::get<int>(v_) : 0; }
  std::string AsString() const { return isString() ? std::get<std::string>(v_) : std::string(); }
  JavaObject AsObject() const { return isObject() ? std::get<JavaObject>(v_) : JavaObject(); }

 private:
  std::variant<std::monostate, bool, int, std::string, JavaObject> v_;
};

using JavaArgs = std::vector<JavaValue>;

// The outcome of one bridge operation. A Java exception (or a missing class,
// method or field) gives ok = false with the exception's text in `error`.
struct JavaResult {
  bool ok = true;
  JavaValue value;
  std::string error;

  static JavaResult Value(JavaValue v) { return {true, std::move(v), {}}; }
  static JavaResult Void() { return {true, {}, {}}; }
  static JavaResult Failure(std::string text) { return {false, {}, std::move(text)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace platform::java
