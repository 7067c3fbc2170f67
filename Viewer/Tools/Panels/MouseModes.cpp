/*
 * Answers questions about mouse modes from one table indexed by the mode number, with a fallback
 * for numbers outside it. InteractionToMode goes the other way through a switch of its own, so a
 * change to an object type in the table must be repeated there. The two directions are not exact
 * inverses, because several modes share one interaction.
 */
#include "Tools/Panels/MouseModes.h"

namespace Velo::MouseModes {
namespace {

// A row's position is its mode, so rows cannot be moved without renumbering the constants. If
// Count grows without a new row, the compiler silently fills the gap with null texts and zeros.
struct ModeRow {
    ModeEntry entry;
    // Equals the row's own mode for the head of a family: modes 16 to 19 all hold 16 and so share
    // one objects list.
    int kind;
    int objectType;
    int action;
    const char* name;
};

// Indexed by mode. The tool of mode 7 and 15 also depends on an advanced switch, that of 10 on the
// volume, and those of 12, 21 and 22 on the stand-alone flag: the panel checks those itself.
constexpr ModeRow Rows[Count] = {
    {{"Select", "wxART_FUNCTIONSELECT", "Activate selection mode", 12}, 0, 0x101, 0, "Selection"},
    {{"Measure", "wxART_FUNCTIONMEASURE", "Activate measurement mode", 21}, 1, 0x101, 1, "Measure"},
    {{"MultiMeasure", "wxART_FUNCTIONMEASUREMULTI", "Activate measurement mode", 22}, 1, 0x101, 1, "Multi-Measure"},
    {{"Polyline", "wxART_FUNCTIONPOLYLINE", "Activate polyline mode", 23}, 1, 0x102, 1, "Polyline"},
    {{"MultiPolyline", "wxART_FUNCTIONPOLYLINEMULTI", "Activate polyline mode", 24}, 1, 0x102, 1, "Multi-Polyline"},
    {{"Angle", "wxART_FUNCTIONANGLE", "Activate angle mode", 25}, 1, 0x104, 1, "Angle"},
    {{"MultiAngle", "wxART_FUNCTIONANGLEMULTI", "Activate angle mode", 26}, 1, 0x104, 1, "Multi-Angle"},
    {{"Segmentation", "wxART_FUNCTIONSEGMENTATION", "Activate the segmentations creation mode", 27}, 7, 0x2000, 1,
     "Segmentation"},
    {{"Arch", "wxART_FUNCTIONARCH", "Activate the pseudo panoramic creation mode", 17}, 8, 0x401, 1, "Arch"},
    {{"TemporalBone", "wxART_FUNCTIONTEMPORALBONE", "Activate the temporal creation bone mode", 29}, 8, 0x402, 1,
     "None"},
    {{"AutoArch", "wxART_FUNCTIONAUTOARCH", "AutoArch", 18}, 8, 0x401, 1, "Auto-Arch"},
    {{"Canal", "wxART_FUNCTIONNERVE", "Activate the canals creation mode", 19}, 11, 0x1000, 1, "Canal"},
    {{"Implant", "wxART_FUNCTIONIMPLANT", "Activate the implants creation mode", 20}, 12, 0x800, 1, "Implant"},
    {{"TMJ", "wxART_FUNCTIONTMJ", "Activate the TMJ creation mode", 28}, 13, 0x8001, 1, "TMJ"},
    {{"Ear", "wxART_FUNCTIONEAR", "Activate the Ear creation mode", 30}, 13, 0x8002, 1, "None"},
    {{"Mesh", "wxART_FUNCTION3DOBJECT", "Import 3D surface", 31}, 15, 0x10000, 1, "Mesh"},
    {{"Annotation", "wxART_FUNCTIONANNOTATION", "Activate annotation creation mode", 32}, 16, 0x20002, 1,
     "Annotation"},
    {{"Multi Annotation", "wxART_FUNCTIONANNOTATIONMULTI", "Activate annotation creation mode", 33}, 16, 0x20002, 1,
     "Multi-Annotation"},
    {{"Arrow", "wxART_FUNCTIONARROW", "Activate arrow creation mode", 34}, 16, 0x20001, 1, "Arrow"},
    {{"Multi Arrow", "wxART_FUNCTIONARROWMULTI", "Activate arrow creation mode", 35}, 16, 0x20001, 1, "Multi-Arrow"},
    {{nullptr, nullptr, nullptr, -1}, 20, 0, 4, "None"},
    {{"Scalpel 2D", "wxART_FUNCTIONSCALPEL2D", "Activate the 2D virtual scalpel creation mode", 37}, 20, 0x40001, 1,
     "VirtualScalpel2D"},
    {{"Scalpel 3D", "wxART_FUNCTIONSCALPEL3D", "Activate the 3D virtual scalpel creation mode", 38}, 20, 0, 4,
     "VirtualScalpel3D"},
    {{nullptr, nullptr, nullptr, -1}, 23, 0, 4, "None"},
};

bool InTable(int mode) {
    return mode >= 0 && mode < Count;
}

} // namespace

// The texts of an empty entry are null, so callers must test them before use.
ModeEntry GetModeEntry(int mode) {
    return InTable(mode) ? Rows[mode].entry : ModeEntry{nullptr, nullptr, nullptr, -1};
}

// Each multi mode directly follows its single one, as 3 and 4 do; InteractionToMode relies on the
// same pairs.
bool IsMultiMode(int mode) {
    return mode == 2 || mode == 4 || mode == 6 || mode == 17 || mode == 19;
}

int GetModeKind(int mode) {
    return InTable(mode) ? Rows[mode].kind : mode;
}

// Mode 14 gives 30, but mode 15 gives -1 although its row holds 31.
int ModeToToolId(int mode) {
    // The mesh and scalpel buttons are made once by their own conditions, never refreshed by a tool.
    return InTable(mode) && mode != Mesh && mode < Scalpel ? Rows[mode].entry.toolId : -1;
}

// Single and multi modes yield the same pair: 3 and 4 both give 0x102 and 1. Whoever converts back
// has to keep IsMultiMode's answer as well.
void ModeToInteraction(int mode, int& objectType, int& action) {
    objectType = InTable(mode) ? Rows[mode].objectType : 0;
    action = InTable(mode) ? Rows[mode].action : 4;
}

int InteractionToMode(int objectType, int action, bool multi) {
    // The action decides first, so the object type is ignored for 0 and 4; any other action is
    // treated as creation.
    if (action == 0)
        return Select;
    if (action == 4)
        return None;
    switch (objectType) {
    // Some types accepted here, such as 0x100 and 0x801, occur in no table row and join the mode
    // of a related type.
    case 0x100:
    case 0x101:
        return multi ? 2 : 1;
    case 0x102:
        return multi ? 4 : 3;
    case 0x104:
        return multi ? 6 : 5;
    case 0x401:
        // Mode 10 has this type too, so it comes back as 8.
        return Arch;
    case 0x402:
        return TemporalBone;
    case 0x800:
    case 0x801:
        return Implant;
    case 0x1000:
        return Canal;
    case 0x2000:
        return 7;
    case 0x8001:
        return Tmj;
    case 0x8002:
        return Ear;
    case 0x10000:
        return Mesh;
    case 0x20000:
    case 0x20002:
        return multi ? 17 : Annotation;
    case 0x20001:
        return multi ? 19 : 18;
    case 0x40000:
        return Scalpel;
    case 0x40001:
        return Scalpel2D;
    case 0x40002:
        // Reached only by an explicit 0x40002: the table gives mode 22 the inactive action, which
        // leads back to None.
        return Scalpel3D;
    default:
        return None;
    }
}

const char* GetModeName(int mode) {
    return InTable(mode) ? Rows[mode].name : "None";
}

} // namespace Velo::MouseModes
