#include "jni_fixture.h"

#include <sstream>

namespace redline_test {

using platform::java::Java;
using platform::java::JniBridge;

void InstallJniBridge() {
  std::string error;
  auto bridge = JniBridge::CreateEmbedded(REDLINE_STANDIN_JAR, {"-Xcheck:jni"}, &error);
  ASSERT_NE(bridge, nullptr) << error;
  ASSERT_TRUE(bridge->RegisterNatives(&error)) << error;
  // Ownership moves here, so `bridge` is empty afterwards and later calls go through Java. The
  // reset below needs the installed bridge.
  Java::Install(std::move(bridge));
  CallStandIn("redline.standin.StandIns", "reset", "()V");
}

std::vector<std::string> StandInCalls() {
  const auto r = Java::CallStatic("redline.standin.StandIns", "calls", "()Ljava/lang/String;");
  EXPECT_TRUE(r.ok) << r.error;
  std::vector<std::string> lines;
  std::istringstream in(r.value.AsString());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void SetStandIn(const std::string& key, const std::string& value) {
  CallStandIn("redline.standin.StandIns", "set", "(Ljava/lang/String;Ljava/lang/String;)V",
              {key, value});
}

void CallStandIn(const std::string& className, const std::string& method,
                 const std::string& signature, const platform::java::JavaArgs& args) {
  const auto r = Java::CallStatic(className, method, signature, args);
  ASSERT_TRUE(r.ok) << className << "." << method << ": " << r.error;
}

}  // namespace redline_test
