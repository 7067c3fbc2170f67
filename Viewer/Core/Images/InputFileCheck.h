#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

// What keeps a file named to the viewer from being opened as a volume, in the user's words (translated),
// so that the message that the input could not be opened says which file and why. Reads the file's first
// bytes, or its header for the series of one file; any thread.
namespace VeloCore {

// Why the path is no volume's file as the file-system source takes one (a DICOM file of a series, its name
// ending in ".dcm"): it does not exist, is a folder, is no regular file (a pipe, never opened), cannot be
// read (with the system's reason), is a DICOMDIR, is no DICOM file, or is a DICOM file whose name does not
// end so; empty when none of these.
wxString WhyNoVolumeFile(const std::string& path);

// Why the files of a volume that did not load make none: the first file's reason as above (its name ending
// in ".dcm" or not), else, for a series of one file that holds one image, that it is one image and no
// volume; empty when none of these.
wxString WhyNoVolume(const std::vector<std::string>& files);

} // namespace VeloCore
