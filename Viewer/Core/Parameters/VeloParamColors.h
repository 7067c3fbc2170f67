#pragma once

#include "Core/Config/VeloParameter.h"

#include <wx/colour.h>

#include <map>

// The viewer's colours ("Colors", per-user store): the backgrounds of the 3D views and of the window,
// the identifying colour of each 2D view type and the default colour of four kinds of graphic object.
// Its readers load a fresh section; the colours page stores an edited copy and sends it as
// notification 29, on which the views reload their colours.
class VeloParamColors : public VeloParameter {
public:
    VeloParamColors();
    // The section name of the other, and its colours when it is a colours section too.
    explicit VeloParamColors(const VeloParameter& other);

    // Both backgrounds (26, 26, 26); the twelve view colours and four object colours of their own
    // (entries of other codes stay).
    void SetDefaults() override;
    // False only when a stored background text is malformed (the background then stays); a view or
    // object colour that does not read leaves its entry. Without "ViewsColour", the older entries
    // "Axial", "Coronal" and "Sagittal" give those three view colours.
    bool Load(const wxString& suffix) override;
    // Writes both backgrounds and both maps when the stored section differs; true only when it differed
    // and every write (and the store's write-out) succeeded.
    bool Save(const wxString& suffix) override;
    // Both backgrounds, then one line per view colour under its view type's key.
    wxString ToString() const override;

    bool operator==(const VeloParamColors& other) const;
    bool operator!=(const VeloParamColors& other) const { return !(*this == other); }

    wxColour m_Background3D;
    wxColour m_BackgroundCanvas;
    // View type to its colour.
    std::map<int, wxColour> m_ViewColours;
    // Object colour kind (VeloObjectType: measure, canal, note, dotted line) to its colour.
    std::map<int, wxColour> m_ObjectColours;
};
