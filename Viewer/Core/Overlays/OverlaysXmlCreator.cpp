/*
 * Collects frames in memory and writes them as three parallel lists when the document is saved.
 * The constructor makes the envelope, AddFrame stores the texts unparsed, and FillDocument parses
 * and copies them under the root. An access log to be kept must be taken over before saving, and
 * frames added after the body is filled are not written.
 */
#include "Core/Overlays/OverlaysXmlCreator.h"

#include "Core/Application/AppManager.h"
#include "DataSources/XmlDocumentKind.h"

#include <string>

namespace VeloCore {

namespace {

// The parent of one kind, with its version and the image's reference.
pugi::xml_node AppendList(pugi::xml_node root, const char* name, const char* version, const std::string& reference) {
    pugi::xml_node list = root.append_child(name);
    list.append_attribute("version") = version;
    list.append_attribute("reference") = reference.c_str();
    return list;
}

// One frame's element: its uid and, when the content parses, a copy of the content's root.
void AppendFrame(pugi::xml_node list, const char* name, const std::string& uid, const std::string& content) {
    if (!list)
        return;
    // The element and its uid come before the content is looked at, so a frame with empty or
    // broken content still has its place in the list.
    pugi::xml_node frame = list.append_child(name);
    frame.append_attribute("uid") = uid.c_str();
    if (content.empty())
        return;
    pugi::xml_document parsed;
    // Only the root element is copied, so a declaration in front of it, as MakeWindowDocument
    // writes, does not get inside the frame.
    if (parsed.load_buffer(content.data(), content.size()) && parsed.document_element())
        frame.append_copy(parsed.document_element());
}

} // namespace

OverlaysXmlCreator::OverlaysXmlCreator(const std::string& reference) : m_Reference(reference) {
    AppManager& application = AppManager::GetInstance();
    // The envelope is needed from the start: KeepAccessLogOf looks for its header and log before
    // the body exists.
    Create(Vantel::VeloOverlaysKind, application.GetApplicationTitle(), application.GetVersionString(4));
}

OverlaysXmlCreator::~OverlaysXmlCreator() = default;

bool OverlaysXmlCreator::AddFrame(const std::string& uid, const std::string& overlay,
                                  const std::string& visualization, const std::string& processing) {
    m_Frames.push_back({uid, overlay, visualization, processing});
    return true;
}

void OverlaysXmlCreator::KeepAccessLogOf(const std::string& replaced) {
    if (replaced.empty())
        return;
    pugi::xml_document earlier;
    if (!earlier.load_buffer(replaced.data(), replaced.size()))
        return;
    const pugi::xml_node root = earlier.child("vantel");
    const pugi::xml_node log = root.child("vantelheader").child("accesslog");
    pugi::xml_node header = GetHeader();
    const pugi::xml_node own = GetAccessLog();
    // Missing elements give null handles down the chain, so the one test for "creation" also
    // covers a text without root, header or log. The type must equal that of the new document, or
    // the log of another kind of file would be taken.
    if (!log.child("creation") || !header || !own ||
        std::string(root.attribute("type").value()) != GetRoot().attribute("type").value())
        return;
    // The log belongs to a document that ends with this method, so it is copied. The copy goes in
    // before the new log is removed, because that log marks the place in the header.
    header.insert_copy_before(log, own);
    header.remove_child(own);
}

void OverlaysXmlCreator::FillDocument() {
    pugi::xml_node root = GetRoot();
    // A second save finds the flag set and does not append the three lists again.
    if (m_Filled || !root)
        return;
    m_Filled = true;
    const pugi::xml_node overlays = AppendList(root, "overlays", "2.0", m_Reference);
    const pugi::xml_node visualizations = AppendList(root, "visualizations", "1.0", m_Reference);
    const pugi::xml_node processings = AppendList(root, "processings", "1.0", m_Reference);
    for (const Frame& frame : m_Frames) {
        AppendFrame(overlays, "overlay", frame.uid, frame.overlay);
        AppendFrame(visualizations, "visualization", frame.uid, frame.visualization);
        AppendFrame(processings, "processing", frame.uid, frame.processing);
    }
}

} // namespace VeloCore
