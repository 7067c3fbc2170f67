/*
 * Keeps the colours, length and part visibility of the implant kit in step with both the settings
 * store and the appearance values shared through the visualization library. Load and Save change
 * that shared appearance as well as this object, so even a temporary object that loads has an
 * effect outside itself. The defaults are captured from the library once, before the first such
 * change. Visibility exists twice, as a flag for each part and as a bit mask, and the mask is what
 * is stored and compared.
 */
#include "Core/Parameters/VeloParamKitImplant.h"

#include "Core/Config/ColourText.h"
#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include "Visualization/GraphicObjects/Implant.h"

using namespace VeloKeys::KitImplant;
using Visualization::GraphicObjects::Implant;

namespace {

// The part numbers double as bit positions in the visibility mask. Number 2 is not among them, so
// neither the defaults nor a load sets a flag for it.
const int KitParts[] = {0, 1, 3, 4};

// A colour of the library's appearance in bytes, each fraction times 255 truncated.
wxColour ToColour(const double (&fractions)[3]) {
    // Truncation rounds down: a fraction of 0.5 gives 127.5 and so the byte 127.
    const auto byte = [](double fraction) {
        return static_cast<unsigned char>(TruncateToInt(fraction * 255.0));
    };
    return wxColour(byte(fractions[0]), byte(fractions[1]), byte(fractions[2]));
}

void ToFractions(const wxColour& colour, double (&fractions)[3]) {
    fractions[0] = colour.Red() / 255.0;
    fractions[1] = colour.Green() / 255.0;
    fractions[2] = colour.Blue() / 255.0;
}

// The library's appearance as the process first found it: later loads and saves change the library's
// values, never the defaults.
struct KitDefaults {
    wxColour abutment;
    wxColour restorativeSpace;
    double length;
};

// The local static is filled on the first call and kept for the life of the process. Load and Save
// need an object, and constructing the first one comes through here, so the capture precedes every
// change these methods make to the library's values.
const KitDefaults& CapturedDefaults() {
    static const KitDefaults defaults = [] {
        const auto& appearance = Implant::KitColours();
        return KitDefaults{ToColour(appearance.abutment), ToColour(appearance.restorativeSpace),
                           appearance.restorativeSpaceLength};
    }();
    return defaults;
}

} // namespace

VeloParamKitImplant::VeloParamKitImplant() : VeloParameter(wxS("Kit Implant")) {
    SetDefaults();
}

VeloParamKitImplant::VeloParamKitImplant(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamKitImplant*>(&other))
        *this = *same;
    else
        SetDefaults();
}

void VeloParamKitImplant::SetDefaults() {
    const KitDefaults& defaults = CapturedDefaults();
    m_AbutmentColour = defaults.abutment;
    m_RestorativeSpaceColour = defaults.restorativeSpace;
    m_RestorativeSpaceLength = defaults.length;
    for (const int part : KitParts)
        m_VisibleParts[part] = true;
    // Brings the mask in line with the flags just set; with parts 0, 1, 3 and 4 visible it is 1 +
    // 2 + 8 + 16 = 27.
    UpdateVisibilityBits();
}

bool VeloParamKitImplant::Load(const wxString& suffix) {
    SetDefaults();
    bool result = true;
    auto& appearance = Implant::KitColours();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    if (paths.ReadString(ColorAbutment.GetKey(), text, true)) {
        // A missing key leaves the answer true; only a colour text that is present and does not
        // read makes it false. In that case the library's own colour is not touched.
        result = SetColourFromText(text, m_AbutmentColour);
        if (result)
            ToFractions(m_AbutmentColour, appearance.abutment);
    }
    if (paths.ReadString(ColorRestorativeSpace.GetKey(), text, true)) {
        // Lowers the answer on failure but never raises it, so an unreadable abutment colour is
        // still reported when this one reads.
        if (SetColourFromText(text, m_RestorativeSpaceColour))
            ToFractions(m_RestorativeSpaceColour, appearance.restorativeSpace);
        else
            result = false;
    }
    double number = 0.0;
    if (paths.ReadDouble(RestorativeSpaceLength.GetKey(), number, true)) {
        m_RestorativeSpaceLength = number;
        appearance.restorativeSpaceLength = number;
    }
    if (paths.ReadDouble(KitImplantVisibility.GetKey(), number, true)) {
        // The mask keeps the stored number, and the flags follow from its bits: 11 is 1 + 2 + 8,
        // so parts 0, 1 and 3 are shown and part 4 is hidden.
        m_Visibility = TruncateToInt(number);
        for (const int part : KitParts)
            m_VisibleParts[part] = (m_Visibility & (1 << part)) != 0;
    }
    return result;
}

bool VeloParamKitImplant::Save(const wxString& suffix) {
    VeloParamKitImplant stored;
    // This load also puts the stored values it finds into the library's shared appearance.
    stored.Load(suffix);
    if (stored == *this)
        return false;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteString(ColorAbutment.GetKey(), ColourToText(m_AbutmentColour), true);
    written =
        paths.WriteString(ColorRestorativeSpace.GetKey(), ColourToText(m_RestorativeSpaceColour), true) &&
        written;
    written = paths.WriteDouble(RestorativeSpaceLength.GetKey(), m_RestorativeSpaceLength, true) && written;
    written = paths.WriteDouble(KitImplantVisibility.GetKey(), m_Visibility, true) && written;
    // Needed after the load above, which may have put the old stored values there. The library
    // receives the new ones even when a write failed.
    auto& appearance = Implant::KitColours();
    ToFractions(m_AbutmentColour, appearance.abutment);
    ToFractions(m_RestorativeSpaceColour, appearance.restorativeSpace);
    appearance.restorativeSpaceLength = m_RestorativeSpaceLength;
    return FinishSave(written);
}

wxString VeloParamKitImplant::ToString() const {
    const wxString end = wxS("\n");
    return TextEntry(ColorAbutment, ColourToText(m_AbutmentColour)) + end +
           TextEntry(ColorRestorativeSpace, ColourToText(m_RestorativeSpaceColour)) + end +
           TextEntry(RestorativeSpaceLength, FormatNumber(m_RestorativeSpaceLength)) + end +
           TextEntry(KitImplantVisibility, FormatInteger(m_Visibility)) + end;
}

// Has to run after a direct change to the flags: until then Save, ToString and the comparison
// still see the old mask.
void VeloParamKitImplant::UpdateVisibilityBits() {
    m_Visibility = 0;
    for (const auto& [part, visible] : m_VisibleParts)
        if (visible && part >= 0 && part < 5)
            m_Visibility |= 1 << part;
}

// Compares the mask and not the flags, the colours exactly, and the length with a tolerance. Save
// relies on this to decide whether there is anything to write.
bool VeloParamKitImplant::operator==(const VeloParamKitImplant& other) const {
    return m_AbutmentColour == other.m_AbutmentColour &&
           m_RestorativeSpaceColour == other.m_RestorativeSpaceColour &&
           IsNearlyEqual(m_RestorativeSpaceLength, other.m_RestorativeSpaceLength) &&
           m_Visibility == other.m_Visibility;
}
