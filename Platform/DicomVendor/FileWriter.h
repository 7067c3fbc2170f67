#pragma once

#include <string>

#include <dcmtk/dcmdata/dcxfer.h>

class DcmFileFormat;

namespace DicomVendor {

// Writes the file as it is (its meta information given, only the group lengths computed) in the
// transfer syntax, with or without the Part 10 header, sequences and items with explicit lengths,
// through a temporary file that replaces the target only once it is whole.
bool WriteFile(DcmFileFormat& format, E_TransferSyntax syntax, bool part10, const std::string& path);

} // namespace DicomVendor
