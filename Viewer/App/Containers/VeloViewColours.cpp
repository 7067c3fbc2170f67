/*
 * Takes a one-time copy of the stored colours: Load fills a temporary section and moves its values
 * into the result, so later lookups do not read storage.
 */
#include "App/Containers/VeloViewColours.h"

#include "Core/Parameters/VeloParamColors.h"

VeloViewColours VeloViewColours::Load() {
    // The stored colour section, its defaults where nothing is stored.
    VeloParamColors section;
    section.Load(wxString());
    VeloViewColours colours;
    colours.m_Background3D = section.m_Background3D;
    colours.m_Views = section.m_ViewColours;
    return colours;
}

wxColour VeloViewColours::ViewColour(int viewType) const {
    const auto found = m_Views.find(viewType);
    return found == m_Views.end() ? wxColour() : found->second;
}
