#pragma once
// A large XML statement read piece by piece: each element of one name (camt.053's Ntry, OFX's
// STMTTRN) is cut out of the file and parsed on its own, and the rest (the skeleton, where each
// piece stands as an empty element naming its number) is parsed once. The tree of a whole
// statement would take several times the file.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace taliro {

// The attribute of a piece's stand-in in the skeleton: its index in XmlPieces::pieces.
inline constexpr const char kXmlPieceAttribute[] = "taliro-piece";

struct XmlPiece {
  size_t begin = 0, end = 0;  // its start tag to the end of its end tag, in the file
};

struct XmlPieces {
  std::vector<XmlPiece> pieces;
  std::string skeleton;
  // Where a position of the skeleton lies in the file, for the line of a fault.
  size_t FileOffset(size_t skeletonAt) const;
  std::vector<std::pair<size_t, size_t>> moved;  // (skeleton, file) positions after each piece
};

// Elements whose local name (without a namespace prefix) is name. Comments, CDATA,
// declarations and quoted attribute texts are passed over. When the elements' tags do not pair
// up there are no pieces and the skeleton is the whole file, whose parse then says why.
XmlPieces CutXmlPieces(std::string_view bytes, std::string_view name);

}  // namespace taliro
