// The fuzz entry of the library's XML reading: documents of patients and settings (layout descriptions,
// context documents, review information) come from files. Parses the input as the readers do, selects
// the nodes they select, converts attributes and writes the tree back out.
#include "VisuCore/Xml/TextWrapping.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    VisuUtils::XmlHandler handler(text);
    VisuUtils::XmlHandlerAccessor accessor(handler);
    for (const char* query : {"//LayoutDescription", "//View", "//Color", "//Layer[@name='index']",
                              "//GraphicObject[@type='text']", "//reviewInfo"}) {
        const pugi::xml_node node = accessor.SelectNode(query);
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            VisuUtils::ReadDoubleAttribute(attribute, 1.0);
            VisuUtils::ReadBoolAttribute(attribute, true);
        }
        double number = 0.0;
        bool flag = false;
        VisuUtils::ReadNamedDoubleAttribute(node, "posX", number, 0.0);
        VisuUtils::ReadNamedBoolAttribute(node, "visible", flag, false);
        VisuUtils::StripWhitespace(node.child_value());
    }
    const std::string written = VisuUtils::NodeToString(accessor.GetRootNode());
    VisuUtils::XmlHandler reparsed(written);
    VisuUtils::AppendXmlText(VisuUtils::XmlHandlerAccessor(reparsed).GetDocument(), text);
    reparsed.DocumentToString();
    return 0;
}
