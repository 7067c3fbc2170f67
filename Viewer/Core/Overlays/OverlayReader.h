#pragma once

#include "Core/Overlays/OverlayXmlDocument.h"

#include <string>

namespace VeloCore {

// The reader of an overlay side file: the overlay, visualization and processing contents stored for a
// frame (found by its identifier, the SOP Instance UID, "." and the frame number) and the window of its
// processing. Belongs to the caller that made it.
class OverlayReader {
public:
    OverlayReader() = default;
    virtual ~OverlayReader() = default;

    // False when the file cannot be read or does not parse: the caller treats it as having no overlays.
    bool Load(const std::string& path);
    // The same from the document's text itself (as a review hands it over).
    bool LoadText(const std::string& text);
    // The XML of the frame's content element, one tab a level; empty when the frame has none.
    std::string GetOverlay(const std::string& uid) const;
    std::string GetVisualization(const std::string& uid) const;
    std::string GetProcessing(const std::string& uid) const;
    // The window the writer stored for the frame, read back as written (C locale, fraction and exponent
    // kept); false, both values untouched, when either attribute is missing or holds no number.
    bool GetWindow(const std::string& uid, double& width, double& centre) const;

private:
    OverlayXmlDocument m_Document;
};

} // namespace VeloCore
