#pragma once
// Reading a whole book file, whatever its name's bytes.

#include <QString>

#include "app/document/file_identity.h"
#include "serialization/types.h"

namespace orv::doc {

// The whole file, bytes as stored. False when it cannot be opened or is a
// folder. A device (/dev/zero, a terminal, a disk) is refused at once; a pipe
// is read to its end, which blocks until its writer is done (KindOfFile tells
// first). Throws orv::Error with the message for a device, for a file larger
// than 4294967295 bytes (it is never read in part) and when reading fails
// after the file was opened. `identity`, when given, receives what a regular
// file was as it was read (unknown for anything else).
bool ReadWholeFile(const QString& path, orv::Bytes& bytes, FileIdentity* identity = nullptr);

}  // namespace orv::doc
