#pragma once
// The recovery copy: the unsaved changes of a window whose session ended (logout, shutdown, a
// kill), kept beside the document as ".NAME.recovered" (an untitled document's in the user's
// data folder) until the next open offers them back.
//
// The file is a short text header and then the document's own bytes (version 1.4):
//
//   taliro-recovered 1
//   written 45366.500000000   the clock's time when it was written
//   host laptop
//   base 1a2b3c4d5e6f7a8b 2048   the hash and size of the version the session had read
//   size 4096                the bytes that follow
//   sum 0123456789abcdef     their hash
//   (an empty line)
//
// so that a copy cut short or changed by hand is known as damaged and never applied, and the
// merge that brings it back finds the version both it and the document on disk come from.
// A document's second and later copies (a kept one not restored yet, and this session's own)
// are ".NAME.recovered-2" and so on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/date_time.h"
#include "model/document_data.h"

namespace taliro {

inline constexpr int kMaxRecoveryCopies = 9;

// FNV-1a of 64 bits: names a version of a document among the few kept of it.
uint64_t ContentHash(std::string_view bytes);

// ".NAME.recovered" (number 1) or ".NAME.recovered-N" beside the file documentPath's links
// lead to, fitted to 255 bytes as the in-use mark is.
std::string RecoveryPathFor(const std::string& documentPath, int number = 1);
// $XDG_DATA_HOME/taliro (or ~/.local/share/taliro): where an untitled document's copy goes.
std::string UserDataFolder();
// "untitled.tlr.recovered" or "untitled.tlr.recovered-N" in folder.
std::string UntitledRecoveryPath(const std::string& folder, int number = 1);
// Where a document's copy goes when its own folder takes no file (a read-only share): in
// dataFolder, "NAME-HASH.recovered", the hash of the document's full path telling two
// documents of one name apart.
std::string RecoveryPathInDataFolder(const std::string& documentPath, const std::string& dataFolder,
                                     int number = 1);
// The copies that exist for the document, beside it and then in dataFolder (documentPath
// empty: the untitled ones in dataFolder), numbers in order.
std::vector<std::string> ExistingRecoveryCopies(const std::string& documentPath,
                                                const std::string& dataFolder);
// The first number without a file: where this session writes its own copy, beside the
// document unless its folder cannot be written. Empty when every one is taken.
std::string FreeRecoveryPath(const std::string& documentPath, const std::string& dataFolder);

struct RecoveryHeader {
  DateTime written;
  std::string host;
  // The version the ended session had read (or last saved); unknown when it could not tell.
  std::optional<uint64_t> baseHash;
  uint64_t baseSize = 0;
};

// The header for documentBytes, up to and with its empty line; the copy is it and the bytes.
std::string RecoveryHeaderText(const RecoveryHeader& header, std::string_view documentBytes);
std::string RecoveryCopyBytes(const RecoveryHeader& header, std::string_view documentBytes);

struct RecoveryCopy {
  enum class Status { Ok, Missing, Damaged };
  Status status = Status::Missing;
  RecoveryHeader header;
  DocumentData data;  // complete only when Ok
  std::string error;  // why it is damaged or could not be read (UTF-8)
};

// From bytes: Ok or Damaged.
RecoveryCopy ParseRecoveryCopy(std::string_view bytes);
// From the file (an ordinary file only): Missing when there is none.
RecoveryCopy ReadRecoveryCopy(const std::string& path);

// Renames a damaged copy out of the way ("….damaged", "….damaged-2", …) so that it is never
// offered again and the user can still look at it. False with error when it could not.
bool SetRecoveryCopyAside(const std::string& path, std::string& asidePath, std::string& error);

// Removes the copy; a copy already gone is no failure.
bool RemoveRecoveryCopy(const std::string& path, std::string& error);

// "15-03-2024 12:05", for the offer.
std::string RecoveryTimeText(const DateTime& written);

}  // namespace taliro
