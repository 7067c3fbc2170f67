#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// One anatomic class of a colour set applied to the 3D rendering (skin, bone, enamel...): its name,
// its colour, the colour as hue (degrees), saturation and value (percent), its opacity (0 to 1) and
// its grey-level range. -1 in a number means "not set".
class AnatomicClassSetting {
public:
    AnatomicClassSetting();

    // Empty name, the toolkit's null colour, -1 in every number.
    void Reset();
    // Hue in 0 to 360, saturation and value in 0 to 100, bounds included: an unset number fails.
    bool IsHsvValid() const;

    // Equal names and colours; hue, saturation and value within the double epsilon only when both
    // settings hold a valid triple; opacity and both limits within the double epsilon always.
    bool operator==(const AnatomicClassSetting& other) const;
    bool operator!=(const AnatomicClassSetting& other) const { return !(*this == other); }

    wxString m_Name;
    wxColour m_Colour;
    double m_Hue = -1.0;
    double m_Saturation = -1.0;
    double m_Value = -1.0;
    double m_Opacity = -1.0;
    double m_LowerLimit = -1.0;
    double m_UpperLimit = -1.0;
};
