#pragma once
// XML for what travels over the network, read into a plain tree of elements
// (name, text, children). Size and nesting are bounded before the parser runs:
// a hostile document a few kilobytes long can nest deep enough to exhaust the
// stack when its tree is freed or walked.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlElement {
  std::string name;
  std::string text;  // the element's own character data (text and CDATA)
  std::vector<XmlElement> children;

  // The first child element of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
};

struct XmlLimits {
  std::size_t maxBytes = 1u << 20;
  int maxDepth = 32;
};

// Parses `text` into *root (the document's top element). False with the
// reason in *error when the text is over a bound, not well-formed or empty.
bool ParseXml(std::string_view text, XmlElement* root, std::string* error = nullptr,
              const XmlLimits& limits = {});

}  // namespace platform
