#pragma once

#include <map>
#include <string>

namespace Gallery::Core {

// The overlays of an overlay side file per frame: the key is the part of an overlay's uid after its
// last "." (the frame number), the value the XML of the overlay's first child. The text given is the
// XML itself when it begins with "<?xml", else the path of the file. Reads are serialised
// process-wide; any thread.
class OverlaysHelper {
public:
    explicit OverlaysHelper(const std::string& text);
    virtual ~OverlaysHelper() = default;

    // False when the file cannot be read or the text is empty; a text that does not parse reads as
    // no overlays. An existing key keeps its first value.
    bool Read(const std::string& text);
    std::map<std::string, std::string> GetOverlays() const { return m_Overlays; }

private:
    std::map<std::string, std::string> m_Overlays;
};

} // namespace Gallery::Core
