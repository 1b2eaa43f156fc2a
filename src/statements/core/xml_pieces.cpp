#include "statements/core/xml_pieces.h"

namespace taliro {

namespace {

// depth counts open elements of the wanted name alone, so one nested in another stays within the
// outer piece. False means a tag without its end, an end tag before its start or a start left
// open; pieces may then already hold some ranges.
bool FindPieces(std::string_view b, std::string_view wanted, std::vector<XmlPiece>& pieces) {
  const auto skipTo = [&](size_t from, std::string_view to) {
    const size_t at = b.find(to, from);
    return at == std::string_view::npos ? b.size() : at + to.size();
  };
  size_t open = std::string_view::npos;
  int depth = 0;
  for (size_t i = b.find('<'); i < b.size(); i = b.find('<', i)) {
    const std::string_view rest = b.substr(i);
    // Comments and CDATA are tested before the general declaration case, which ends at the first
    // '>' and could resume the scan inside their text.
    if (rest.starts_with("<!--")) {
      i = skipTo(i + 4, "-->");
      continue;
    }
    if (rest.starts_with("<![CDATA[")) {
      i = skipTo(i + 9, "]]>");
      continue;
    }
    if (rest.starts_with("<?") || rest.starts_with("<!")) {
      i = skipTo(i + 2, ">");
      continue;
    }
    const bool closing = rest.starts_with("</");
    size_t n = i + (closing ? 2 : 1);
    const size_t nameStart = n;
    while (n < b.size() && b[n] != '>' && b[n] != '/' && b[n] != ' ' && b[n] != '\t' &&
           b[n] != '\r' && b[n] != '\n')
      ++n;
    std::string_view name = b.substr(nameStart, n - nameStart);
    if (const size_t colon = name.rfind(':'); colon != std::string_view::npos)
      name.remove_prefix(colon + 1);
    // The tag's end, past any quoted attribute text.
    char quote = 0;
    while (n < b.size() && (quote != 0 || b[n] != '>')) {
      if (quote != 0 && b[n] == quote)
        quote = 0;
      else if (quote == 0 && (b[n] == '"' || b[n] == '\''))
        quote = b[n];
      ++n;
    }
    if (n >= b.size()) return false;
    const bool empty = !closing && b[n - 1] == '/';
    const size_t tagStart = i;
    i = n + 1;
    if (name != wanted) continue;
    if (closing) {
      if (depth == 0) return false;
      if (--depth == 0) pieces.push_back({open, i});
    } else if (empty) {
      if (depth == 0) pieces.push_back({tagStart, i});
    } else if (depth++ == 0) {
      open = tagStart;
    }
  }
  return depth == 0;
}

}  // namespace

size_t XmlPieces::FileOffset(size_t skeletonAt) const {
  size_t from = 0, fileAt = 0;
  for (const auto& [s, f] : moved) {
    if (s > skeletonAt) break;
    from = s;
    fileAt = f;
  }
  return fileAt + (skeletonAt - from);
}

XmlPieces CutXmlPieces(std::string_view bytes, std::string_view name) {
  XmlPieces out;
  if (!FindPieces(bytes, name, out.pieces)) {
    // Ranges found before the failure are dropped; as moved is empty too, FileOffset then returns
    // positions unchanged.
    out.pieces.clear();
    out.skeleton.assign(bytes);
    return out;
  }
  size_t from = 0;
  for (size_t k = 0; k < out.pieces.size(); ++k) {
    out.skeleton.append(bytes.substr(from, out.pieces[k].begin - from));
    out.skeleton += '<';
    out.skeleton += name;
    out.skeleton += ' ';
    out.skeleton += kXmlPieceAttribute;
    out.skeleton += "=\"" + std::to_string(k) + "\"/>";
    from = out.pieces[k].end;
    out.moved.emplace_back(out.skeleton.size(), from);
  }
  out.skeleton.append(bytes.substr(from));
  return out;
}

}  // namespace taliro
