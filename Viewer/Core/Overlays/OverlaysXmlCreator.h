#pragma once

#include "DataSources/XmlDocumentPugi.h"

#include <string>
#include <vector>

namespace VeloCore {

// The writer of an overlay side file (document kind "velooverlays"): under the root, after the header,
// "overlays" (version "2.0"), "visualizations" and "processings" (version "1.0"), each with the
// reference of the image, and in each one element per frame, in frame order, whose uid attribute names
// the frame and whose one child is a copy of the root of the frame's content document of that kind
// (none when the content is empty or does not parse). The envelope names the application by its
// title and four-part version. GUI thread.
class OverlaysXmlCreator : public Vantel::XmlDocumentPugi {
public:
    explicit OverlaysXmlCreator(const std::string& reference);
    ~OverlaysXmlCreator() override;

    bool AddFrame(const std::string& uid, const std::string& overlay, const std::string& visualization,
                  const std::string& processing);
    // Takes the access log of the side file this one replaces (its text), so that the file keeps the
    // creation of its first store; a text without one (none, another document) leaves the new log.
    void KeepAccessLogOf(const std::string& replaced);
    // Appends the body once.
    void FillDocument();

    void OnBeforeSave() override { FillDocument(); }
    bool OnAfterLoad() override { return true; }

private:
    struct Frame {
        std::string uid;
        std::string overlay;
        std::string visualization;
        std::string processing;
    };
    std::vector<Frame> m_Frames;
    std::string m_Reference;
    bool m_Filled = false;
};

} // namespace VeloCore
