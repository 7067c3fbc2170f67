// The fuzz entry of the overlay side files that stored images bring back: the input's first line is a
// frame's identifier to ask for, the rest the side file, read from a file as the review reads it. Every
// frame the file names and the one of the first line are asked for their contents and window; a window
// read must be two finite numbers. A side file written again in place of it, as the review stores one,
// must be a document with a creation, its own or the one it keeps.
#include "Core/Overlays/OverlayReader.h"
#include "Core/Overlays/OverlaySideFile.h"

#include "FuzzWorkFolder.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Ask(const VeloCore::OverlayReader& reader, const std::string& uid) {
    reader.GetOverlay(uid);
    reader.GetVisualization(uid);
    reader.GetProcessing(uid);
    double width = 0.0, centre = 0.0;
    if (reader.GetWindow(uid, width, centre) && (!std::isfinite(width) || !std::isfinite(centre)))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t line = input.find('\n');
    const std::string uid = line == std::string::npos ? std::string() : input.substr(0, line);
    const std::string text = line == std::string::npos ? input : input.substr(line + 1);
    Portability::XmlStream again;
    if (!VeloCore::WriteOverlayDocument("1.2.3", {"1.2.3.0"}, {std::string()}, {std::string()}, {std::string()},
                                        again, text))
        std::abort();
    pugi::xml_document written;
    if (!written.load_string(again.GetText().c_str()) ||
        !written.child("vantel").child("vantelheader").child("accesslog").child("creation"))
        std::abort();
    const OrvaneTest::FuzzWorkFolder& work = OrvaneTest::FuzzWorkFolder::Process();
    if (!work.Write("overlay.xml", text.data(), text.size()))
        return 0;
    VeloCore::OverlayReader reader;
    if (!reader.Load(work.File("overlay.xml")))
        return 0;
    Ask(reader, uid);
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return 0;
    int asked = 0;
    for (const pugi::xpath_node& node : document.select_nodes("//@uid")) {
        if (++asked > 16)
            break;
        Ask(reader, node.attribute().value());
    }
    return 0;
}
