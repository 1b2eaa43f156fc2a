#pragma once
// The body of an OFX 1.x file: SGML whose elements need no end tag, read into a tree. An
// element is a tag followed by its text and ends at the next tag; an aggregate is a tag
// followed by another tag and ends at its end tag. A tag followed by another tag that never
// gets its end tag was an element without text after all: what came after it belongs to its
// parent. One pass over the bytes; a broken body is refused with the line where it breaks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taliro {

// Places in the body rather than views: a tag of the tree takes 24 bytes.
struct OfxNode {
  uint32_t name = 0;      // where the tag's name begins in the body
  uint32_t text = 0;      // where an element's text begins, in the body or in OfxTree::replaced
  uint32_t textSize = 0;  // 0 for an aggregate
  uint16_t nameSize = 0;
  bool replaced = false;  // the text's entities were replaced: it lies in OfxTree::replaced
  int32_t first = -1;     // the first child, -1 for none
  int32_t next = -1;      // the next sibling, -1 for none
};

struct OfxTree {
  std::string_view body;
  std::vector<OfxNode> nodes;  // nodes[0] holds the top-level tags
  std::string replaced;        // the texts whose entities were replaced, one after another
  std::string error;           // why the body cannot be read, naming its line

  std::string_view Name(const OfxNode& node) const { return body.substr(node.name, node.nameSize); }
  // An element's text with its entities replaced; empty for an aggregate.
  std::string_view Text(const OfxNode& node) const {
    return std::string_view(node.replaced ? replaced : body).substr(node.text, node.textSize);
  }
};

// body must outlive the tree. firstLine: the file's line on which the body begins.
OfxTree ParseOfxSgml(std::string_view body, int32_t firstLine);

// Blanks (space, tab, CR, LF) at both ends removed.
std::string_view TrimOfxBlanks(std::string_view text);
// A value of the file as a complaint quotes it: a damaged file may hold one of any length, so
// at most 40 bytes of it (whole UTF-8 characters) and "...".
std::string QuoteOfxValue(std::string_view value);

// A text with SGML's and XML's character entities (&amp; &#233; &#xE9; ...) replaced; others
// stay as they are.
std::string ReplaceOfxEntities(std::string_view text);

}  // namespace taliro
