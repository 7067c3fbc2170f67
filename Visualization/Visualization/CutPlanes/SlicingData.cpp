#include "Visualization/CutPlanes/SlicingData.h"

#include <pugixml.hpp>

#include <sstream>

namespace Slicing {

ILayoutCutPlanes::SlicedImage::Description SlicingData::GetDescription() const {
    const SlicingInfo::Record& record = m_Info.GetRecord();
    Description description;
    description.pixelSpacingX = record.Spacing[0];
    description.pixelSpacingY = record.Spacing[1];
    description.scale = m_Info.GetThickness();
    description.integerA = record.Mode;
    description.viewType = record.PipelineType;
    description.integerB = record.ImageCounter;
    description.index = record.CentreOffset;
    description.mainImage = record.Flag;
    description.number = m_Info.GetImageNumber(record.Label);
    description.position = Vector3d(record.Origin[0], record.Origin[1], record.Origin[2]);
    description.rowDirection = Vector3d(record.AxisU[0], record.AxisU[1], record.AxisU[2]);
    description.columnDirection = Vector3d(record.AxisV[0], record.AxisV[1], record.AxisV[2]);
    description.frameFirst = record.PanoCodeFirst;
    description.frameSecond = record.PanoCodeSecond;
    description.pairFirst = record.Laterality;
    description.pairSecond = record.Tag;
    description.originX = record.Region[0];
    description.originY = record.Region[1];
    description.hasOverlay = !m_Overlay.GetText().empty();
    return description;
}

bool SlicingData::Render(NxImage& image) {
    const std::array<int, 4> region = m_Info.GetRegion();
    return m_Image.CopyTo(region[0], region[1], region[2], region[3], image, m_VolumeBits);
}

std::string SlicingData::GetObjectsDocument(bool) const {
    return std::string();
}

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
