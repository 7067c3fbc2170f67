/*
 * Keeps the template choices and the review column counts, and moves them between memory and the
 * store as five text entries. Load reads the entries in a fixed order and applies each one only
 * while all before it were present, so an incomplete store gives a mix of stored values and
 * defaults. After a complete read it also passes the column counts to the shared CVisuPreferences.
 * Save writes all five entries unless a complete stored set already equals this one.
 */
#include "Core/Parameters/VeloParamTemplates.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/PairText.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "Visualization/Preferences/CVisuPreferences.h"

using namespace VeloKeys::Templates;

namespace {

// These two keys name stored entries: after a change here, Load no longer finds what was saved
// under the old key and counts the store as incomplete.
const wxString PrintTemplatesEntry = wxS("PrintTemplates");
const wxString LayoutTemplatesEntry = wxS("VisuTemplates");

// The number a text holds, either decimal separator, truncated toward zero; 0 for no number.
int CountOf(const wxString& text) {
    double number = 0.0;
    ToDoubleAnySeparator(text, number);
    return TruncateToInt(number);
}

// A file name without the part after its last "." (a dot that begins the name is no extension).
wxString WithoutExtension(const wxString& name) {
    // Only a dot behind the last separator counts. In "C:\a.b\plain" the name starts at 7 and the
    // last dot is at 4, so the text is returned unchanged; "sheet.v2.xml" becomes "sheet.v2".
    const size_t separator = name.find_last_of(wxS("/\\"));
    const size_t start = separator == wxString::npos ? 0 : separator + 1;
    const size_t dot = name.rfind(wxS('.'));
    if (dot == wxString::npos || dot <= start)
        return name;
    return name.substr(0, dot);
}

} // namespace

VeloParamTemplates::VeloParamTemplates() : VeloParameter(wxS("Templates")) {
    SetDefaults();
}

VeloParamTemplates::VeloParamTemplates(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamTemplates*>(&other))
        *this = *same;
    else
        SetDefaults();
}

void VeloParamTemplates::SetDefaults() {
    m_Quadrant3D = 0;
    // Replaces the whole map, so layouts added by an earlier Load disappear. The names have no
    // extension, the form in which Load keeps them too.
    m_PrintTemplates = {{wxS("4 Views"), wxS("A4 black - 1to1 - 4views")},
                        {wxS("Oblique Slicing"), wxS("A4 black - 1to1 - Curved")},
                        {wxS("Implants"), wxS("A4 black - 1to1 - 4views")},
                        {wxS("Single View"), wxS("A4 black - 1to1 - Single View")},
                        {wxS("Review"), wxS("A4 black - 1to1 - Curved")},
                        {wxS("TMJ Slicing"), wxS("A4 white - Custom - Full")},
                        {wxS("ST 4 Views"), wxS("A4 black - 1to1 - 4views")},
                        {wxS("ST Oblique Slicing"), wxS("A4 black - 1to1 - 4views")},
                        {wxS("ST Implants"), wxS("A4 black - 1to1 - Curved")},
                        {wxS("ST TMJ Slicing"), wxS("A4 black - 1to1 - Curved")}};
    // Empty by default, so after Load the map holds only what the store listed.
    m_LayoutTemplates.clear();
    m_ReviewColumnCount = 5;
    m_ReviewMaxColumnCount = 8;
}

bool VeloParamTemplates::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    bool whole = paths.ReadString(Template4Views.GetKey(), text, true);
    if (whole)
        m_Quadrant3D = StringTo3DQuadrant(text);
    // The read stands before && so that it runs even after a missing entry; whole then tells
    // whether the value may be used.
    whole = paths.ReadString(PrintTemplatesEntry, text, true) && whole;
    // Stored names overlay the defaults: a layout that is not listed, or listed with an empty
    // name, keeps its default template.
    if (whole)
        for (const auto& [layout, name] : SplitPairText(text))
            if (!name.empty())
                m_PrintTemplates[layout] = WithoutExtension(name);
    whole = paths.ReadString(LayoutTemplatesEntry, text, true) && whole;
    // Unlike print templates, a file is kept as stored, with its extension and even when empty.
    if (whole)
        for (const auto& [mode, file] : SplitPairText(text))
            m_LayoutTemplates[StringToViewMode(mode)] = file;
    const bool haveCount = paths.ReadString(ReviewColumnCount.GetKey(), text, true);
    // Must come before the next read, which reuses text. If only the maximum is missing, the
    // stored column count is kept although Load returns false.
    if (whole && haveCount)
        m_ReviewColumnCount = CountOf(text);
    const bool haveMaximum = paths.ReadString(ReviewMaxColumnCount.GetKey(), text, true);
    whole = whole && haveCount && haveMaximum;
    if (whole) {
        m_ReviewMaxColumnCount = CountOf(text);
        // After an incomplete read the shared preferences keep the counts they had.
        ApplyReviewColumns();
    }
    return whole;
}

bool VeloParamTemplates::Save(const wxString& suffix) {
    VeloParamTemplates stored;
    // Equal values are not enough: Load must also have found every entry. With an empty store, a
    // section of defaults is therefore written in full, and later loads are complete.
    if (stored.Load(suffix) && stored == *this)
        return false;
    TextPairs printTemplates(m_PrintTemplates.begin(), m_PrintTemplates.end());
    TextPairs layoutTemplates;
    for (const auto& [mode, file] : m_LayoutTemplates)
        layoutTemplates.emplace_back(ViewModeToString(mode), file);
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    // Every write is attempted even after one has failed, because each call stands before &&; a
    // single failure is enough to make the result passed to FinishSave false.
    bool written = paths.WriteString(Template4Views.GetKey(), Quadrant3DToString(m_Quadrant3D), true);
    written = paths.WriteString(PrintTemplatesEntry, JoinPairText(printTemplates), true) && written;
    written = paths.WriteString(LayoutTemplatesEntry, JoinPairText(layoutTemplates), true) && written;
    written =
        paths.WriteString(ReviewColumnCount.GetKey(), FormatInteger(m_ReviewColumnCount), true) && written;
    written = paths.WriteString(ReviewMaxColumnCount.GetKey(), FormatInteger(m_ReviewMaxColumnCount), true) &&
              written;
    return FinishSave(written);
}

wxString VeloParamTemplates::ToString() const {
    // Only the 3D quadrant appears in the text; templates and column counts are left out.
    return TextEntry(Template4Views, Quadrant3DToString(m_Quadrant3D));
}

void VeloParamTemplates::ApplyReviewColumns() const {
    // Changes the shared preferences, not this section. Save does not call it for the values it
    // writes.
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    preferences.SetReviewColumnCount(m_ReviewColumnCount);
    preferences.SetReviewMaxColumnCount(m_ReviewMaxColumnCount);
}

bool VeloParamTemplates::operator==(const VeloParamTemplates& other) const {
    // Print template names are compared exactly, while Load strips extensions. A name set here as
    // "Plan.xml" does not equal the "Plan" that Load gives back, so Save would see a change each
    // time.
    return m_Quadrant3D == other.m_Quadrant3D && m_PrintTemplates == other.m_PrintTemplates &&
           m_LayoutTemplates == other.m_LayoutTemplates && m_ReviewColumnCount == other.m_ReviewColumnCount &&
           m_ReviewMaxColumnCount == other.m_ReviewMaxColumnCount;
}
