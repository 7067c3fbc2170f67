/*
 * Keeps poly-data handles in a vector and writes them as children of one XML element, leaving each
 * child's format to VisuPolyData. Read parses into a local list and swaps it in at the end, so a
 * failure of the whole document keeps the old list, while a single failing item is logged and
 * dropped.
 */
#include "VisuCore/Entities/VisuPolyDataCollection.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Entities/EntityXml.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"

namespace Visualization::Entities {

VisuPolyDataCollection::VisuPolyDataCollection() = default;

VisuPolyDataCollection::VisuPolyDataCollection(const VisuPolyDataCollection& other) = default;

VisuPolyDataCollection& VisuPolyDataCollection::operator=(const VisuPolyDataCollection& other) = default;

VisuPolyDataCollection::~VisuPolyDataCollection() = default;

// Stores a handle that shares its Body with the argument, so setters called on either one later
// show in both.
void VisuPolyDataCollection::Add(const VisuPolyData& polyData) {
    m_Items.push_back(polyData);
}

int VisuPolyDataCollection::GetCount() const {
    return static_cast<int>(m_Items.size());
}

// The reference points into the vector: Add, Clear and Read can invalidate it.
const VisuPolyData& VisuPolyDataCollection::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        throw VisuOutOfBoundException();
    return m_Items[size_t(index)];
}

void VisuPolyDataCollection::Clear() {
    m_Items.clear();
}

void VisuPolyDataCollection::Read(const std::string& text) {
    Xml::ConvertFailures([&] {
        std::vector<VisuPolyData> read;
        VisuUtils::XmlHandler handler(text);
        for (const pugi::xml_node& child :
             VisuUtils::XmlHandlerAccessor(handler).GetRootNode().children("VisuPolyData")) {
            // A new entity for each child, so nothing carries over from the previous item and no
            // two items share a Body.
            VisuPolyData item;
            try {
                item.Read(VisuUtils::NodeToString(child));
            } catch (const VisuException&) {
                LogCaughtException("VisuPolyDataCollection: an unreadable item is left out");
                continue;
            }
            read.push_back(item);
        }
        m_Items = std::move(read);
    });
}

std::string VisuPolyDataCollection::Write() const {
    std::string text;
    Xml::ConvertFailures([&] {
        VisuUtils::XmlHandler handler;
        pugi::xml_node root =
            VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("VisuPolyDatas");
        for (const VisuPolyData& item : m_Items)
            VisuUtils::AppendXmlText(root, item.Write());
        text = VisuUtils::NodeToString(root);
    });
    return text;
}

} // namespace Visualization::Entities
