#pragma once

#include <string>

namespace DicomVendor {

bool IsFolder(const std::string& path);
bool IsRegularFile(const std::string& path);
// A DICOM Part 10 file: "DICM" after the 128-byte preamble.
bool IsPart10File(const std::string& path);
// A Part 10 file whose meta information names the directory storage class; a deflated one only when
// its values fit its data set (DeflatedValuesFit), as the toolkit would read it whole.
bool IsDicomDirFile(const std::string& path);

// The DICOMDIR a caller names: the folder's DICOMDIR for a folder, else the path as given.
std::string DicomDirPathOf(const std::string& path);
// The folder of a path, "." for a bare name: the DICOMDIR's files are named relative to it.
std::string FolderOrDot(const std::string& path);

// Where the library's private files go: $TMPDIR, else /tmp.
std::string TemporaryFolder();

} // namespace DicomVendor
