#pragma once
// The body of an OFX 1.x file: SGML whose elements need no end tag, read into a tree. An
// element is a tag followed by its text and ends at the next tag; an aggregate is a tag
// followed by another tag and ends at its end tag. A tag followed by another tag that never
// gets its end tag was an element without text after all: what came after it belongs to its
// parent. One pass over the bytes; a broken body is refused with the line where it breaks.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace taliro {

struct OfxNode {
  std::string_view name;
  std::string_view text;  // an element's text with its entities replaced; empty for an aggregate
  int32_t first = -1;     // the first child, -1 for none
  int32_t next = -1;      // the next sibling, -1 for none
};

struct OfxTree {
  // nodes[0] holds the top-level tags; the views point into the body or into replaced.
  std::vector<OfxNode> nodes;
  std::deque<std::string> replaced;  // the texts whose entities were replaced
  std::string error;                 // why the body cannot be read, naming its line
};

// body must outlive the tree. firstLine: the file's line on which the body begins.
OfxTree ParseOfxSgml(std::string_view body, int32_t firstLine);

// A text with SGML's and XML's character entities (&amp; &#233; &#xE9; ...) replaced; others
// stay as they are.
std::string ReplaceOfxEntities(std::string_view text);

}  // namespace taliro
