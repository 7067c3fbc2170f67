#pragma once

#include "FileUtils/XmlStream.h"

#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

namespace VeloCore {

// What the print and snapshot code needs of one written DICOM image: its overlay side file (the text,
// or, once the print manager wrote it out, the path of its file), the view type it came from, whether
// it is a reference image (a localizer the other images refer to), and the files of its copy with the
// overlays burned into the pixels.
struct PrintImageEntry {
    Portability::XmlStream overlay;
    int viewType = 0;
    bool reference = false;
    std::vector<std::string> companionFiles;
    wxString text;
};

// The written images by the full path of their DICOM file (UTF-8), in byte order of the path.
using PrintImageMap = std::map<std::string, PrintImageEntry>;

} // namespace VeloCore
