#include "Visualization/CutPlanes/SlicingData.h"

#include <pugixml.hpp>

#include <sstream>

namespace Slicing {

void SetSliceLabel(SlicingData& data, int number) {
    data.GetInfo().GetRecord().Label = number;
    Overlay& overlay = data.GetOverlay();
    const std::string before = overlay.GetText();
    if (before.empty())
        return;
    try {
        pugi::xml_document document;
        if (!document.load_string(before.c_str()))
            return;
        const pugi::xml_node layer = document.select_node("/Layers/Layer[@id=1]").node();
        if (!layer)
            return;
        pugi::xml_node text = layer.select_node("GraphicObjects/GraphicObject[@type='text']").node();
        if (!text)
            return;
        pugi::xml_attribute value = text.attribute("value");
        if (!value)
            value = text.append_attribute("value");
        value.set_value(std::to_string(number).c_str());
        std::ostringstream out;
        document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
        overlay.SetText(out.str());
    } catch (...) {
        // The label in the overlay is a courtesy: the number is kept in the description whatever happens.
        overlay.SetText(before);
    }
}

} // namespace Slicing
