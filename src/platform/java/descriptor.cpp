/*
 * Parses JNI method descriptors and checks call arguments against them. CheckArguments splits the
 * descriptor with DescriptorParameters, then tests the values one by one with ValueFitsType.
 * DescriptorReturn runs the same parser first, so both refuse the same malformed text.
 */
#include "platform/java/descriptor.h"

namespace platform::java {

std::optional<std::vector<std::string>> DescriptorParameters(const std::string& descriptor) {
  std::vector<std::string> out;
  if (descriptor.empty() || descriptor[0] != '(') return std::nullopt;
  std::size_t i = 1;
  while (i < descriptor.size() && descriptor[i] != ')') {
    // A type keeps its leading brackets: "([ILjava/lang/String;)V" gives "[I" and
    // "Ljava/lang/String;".
    const std::size_t start = i;
    while (i < descriptor.size() && descriptor[i] == '[') ++i;
    if (i >= descriptor.size()) return std::nullopt;
    if (descriptor[i] == 'L') {
      const auto end = descriptor.find(';', i);
      if (end == std::string::npos) return std::nullopt;
      i = end + 1;
    } else {
      ++i;
    }
    out.push_back(descriptor.substr(start, i - start));
  }
  if (i >= descriptor.size()) return std::nullopt;
  return out;
}

std::string DescriptorReturn(const std::string& descriptor) {
  if (!DescriptorParameters(descriptor)) return {};
  // The parser has already found a ')', so find cannot fail here.
  return descriptor.substr(descriptor.find(')') + 1);
}

bool ValueFitsType(const JavaValue& v, const std::string& type) {
  if (type.empty()) return false;
  if (type == "Z") return v.isBool();
  if (type == "I") return v.isInt();
  // A string also fits the interface and the base class that String has. An object handle is
  // accepted without a look at its Java class, and null fits references but not Z or I.
  if (type == "Ljava/lang/String;" || type == "Ljava/lang/CharSequence;" ||
      type == "Ljava/lang/Object;")
    return v.isString() || v.isObject() || v.isNull();
  if (type[0] == 'L' || type[0] == '[') return v.isObject() || v.isNull();
  return false;
}

std::optional<std::string> CheckArguments(const std::string& descriptor, const JavaArgs& args) {
  const auto params = DescriptorParameters(descriptor);
  if (!params) return "malformed descriptor " + descriptor;
  // Equal counts keep (*params)[i] in range in the loop below.
  if (params->size() != args.size()) {
    return "descriptor " + descriptor + " takes " + std::to_string(params->size()) +
           " arguments, given " + std::to_string(args.size());
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!ValueFitsType(args[i], (*params)[i]))
      return "argument " + std::to_string(i + 1) + " does not fit " + (*params)[i];
  }
  return std::nullopt;
}

}  // namespace platform::java
