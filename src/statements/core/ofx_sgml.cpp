/*
 * Turns the unended tags of an OFX body into a tree in one scan from "<" to "<". The nodes lie in
 * one list and point to each other by index, while a stack of open aggregates tells where the next
 * node hangs. Whether a tag without text is an aggregate is not known when it is read: it is
 * opened as one, and the end tag of something around it later shows that it was not. The first
 * fault ends the scan with an error and an empty node list, so a caller looks at the error before
 * it walks the tree.
 */
#include "statements/core/ofx_sgml.h"

#include <algorithm>
#include <cstddef>

#include "model/cp1251.h"
#include "model/translate.h"

namespace taliro {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-' || c == ':';
}

// The code point of "#233" or "#xE9"; 0 for anything else.
uint32_t CharacterReference(std::string_view ref) {
  if (ref.size() < 2 || ref[0] != '#') return 0;
  const bool hex = ref[1] == 'x' || ref[1] == 'X';
  const std::string_view digits = ref.substr(hex ? 2 : 1);
  // Eight digits at most keep cp within its 32 bits: FFFFFFFF just fits.
  if (digits.empty() || digits.size() > 8) return 0;
  uint32_t cp = 0;
  for (const char c : digits) {
    uint32_t d = 0;
    if (c >= '0' && c <= '9')
      d = static_cast<uint32_t>(c - '0');
    else if (hex && c >= 'a' && c <= 'f')
      d = static_cast<uint32_t>(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F')
      d = static_cast<uint32_t>(c - 'A' + 10);
    else
      return 0;
    cp = cp * (hex ? 16 : 10) + d;
  }
  // Neither a number past the last Unicode code point nor half of a surrogate pair is a character
  // to write as UTF-8.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return cp;
}

// The aggregates the statement is read from. Taken for elements without text when their end
// tag is missing, they would lose the transactions they hold: the file is refused instead.
bool MustBeEnded(std::string_view name) {
  static constexpr std::string_view kNames[] = {"OFX",       "BANKMSGSRSV1", "CREDITCARDMSGSRSV1",
                                                "STMTTRNRS", "CCSTMTTRNRS",  "STMTRS",
                                                "CCSTMTRS",  "BANKTRANLIST", "STMTTRN",
                                                "CURRENCY",  "ORIGCURRENCY", "PAYEE"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

}  // namespace

std::string_view TrimOfxBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string QuoteOfxValue(std::string_view tag) {
  constexpr size_t kShown = 40;
  if (tag.size() <= kShown) return std::string(tag);
  // When byte 40 is inside a character, the cut steps back to that character's first byte: a
  // two-byte letter at bytes 39 and 40 is left out whole.
  size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(tag[cut]) & 0xC0) == 0x80) --cut;
  return std::string(tag.substr(0, cut)) + "...";
}

std::string ReplaceOfxEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t amp = text.find('&', i);
    if (amp == std::string_view::npos) break;
    out.append(text.substr(i, amp - i));
    const size_t semi = text.find(';', amp + 1);
    // At most 11 bytes between "&" and ";" count as a reference, so a bare "&" does not pair with
    // a distant ";".
    const std::string_view ref = semi == std::string_view::npos || semi - amp > 12
                                     ? std::string_view()
                                     : text.substr(amp + 1, semi - amp - 1);
    uint32_t cp = 0;
    if (ref == "amp")
      cp = '&';
    else if (ref == "lt")
      cp = '<';
    else if (ref == "gt")
      cp = '>';
    else if (ref == "quot")
      cp = '"';
    else if (ref == "apos")
      cp = '\'';
    else if (ref == "nbsp")
      cp = 0xA0;
    else
      cp = CharacterReference(ref);
    // Not a reference: only the "&" is copied and the search goes on right after it, so a real
    // reference further on is still found, as in "A&B &amp; C".
    if (cp == 0) {
      out += '&';
      i = amp + 1;
      continue;
    }
    AppendUtf8(out, cp);
    // What was replaced is not read again: "&amp;lt;" becomes "&lt;" and not "<".
    i = semi + 1;
  }
  out.append(text.substr(i));
  return out;
}

OfxTree ParseOfxSgml(std::string_view body, int32_t firstLine) {
  OfxTree tree;
  tree.body = body;
  std::vector<OfxNode>& nodes = tree.nodes;
  // Every node begins with a "<": counting them is cheaper than growing the list.
  nodes.reserve(static_cast<size_t>(std::count(body.begin(), body.end(), '<')) + 1);
  // The nameless root, node 0. It is also the bottom of the open stack and is never popped, so
  // open.back() always exists.
  nodes.emplace_back();
  // The aggregates not ended yet, innermost last, each with its last child so far.
  struct Open {
    int32_t node;
    int32_t last;
    int32_t line;
  };
  std::vector<Open> open{{0, -1, firstLine}};
  int32_t line = firstLine;
  // Called on stretches that follow one another without overlap, so each line break counts once
  // and line stays that of the place being read.
  auto countLines = [&](size_t from, size_t to) {
    line += static_cast<int32_t>(std::count(body.begin() + static_cast<std::ptrdiff_t>(from),
                                            body.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
  };
  // Names the line that line holds at the call; a caller that means an earlier place sets it back
  // first.
  auto fail = [&](const char* pattern, std::string_view tag, std::string_view other = {}) {
    tree.error = WithArgs(Tr("OfxStatement", pattern),
                          {std::to_string(line), QuoteOfxValue(tag), QuoteOfxValue(other)});
    tree.nodes.clear();
    return std::move(tree);
  };
  // The tree keeps places in the body as 32-bit numbers; the statement file's gate is far below.
  if (body.size() > UINT32_MAX)
    return fail(QT_TRANSLATE_NOOP("OfxStatement", "ред %1: файлът е твърде голям за OFX"), "");
  int32_t element = -1;  // the element just read: its own end tag may follow
  size_t pos = 0;
  size_t lt = body.find('<');
  while (lt != std::string_view::npos) {
    countLines(pos, lt);
    if (body.substr(lt + 1, 3) == "!--") {
      const size_t close = body.find("-->", lt + 4);
      if (close == std::string_view::npos)
        return fail(
            QT_TRANSLATE_NOOP("OfxStatement", "ред %1: коментарът не е затворен до края на файла"),
            "");
      countLines(lt, close);
      pos = close + 3;
      lt = body.find('<', pos);
      element = -1;
      continue;
    }
    const size_t gt = body.find('>', lt + 1);
    const size_t nextLt = body.find('<', lt + 1);
    // Checked before the tag's own line breaks are counted, so the error names the line of its
    // "<".
    if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt))
      return fail(QT_TRANSLATE_NOOP("OfxStatement", "ред %1: тагът \"%2\" не завършва с \">\""),
                  TrimOfxBlanks(body.substr(lt, std::min(gt, nextLt) - lt)));
    const std::string_view whole = body.substr(lt, gt + 1 - lt);
    std::string_view tag = TrimOfxBlanks(whole.substr(1, whole.size() - 2));
    countLines(lt, gt);
    pos = gt + 1;
    // Declarations and processing instructions say nothing of the statement.
    if (tag.starts_with('!') || tag.starts_with('?')) {
      lt = nextLt;
      element = -1;
      continue;
    }
    const bool endTag = tag.starts_with('/');
    if (endTag) tag = TrimOfxBlanks(tag.substr(1));
    // Blanks around the name were trimmed away, but one inside it is refused, and so is a tag with
    // attributes.
    if (tag.empty() || !std::all_of(tag.begin(), tag.end(), IsNameChar))
      return fail(QT_TRANSLATE_NOOP("OfxStatement", "ред %1: неразбираем таг \"%2\""), whole);
    if (endTag) {
      // An element with text is never put on the open stack, so its optional end tag has to be
      // recognised here, right after it; the search below would not find it.
      if (element >= 0 && tree.Name(nodes[static_cast<size_t>(element)]) == tag) {
        element = -1;
        lt = nextLt;
        continue;
      }
      element = -1;
      // The innermost open tag of that name is the one ended. Reaching 0, the root, means that
      // none is open.
      size_t match = open.size() - 1;
      while (match > 0 && tree.Name(nodes[static_cast<size_t>(open[match].node)]) != tag) --match;
      if (match == 0)
        return fail(
            QT_TRANSLATE_NOOP("OfxStatement", "ред %1: \"%2\" затваря таг, който не е отворен"),
            whole);
      // What lies between was elements without text: their would-be children move up. Each
      // node moves once, and a failed search ends the reading: linear however the tags nest.
      Open& parent = open[match];
      // With STMTTRN holding an empty MEMO and then NAME with a text, NAME was hung under MEMO. At
      // the end tag of STMTTRN, NAME becomes MEMO's next sibling and MEMO is left without
      // children. An open node is its parent's last child, so its next is still free; going from
      // the outermost inwards keeps the file's order.
      for (size_t u = match + 1; u < open.size(); ++u) {
        OfxNode& node = nodes[static_cast<size_t>(open[u].node)];
        if (MustBeEnded(tree.Name(node))) {
          // The complaint names the line where the aggregate was opened, not that of the end tag
          // that revealed it.
          line = open[u].line;
          return fail(QT_TRANSLATE_NOOP("OfxStatement", "ред %1: <%2> не е затворен преди %3"),
                      tree.Name(node), whole);
        }
        if (node.first < 0) continue;
        node.next = node.first;
        node.first = -1;
        parent.last = open[u].last;
      }
      // Drops the matched aggregate too: the next tag hangs under its parent.
      open.resize(match);
      lt = nextLt;
      continue;
    }
    const size_t textEnd = nextLt == std::string_view::npos ? body.size() : nextLt;
    const std::string_view text = TrimOfxBlanks(body.substr(pos, textEnd - pos));
    if (tag.size() > UINT16_MAX)
      return fail(QT_TRANSLATE_NOOP("OfxStatement", "ред %1: неразбираем таг \"%2\""), whole);
    const auto index = static_cast<int32_t>(nodes.size());
    OfxNode& node = nodes.emplace_back();
    node.name = static_cast<uint32_t>(tag.data() - body.data());
    node.nameSize = static_cast<uint16_t>(tag.size());
    Open& parent = open.back();
    if (parent.last < 0)
      nodes[static_cast<size_t>(parent.node)].first = index;
    else
      nodes[static_cast<size_t>(parent.last)].next = index;
    parent.last = index;
    // An aggregate, or an element without text: left open until an end tag decides. When its own
    // comes at once, it is closed without children and reads as an empty text.
    if (text.empty()) {
      open.push_back({index, -1, line});
      element = -1;
    } else {
      if (text.find('&') == std::string_view::npos) {
        node.text = static_cast<uint32_t>(text.data() - body.data());
        node.textSize = static_cast<uint32_t>(text.size());
      } else {
        const std::string replaced = ReplaceOfxEntities(text);
        // A place rather than a view, since the string may move as it grows. A reference is never
        // shorter than the UTF-8 it becomes, so these places fit 32 bits as those in the body do.
        node.text = static_cast<uint32_t>(tree.replaced.size());
        node.textSize = static_cast<uint32_t>(replaced.size());
        node.replaced = true;
        tree.replaced += replaced;
      }
      element = index;
    }
    lt = nextLt;
  }
  countLines(pos, body.size());
  // Here even an open tag without children is refused, as no end tag came to show where its parent
  // ends.
  if (open.size() > 1) {
    // The aggregate that holds something tells where the file stops short.
    size_t u = open.size() - 1;
    while (u > 1 && nodes[static_cast<size_t>(open[u].node)].first < 0) --u;
    line = open[u].line;
    return fail(QT_TRANSLATE_NOOP("OfxStatement", "ред %1: <%2> не е затворен до края на файла"),
                tree.Name(nodes[static_cast<size_t>(open[u].node)]));
  }
  return tree;
}

}  // namespace taliro
