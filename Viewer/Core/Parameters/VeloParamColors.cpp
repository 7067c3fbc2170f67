/*
 * Loads and stores the viewer's colours, as two single backgrounds and two maps that are each
 * packed into one text of key and colour pairs. The tables at the top supply the defaults, which
 * Load sets first and then overwrites with whatever is stored. Save turns the maps back into pair
 * texts, using the key conversions opposite to those in Load.
 */
#include "Core/Parameters/VeloParamColors.h"

#include "Core/Config/ColourText.h"
#include "Core/Config/PairText.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/GraphicObjectTypes.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

using namespace VeloKeys::Colors;

namespace {

const wxColour DefaultBackground(26, 26, 26);

// One row of the default tables; the code is a view type in the first table and an object colour
// kind in the second, and becomes the map key.
struct DefaultColour {
    int code;
    unsigned char red, green, blue;
};

const DefaultColour DefaultViewColours[] = {
    {VeloViewType::Axial, 255, 192, 1},      {VeloViewType::Coronal, 192, 1, 255},
    {VeloViewType::Sagittal, 1, 255, 192},   {VeloViewType::Panoramic, 255, 52, 52},
    {VeloViewType::Oblique, 0, 128, 255},    {VeloViewType::Orient1, 1, 211, 159},
    {VeloViewType::Orient2, 159, 1, 211},    {VeloViewType::Orient3, 211, 159, 1},
    {VeloViewType::Segment1, 0, 255, 0},     {VeloViewType::Segment2, 255, 52, 52},
    {VeloViewType::Oblique1, 255, 128, 255}, {VeloViewType::Oblique2, 0, 128, 255}};

const DefaultColour DefaultObjectColours[] = {{VeloObjectType::Measure2D, 0, 255, 0},
                                              {VeloObjectType::RootCanal, 255, 128, 0},
                                              {VeloObjectType::Note, 255, 255, 0},
                                              {VeloObjectType::MeasureDottedLine, 255, 0, 0}};

// The older entries of the first three view colours, read when the map is not stored.
const struct {
    const char* entry;
    int viewType;
} FormerViewColours[] = {
    {"Axial", VeloViewType::Axial}, {"Coronal", VeloViewType::Coronal}, {"Sagittal", VeloViewType::Sagittal}};

// Takes the array by reference so that the row count is deduced and a table can grow without a
// count to maintain. Assigning by key replaces existing colours but removes nothing from the map.
template <std::size_t N> void PutDefaults(std::map<int, wxColour>& colours, const DefaultColour (&rows)[N]) {
    for (const DefaultColour& row : rows)
        colours[row.code] = wxColour(row.red, row.green, row.blue);
}

// A colour that a text names, or the unset colour.
wxColour ColourNamed(const wxString& text) {
    wxColour colour;
    ColourFromText(text, colour);
    return colour;
}

} // namespace

VeloParamColors::VeloParamColors() : VeloParameter(wxS("Colors")) {
    SetDefaults();
}

VeloParamColors::VeloParamColors(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamColors*>(&other))
        *this = *same;
    else
        SetDefaults();
}

// The maps are not cleared, so only a freshly constructed object is sure to hold just the table
// entries.
void VeloParamColors::SetDefaults() {
    m_Background3D = DefaultBackground;
    m_BackgroundCanvas = DefaultBackground;
    PutDefaults(m_ViewColours, DefaultViewColours);
    PutDefaults(m_ObjectColours, DefaultObjectColours);
}

bool VeloParamColors::Load(const wxString& suffix) {
    SetDefaults();
    bool result = true;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    if (paths.ReadString(Background3D.GetKey(), text, true))
        result = SetColourFromText(text, m_Background3D);
    // The text is parsed before the earlier result is consulted, so a malformed 3D background does
    // not keep the canvas background from being read.
    if (paths.ReadString(BackgroundCanvas.GetKey(), text, true))
        result = SetColourFromText(text, m_BackgroundCanvas) && result;
    // The presence of this entry alone decides which form is read. If it names only the axial
    // view, the coronal one keeps its default (192, 1, 255) even when an older "Coronal" entry
    // exists.
    if (paths.ReadString(ViewsColour.GetKey(), text, true)) {
        for (const auto& [key, colour] : SplitPairText(text))
            SetColourFromText(colour, m_ViewColours[StringToViewType(key)]);
    } else {
        // Each older entry is looked up separately, so a view without one keeps its default
        // colour.
        for (const auto& former : FormerViewColours)
            if (paths.ReadString(wxString::FromUTF8(former.entry), text, true))
                m_ViewColours[former.viewType] = ColourNamed(text);
    }
    if (paths.ReadString(GraphicObjectsColor.GetKey(), text, true))
        for (const auto& [key, colour] : SplitPairText(text))
            SetColourFromText(colour, m_ObjectColours[ObjectColourKindFromKey(key)]);
    return result;
}

bool VeloParamColors::Save(const wxString& suffix) {
    VeloParamColors stored;
    stored.Load(suffix);
    if (stored == *this)
        return false;
    // The map is walked in ascending order of code, so equal maps always give the pairs in the
    // same order.
    TextPairs views;
    for (const auto& [type, colour] : m_ViewColours)
        views.emplace_back(ViewTypeToString(type), ColourToText(colour));
    TextPairs objects;
    for (const auto& [kind, colour] : m_ObjectColours)
        objects.emplace_back(ObjectColourKindToKey(kind), ColourToText(colour));
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    // Must come after the stored copy was loaded and before the writes, which give only key names.
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteString(Background3D.GetKey(), ColourToText(m_Background3D), true);
    written = paths.WriteString(BackgroundCanvas.GetKey(), ColourToText(m_BackgroundCanvas), true) && written;
    // Once this entry is stored, later loads take the view colours from it and no longer look at
    // the older single entries.
    written = paths.WriteString(ViewsColour.GetKey(), JoinPairText(views), true) && written;
    written = paths.WriteString(GraphicObjectsColor.GetKey(), JoinPairText(objects), true) && written;
    return FinishSave(written);
}

wxString VeloParamColors::ToString() const {
    const wxString end = wxS("\n");
    wxString text = TextEntry(Background3D, ColourToText(m_Background3D)) + end +
                    TextEntry(BackgroundCanvas, ColourToText(m_BackgroundCanvas)) + end;
    // These lines are assembled by hand because their labels are view type keys rather than
    // keywords that TextEntry could take.
    for (const auto& [type, colour] : m_ViewColours)
        text << ViewTypeToString(type) << wxS(" : ") << ColourToText(colour) << end;
    return text;
}

// The maps are equal only with the same codes and the same colours, so one additional entry is
// enough to make Save write.
bool VeloParamColors::operator==(const VeloParamColors& other) const {
    return m_Background3D == other.m_Background3D && m_BackgroundCanvas == other.m_BackgroundCanvas &&
           m_ViewColours == other.m_ViewColours && m_ObjectColours == other.m_ObjectColours;
}
