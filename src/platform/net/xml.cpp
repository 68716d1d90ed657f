// Built on pugixml; the tree is copied out, so no pugixml type leaves this file.

#include "platform/net/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace platform {

namespace {

// A count of element nesting taken from the raw text, so that the parser never
// builds a tree deeper than the limit. Quoted attribute values are skipped: a
// "/>" inside one must not pass for a self-closing tag.
int MarkupDepth(std::string_view t, int stopAt) {
  int depth = 0, deepest = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '<') continue;
    if (t.compare(i, 4, "<!--") == 0) {
      const std::size_t end = t.find("-->", i + 4);
      if (end == std::string_view::npos) break;
      i = end + 2;
    } else if (t.compare(i, 9, "<![CDATA[") == 0) {
      const std::size_t end = t.find("]]>", i + 9);
      if (end == std::string_view::npos) break;
      i = end + 2;
    } else if (i + 1 < t.size() && (t[i + 1] == '?' || t[i + 1] == '!')) {
      continue;
    } else if (i + 1 < t.size() && t[i + 1] == '/') {
      depth = std::max(0, depth - 1);
    } else {
      std::size_t j = i + 1;
      char quote = 0;
      for (; j < t.size(); ++j) {
        if (quote) {
          if (t[j] == quote) quote = 0;
        } else if (t[j] == '"' || t[j] == '\'') {
          quote = t[j];
        } else if (t[j] == '>') {
          break;
        }
      }
      const bool selfClosing = j < t.size() && t[j - 1] == '/';
      if (!selfClosing) {
        deepest = std::max(deepest, ++depth);
        if (deepest > stopAt) return deepest;
      }
      i = j;
    }
  }
  return deepest;
}

// The parsed tree's depth, walked without recursion.
int TreeDepth(const pugi::xml_node& top) {
  int depth = 1, deepest = 1;
  pugi::xml_node n = top;
  for (;;) {
    if (pugi::xml_node c = n.first_child()) {
      n = c;
      deepest = std::max(deepest, ++depth);
      continue;
    }
    while (n != top && !n.next_sibling()) {
      n = n.parent();
      --depth;
    }
    if (n == top) return deepest;
    n = n.next_sibling();
  }
}

void CopyTree(const pugi::xml_node& from, XmlElement& to) {
  to.name = from.name();
  for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
    switch (child.type()) {
      case pugi::node_pcdata:
      case pugi::node_cdata:
        to.text += child.value();
        break;
      case pugi::node_element:
        CopyTree(child, to.children.emplace_back());
        break;
      default:
        break;
    }
  }
}

}  // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
  for (const XmlElement& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}

bool ParseXml(std::string_view text, XmlElement* root, std::string* error,
              const XmlLimits& limits) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (text.size() > limits.maxBytes)
    return fail("XML text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                std::to_string(limits.maxBytes));
  if (MarkupDepth(text, limits.maxDepth) > limits.maxDepth)
    return fail("XML nested deeper than " + std::to_string(limits.maxDepth));
  pugi::xml_document doc;
  // Entities beyond the five built-in ones are not expanded by pugixml, and no
  // DOCTYPE is followed: nothing outside the text is ever read.
  const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  if (!result) return fail(std::string("bad XML: ") + result.description());
  const pugi::xml_node top = doc.document_element();
  if (!top) return fail("XML has no element");
  if (TreeDepth(top) > limits.maxDepth + 1)  // + 1: text nodes sit a level below
    return fail("XML nested deeper than " + std::to_string(limits.maxDepth));
  *root = XmlElement{};
  CopyTree(top, *root);
  return true;
}

}  // namespace platform
