#include "App/Containers/VeloViewColours.h"

#include "Core/Vocabulary/ViewIdentifiers.h"

VeloViewColours VeloViewColours::Load() {
    VeloViewColours colours;
    colours.m_Background3D = wxColour(26, 26, 26);
    colours.m_Views = {
        {VeloViewType::Axial, wxColour(255, 192, 1)},     {VeloViewType::Coronal, wxColour(192, 1, 255)},
        {VeloViewType::Sagittal, wxColour(1, 255, 192)},  {VeloViewType::Panoramic, wxColour(255, 52, 52)},
        {VeloViewType::Oblique, wxColour(0, 128, 255)},   {VeloViewType::Orient1, wxColour(1, 211, 159)},
        {VeloViewType::Orient2, wxColour(159, 1, 211)},   {VeloViewType::Orient3, wxColour(211, 159, 1)},
        {VeloViewType::Segment1, wxColour(0, 255, 0)},    {VeloViewType::Segment2, wxColour(255, 52, 52)},
        {VeloViewType::Oblique1, wxColour(255, 128, 255)}, {VeloViewType::Oblique2, wxColour(0, 128, 255)}};
    return colours;
}

wxColour VeloViewColours::ViewColour(int viewType) const {
    const auto found = m_Views.find(viewType);
    return found == m_Views.end() ? wxColour() : found->second;
}
