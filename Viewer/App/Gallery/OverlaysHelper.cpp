/*
 * Gets overlay XML from the text itself or from a file, parses it with pugixml and stores each
 * overlay's first child, printed back to text, in a map. One mutex covers the whole read, and
 * repeated reads add to the same map.
 */
#include "App/Gallery/OverlaysHelper.h"

#include "FileUtils/FileSystemAccess.h"
#include "FileUtils/XmlStream.h"

#include <pugixml.hpp>

#include <mutex>
#include <sstream>

namespace Gallery::Core {

namespace {

std::mutex& ReadLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

OverlaysHelper::OverlaysHelper(const std::string& text) {
    if (!text.empty())
        Read(text);
}

bool OverlaysHelper::Read(const std::string& text) {
    std::lock_guard<std::mutex> guard(ReadLock());
    Portability::XmlStream stream;
    if (text.rfind("<?xml", 0) == 0) {
        stream = Portability::XmlStream(text);
        if (stream.IsEmpty())
            return false;
    } else if (text.empty() ||
               !FileSystemAccess::Read(wxFileName(wxString(text.c_str(), wxConvUTF8)), stream)) {
        return false;
    }
    pugi::xml_document document;
    document.load_buffer(stream.GetText().data(), stream.GetText().size());
    for (const pugi::xpath_node& found : document.select_nodes("//overlays/overlay")) {
        const std::string uid = found.node().attribute("uid").value();
        // A uid of "1.2.15" gives the key "15"; a uid without a dot is its own key.
        const std::size_t dot = uid.rfind('.');
        const std::string key = dot == std::string::npos ? uid : uid.substr(dot + 1);
        std::ostringstream printed;
        // An overlay without a child prints nothing and is stored as empty text.
        found.node().first_child().print(printed, "\t");
        m_Overlays.emplace(key, printed.str());
    }
    return true;
}

} // namespace Gallery::Core
