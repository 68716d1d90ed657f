#pragma once
// Reading JNI type descriptors: "(Ljava/lang/String;I)Landroid/content/Intent;".

#include <optional>
#include <string>
#include <vector>

#include "platform/java/java_value.h"

namespace platform::java {

// The parameter types of a method descriptor ("I", "Ljava/lang/String;"), or
// nullopt when it is malformed.
std::optional<std::vector<std::string>> DescriptorParameters(const std::string& descriptor);
// The return type of a method descriptor ("V", "Z", ...); "" when malformed.
std::string DescriptorReturn(const std::string& descriptor);
// Whether a value can be passed for a parameter of this type.
bool ValueFitsType(const JavaValue& value, const std::string& type);
// Checks the arguments against the descriptor; an error text when they do not fit.
std::optional<std::string> CheckArguments(const std::string& descriptor, const JavaArgs& args);

}  // namespace platform::java
