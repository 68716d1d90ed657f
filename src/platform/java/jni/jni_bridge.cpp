/*
 * Carries out bridge calls through JNI and turns each outcome into a JavaResult. A call gets its
 * thread's environment from Env, opens a LocalFrame, resolves the class and member, converts
 * arguments with ToJni and hands the JNI call itself to Run as a lambda. Run checks for an
 * exception and copies the value out while the frame is still open. Classes found by name are
 * shared between calls through a cache guarded by classMutex_. In the other direction,
 * NativeSendMessage posts messages from Java to the MessageChannel once RegisterNatives has bound
 * it.
 */
#include "platform/java/jni/jni_bridge.h"

#include <atomic>
#include <cstdlib>
#include <functional>

#include "platform/java/descriptor.h"
#include "platform/java/message_channel.h"
#include "platform/log/log.h"

namespace platform::java {

namespace {

// The VM outlives everything (it is never destroyed); at exit, references are
// left to it rather than released from static destructors.
std::atomic<bool> gExiting{false};
// Runs as an atexit handler; from then on the destructors here skip their JNI calls.
void MarkExiting() {
  gExiting = true;
}

// Owns one global reference, taken over from whoever constructs it. It keeps the VM rather than a
// JNIEnv, because an environment belongs to a single thread and the last handle may be dropped on
// another one. It does not refer to the bridge, so a handle can still release its object after the
// bridge is gone.
class JniObject : public ObjectHandle {
 public:
  JniObject(JavaVM* vm, jobject global) : vm_(vm), ref_(global) {}
  ~JniObject() override {
    if (gExiting || !ref_) return;
    JNIEnv* env = nullptr;
    // A thread the VM does not know yet is attached first, since DeleteGlobalRef needs an
    // environment. If that fails too, the reference is left to the VM.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK &&
        vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
      return;
    env->DeleteGlobalRef(ref_);
  }
  jobject ref() const { return ref_; }

 private:
  JavaVM* vm_;
  jobject ref_;
};

// Every call gets its own local frame, so that no local reference outlives it.
class LocalFrame {
 public:
  // PushLocalFrame returns 0 on success and a negative value with an exception pending on failure,
  // which is why callers answer a frame that is not ok() with TakeException.
  explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(32) == 0) {}
  ~LocalFrame() {
    // Popping frees the local references made since the push. The null argument means that none is
    // carried over to the outer frame, so results must be copied or made global before this runs.
    if (pushed_) env_->PopLocalFrame(nullptr);
  }
  bool ok() const { return pushed_; }

 private:
  JNIEnv* env_;
  bool pushed_;
};

// JNI's FindClass wants slashes: "rk.rksdk.IabManager" becomes "rk/rksdk/IabManager".
std::string Slashed(std::string name) {
  for (auto& c : name)
    if (c == '.') c = '/';
  return name;
}

// Clears the pending exception and returns its text ("java.lang.X: message").
std::string TakeException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  // The exception must be cleared before the lookups below, because JNI allows hardly any calls
  // while one is pending. The local reference in `thrown` stays valid after the clear.
  env->ExceptionClear();
  std::string text = "java exception";
  if (!thrown) return text;
  jclass cls = env->GetObjectClass(thrown);
  jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
  if (!toString) {
    // A failed lookup raises an exception of its own, which would otherwise leak into the next JNI
    // call.
    env->ExceptionClear();
    return text;
  }
  auto s = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
  // toString is Java code and can throw as well; the fixed text then stands in for the message.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return text;
  }
  return s ? FromJavaString(env, s) : text;
}

// The ways a result can be read from a jvalue; each kind matches one family of JNI call functions.
enum class Kind { Void, Bool, Int, String, Object, Unsupported };

Kind KindOf(const std::string& type) {
  if (type == "V") return Kind::Void;
  if (type == "Z") return Kind::Bool;
  if (type == "I") return Kind::Int;
  // Must come before the general 'L' test, or strings would come back as object handles instead of
  // text. Arrays such as "[I" count as objects and are returned as handles.
  if (type == "Ljava/lang/String;") return Kind::String;
  if (!type.empty() && (type[0] == 'L' || type[0] == '[')) return Kind::Object;
  return Kind::Unsupported;
}

// Entered from Java on whichever thread called SendMessage. It copies all three strings into the
// message before posting, so nothing in the channel depends on local references, which end when
// this returns. A null text leaves message.text as it was constructed.
void JNICALL NativeSendMessage(JNIEnv* env, jclass, jstring objectName, jstring methodName,
                               jstring text) {
  JavaMessage message;
  message.objectName = FromJavaString(env, objectName);
  message.methodName = FromJavaString(env, methodName);
  if (text) message.text = FromJavaString(env, text);
  MessageChannel::Get().Post(std::move(message));
}

}  // namespace

JniBridge::JniBridge(JavaVM* vm) : vm_(vm) {
  // A function-local static runs its initializer once, so the exit handler is registered a single
  // time however many bridges are made.
  static const bool registered = [] {
    std::atexit(MarkExiting);
    return true;
  }();
  (void)registered;
}

JniBridge::~JniBridge() {
  if (gExiting) return;
  if (JNIEnv* env = Env()) {
    // The cached classes are global references owned by the bridge, which the VM would otherwise
    // keep until it ends.
    for (auto& [name, cls] : classes_) env->DeleteGlobalRef(cls);
  }
}

std::unique_ptr<JniBridge> JniBridge::CreateEmbedded(const std::string& classPath,
                                                     const std::vector<std::string>& extraOptions,
                                                     std::string* error) {
  JavaVM* vm = nullptr;
  jsize count = 0;
  // A running VM is joined as it is: the class path and extra options given here have no effect on
  // it.
  if (JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count > 0) {
    return std::make_unique<JniBridge>(vm);
  }
  std::vector<std::string> texts = {"-Djava.class.path=" + classPath,
                                    // Leave SIGINT and friends to the program.
                                    "-Xrs"};
  // All the texts must be in place before the pointers into them are taken below, because growing
  // the vector could move the strings and leave optionString dangling.
  texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());
  std::vector<JavaVMOption> options(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    options[i].optionString = texts[i].data();
    options[i].extraInfo = nullptr;
  }
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  // With JNI_FALSE an option the VM does not know makes creation fail, so a mistyped extra option
  // shows up as an error instead of being ignored.
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  const jint rc = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (rc != JNI_OK) {
    if (error) *error = "JNI_CreateJavaVM failed with " + std::to_string(rc);
    return nullptr;
  }
  return std::make_unique<JniBridge>(vm);
}

// Looked up on every call and not stored, since each thread has its own JNIEnv. JNI_EDETACHED
// means the thread is unknown to the VM and gets attached; other errors, such as an unsupported
// version, give null, which callers must check.
JNIEnv* JniBridge::Env() {
  JNIEnv* env = nullptr;
  const jint rc = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (rc == JNI_OK) return env;
  if (rc == JNI_EDETACHED &&
      vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
    return env;
  return nullptr;
}

bool JniBridge::RegisterNatives(std::string* error) {
  JNIEnv* env = Env();
  if (!env) {
    if (error) *error = "no JNI environment";
    return false;
  }
  JavaResult failure;
  // No LocalFrame is needed here: FindClass drops its local reference itself and returns one that
  // the cache owns.
  jclass cls = FindClass(env, kPlayerClass, &failure);
  if (!cls) {
    if (error) *error = failure.error;
    return false;
  }
  // Name and descriptor must match the native method declared in the Java player class exactly, or
  // the VM refuses the registration.
  static const JNINativeMethod methods[] = {
      {const_cast<char*>("SendMessage"),
       const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&NativeSendMessage)},
  };
  // A refusal may or may not leave an exception pending, so the text comes from it only when there
  // is one.
  if (env->RegisterNatives(cls, methods, 1) != JNI_OK) {
    const std::string text = env->ExceptionCheck() ? TakeException(env) : "RegisterNatives failed";
    if (error) *error = text;
    return false;
  }
  return true;
}

// Returns a class reference owned by the cache, which the caller must not delete. On failure it
// returns null and fills `failure`; the name is not cached, so a later call tries again.
jclass JniBridge::FindClass(JNIEnv* env, const std::string& dottedName, JavaResult* failure) {
  std::lock_guard lock(classMutex_);
  if (auto it = classes_.find(dottedName); it != classes_.end()) return it->second;
  jclass local = env->FindClass(Slashed(dottedName).c_str());
  if (!local) {
    *failure = JavaResult::Failure(TakeException(env));
    return nullptr;
  }
  // FindClass gives a local reference that would die with the caller's frame, so the cache needs a
  // global one to hand out across calls and threads.
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  classes_[dottedName] = global;
  return global;
}

namespace {

// Converts arguments to JNI values; strings become local references of the
// caller's frame.
std::optional<std::string> ToJni(JNIEnv* env, const std::string& descriptor, const JavaArgs& args,
                                 std::vector<jvalue>& argv) {
  // The check comes first because JNI's "A" calls take the jvalue array on trust: an int passed
  // where the method expects a reference would be read as a pointer.
  if (auto bad = CheckArguments(descriptor, args)) return bad;
  argv.assign(args.size(), jvalue{});
  for (std::size_t i = 0; i < args.size(); ++i) {
    const JavaValue& a = args[i];
    if (a.isBool()) {
      argv[i].z = a.AsBool() ? JNI_TRUE : JNI_FALSE;
    } else if (a.isInt()) {
      argv[i].i = a.AsInt();
    } else if (a.isString()) {
      argv[i].l = NewJavaString(env, a.AsString());
      if (!argv[i].l) return "out of memory for a string argument";
    } else if (a.isObject()) {
      // The cast gives null for a handle made by another bridge implementation, since it carries
      // no jobject to pass on.
      auto* obj = a.AsObject().As<JniObject>();
      if (!obj) return "argument " + std::to_string(i + 1) + " is not a Java object of this VM";
      // Borrowed from the handle, which `args` keeps alive for the length of the call.
      argv[i].l = obj->ref();
    } else {
      argv[i].l = nullptr;
    }
  }
  return std::nullopt;
}

}  // namespace

// Runs `invoke` (one JNI call of the given return type) and turns the outcome
// into a result. Objects are promoted to global references before the frame
// goes.
JavaResult JniBridge::Run(JNIEnv* env, const std::string& returnType,
                          const std::function<jvalue(JNIEnv*, const jvalue*)>& invoke,
                          const std::vector<jvalue>& argv) {
  const Kind kind = KindOf(returnType);
  // Refused before `invoke` runs, so a method returning long ("J"), for example, is never called.
  // It also means the default branches in the callers' lambdas are not reached with an unsupported
  // type.
  if (kind == Kind::Unsupported) return JavaResult::Failure("unsupported Java type " + returnType);
  const jvalue r = invoke(env, argv.data());
  // Tested before `r` is read, as the returned value means nothing once the call has thrown.
  if (env->ExceptionCheck()) return JavaResult::Failure(TakeException(env));
  switch (kind) {
    case Kind::Void:
      return JavaResult::Void();
    case Kind::Bool:
      return JavaResult::Value(r.z == JNI_TRUE);
    case Kind::Int:
      return JavaResult::Value(static_cast<int>(r.i));
    case Kind::String:
      // Java null becomes a null value here, which keeps it apart from an empty string.
      if (!r.l) return JavaResult::Value({});
      return JavaResult::Value(FromJavaString(env, static_cast<jstring>(r.l)));
    case Kind::Object: {
      if (!r.l) return JavaResult::Value({});
      jobject global = env->NewGlobalRef(r.l);
      return JavaResult::Value(JavaObject(std::make_shared<JniObject>(vm_, global)));
    }
    case Kind::Unsupported:
      break;
  }
  return JavaResult::Failure("unsupported Java type " + returnType);
}

JavaResult JniBridge::CallStatic(const std::string& className, const std::string& method,
                                 const std::string& signature, const JavaArgs& args) {
  JNIEnv* env = Env();
  if (!env) return JavaResult::Failure("no JNI environment");
  LocalFrame frame(env);
  if (!frame.ok()) return JavaResult::Failure(TakeException(env));
  JavaResult failure;
  jclass cls = FindClass(env, className, &failure);
  if (!cls) return failure;
  // The lookup matches the exact descriptor, return type included. When nothing matches, the VM
  // raises NoSuchMethodError, whose text becomes the result's error.
  jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
  if (!id) return JavaResult::Failure(TakeException(env));
  std::vector<jvalue> argv;
  if (auto bad = ToJni(env, signature, args, argv)) return JavaResult::Failure(*bad);
  const std::string ret = DescriptorReturn(signature);
  return Run(
      env, ret,
      [&](JNIEnv* e, const jvalue* a) {
        jvalue v{};
        // The JNI function must agree with the method's real return type, so the choice uses the
        // same KindOf that Run later reads the jvalue with. The default branch serves strings and
        // other objects.
        switch (KindOf(ret)) {
          case Kind::Void:
            e->CallStaticVoidMethodA(cls, id, a);
            break;
          case Kind::Bool:
            v.z = e->CallStaticBooleanMethodA(cls, id, a);
            break;
          case Kind::Int:
            v.i = e->CallStaticIntMethodA(cls, id, a);
            break;
          default:
            v.l = e->CallStaticObjectMethodA(cls, id, a);
            break;
        }
        return v;
      },
      argv);
}

JavaResult JniBridge::CallInstance(const JavaObject& target, const std::string& method,
                                   const std::string& signature, const JavaArgs& args) {
  auto* self = target.As<JniObject>();
  // Covers a null target and also a handle that is not a JniObject; both give the same error.
  if (!self) return JavaResult::Failure("java.lang.NullPointerException: " + method);
  JNIEnv* env = Env();
  if (!env) return JavaResult::Failure("no JNI environment");
  LocalFrame frame(env);
  if (!frame.ok()) return JavaResult::Failure(TakeException(env));
  jobject obj = self->ref();
  // Uses the object's own runtime class, so no class name is needed and inherited methods are
  // found too. The reference is local and goes with the frame, unlike those from FindClass.
  jclass cls = env->GetObjectClass(obj);
  jmethodID id = env->GetMethodID(cls, method.c_str(), signature.c_str());
  if (!id) return JavaResult::Failure(TakeException(env));
  std::vector<jvalue> argv;
  if (auto bad = ToJni(env, signature, args, argv)) return JavaResult::Failure(*bad);
  const std::string ret = DescriptorReturn(signature);
  return Run(
      env, ret,
      [&](JNIEnv* e, const jvalue* a) {
        jvalue v{};
        switch (KindOf(ret)) {
          case Kind::Void:
            e->CallVoidMethodA(obj, id, a);
            break;
          case Kind::Bool:
            v.z = e->CallBooleanMethodA(obj, id, a);
            break;
          case Kind::Int:
            v.i = e->CallIntMethodA(obj, id, a);
            break;
          default:
            v.l = e->CallObjectMethodA(obj, id, a);
            break;
        }
        return v;
      },
      argv);
}

JavaResult JniBridge::GetStaticField(const std::string& className, const std::string& field,
                                     const std::string& type) {
  JNIEnv* env = Env();
  if (!env) return JavaResult::Failure("no JNI environment");
  LocalFrame frame(env);
  if (!frame.ok()) return JavaResult::Failure(TakeException(env));
  JavaResult failure;
  jclass cls = FindClass(env, className, &failure);
  if (!cls) return failure;
  jfieldID id = env->GetStaticFieldID(cls, field.c_str(), type.c_str());
  if (!id) return JavaResult::Failure(TakeException(env));
  // Shares Run with the method calls for its exception check and conversion; the argument list is
  // empty because a field read takes none.
  return Run(env, type,
             [&](JNIEnv* e, const jvalue*) {
               jvalue v{};
               switch (KindOf(type)) {
                 case Kind::Bool:
                   v.z = e->GetStaticBooleanField(cls, id);
                   break;
                 case Kind::Int:
                   v.i = e->GetStaticIntField(cls, id);
                   break;
                 default:
                   v.l = e->GetStaticObjectField(cls, id);
                   break;
               }
               return v;
             },
             {});
}

JavaResult JniBridge::NewObject(const std::string& className, const std::string& signature,
                                const JavaArgs& args) {
  JNIEnv* env = Env();
  if (!env) return JavaResult::Failure("no JNI environment");
  LocalFrame frame(env);
  if (!frame.ok()) return JavaResult::Failure(TakeException(env));
  JavaResult failure;
  jclass cls = FindClass(env, className, &failure);
  if (!cls) return failure;
  // JNI names constructors "<init>", and their descriptors end in V, as in "()V".
  jmethodID id = env->GetMethodID(cls, "<init>", signature.c_str());
  if (!id) return JavaResult::Failure(TakeException(env));
  std::vector<jvalue> argv;
  if (auto bad = ToJni(env, signature, args, argv)) return JavaResult::Failure(*bad);
  return Run(
      env, "Ljava/lang/Object;",
      [&](JNIEnv* e, const jvalue* a) {
        jvalue v{};
        v.l = e->NewObjectA(cls, id, a);
        return v;
      },
      argv);
}

}  // namespace platform::java
