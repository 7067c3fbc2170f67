#pragma once

#include <wx/colour.h>

#include <map>

// The colours the view containers paint their toolbars with: the identifying colour of each 2D view
// type and the 3D background, as the colour section ("Colors") holds them (its defaults where nothing
// is stored). A view type without an entry answers an unset colour.
class VeloViewColours {
public:
    static VeloViewColours Load();

    wxColour ViewColour(int viewType) const;
    const wxColour& Background3D() const { return m_Background3D; }

private:
    std::map<int, wxColour> m_Views;
    wxColour m_Background3D;
};
