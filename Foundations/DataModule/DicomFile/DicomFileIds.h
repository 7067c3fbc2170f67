#pragma once

#include <string>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// A DICOMDIR names each file it lists by a File ID: its path under the DICOMDIR's folder in at most
// eight components of one to eight upper-case letters, digits or '_' (no extension, no lower case).
// A file's name on disc is its ID, so the files a DICOMDIR is to list are named so when written.

// Whether the path under the folder ("/" between components) is a valid File ID.
bool IsValidFileId(const std::string& relative);

// The File ID of a file numbered `number` of `count` whose name would have begun with `stem`: the
// stem in upper case, any character a File ID cannot hold as '_', cut so that the number of the
// highest file still fits into the eight characters, followed by the number. Empty when `count`
// needs more than eight digits.
std::string NumberedFileId(const std::string& stem, unsigned long number, unsigned long count);

// What a DICOMDIR at `dicomDir` says of a file it cannot list by its path under the folder.
std::string DescribeInvalidFileId(const std::string& dicomDir, const std::string& relative);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
