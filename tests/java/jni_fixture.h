#pragma once
// One JVM per test process, with the SDK stand-ins on its class path and the
// game's receiver scene around it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/java/java_bridge.h"
#include "platform/java/jni/jni_bridge.h"

namespace redline_test {

// Starts (or joins) the VM, installs the JNI bridge, registers the natives and
// resets the stand-ins. Fails the test when no VM can be had.
void InstallJniBridge();

// The stand-ins' record of calls, one per line.
std::vector<std::string> StandInCalls();
void SetStandIn(const std::string& key, const std::string& value);
// A static void call into a stand-in class, expected to succeed.
void CallStandIn(const std::string& className, const std::string& method,
                 const std::string& signature, const platform::java::JavaArgs& args = {});

}  // namespace redline_test
