#pragma once

// The mouse modes of the function panel (0 selection, 1 to 19 and 21, 22 the creation modes, 20 the
// virtual scalpel's family, never offered, 23 none) and how they map onto the views' interaction
// modes, the objects lists' kinds and the access controller's tools. Fixed tables; any thread.
namespace Velo::MouseModes {

constexpr int Select = 0;
constexpr int Arch = 8;
constexpr int TemporalBone = 9;
constexpr int AutoArch = 10;
constexpr int Canal = 11;
constexpr int Implant = 12;
constexpr int Tmj = 13;
constexpr int Ear = 14;
constexpr int Mesh = 15;
constexpr int Annotation = 16;
constexpr int Scalpel = 20;
constexpr int Scalpel2D = 21;
constexpr int Scalpel3D = 22;
constexpr int None = 23;
constexpr int Count = 24;

// What a button offers for a mode: its label, art, tooltip (both texts untranslated, the catalogue's
// keys) and the access tool that offers it (-1 for none).
struct ModeEntry {
    const char* label;
    const char* art;
    const char* toolTip;
    int toolId;
};
// The entry of a mode; an empty entry for 20, 23 and any value outside the table.
ModeEntry GetModeEntry(int mode);

// The modes that stay in creation after each object: 2, 4, 6, 17 and 19.
bool IsMultiMode(int mode);
// The key of the objects list of a mode: the mode heading its family.
int GetModeKind(int mode);
// The access tool a mode's button is refreshed by; -1 for 15 and 20 to 23.
int ModeToToolId(int mode);
// The views' interaction of a mode: an object type and an action (0 edit, 1 create, 4 inactive).
void ModeToInteraction(int mode, int& objectType, int& action);
// The mode of an interaction: edit is selection, inactive is none, creation by the object type.
int InteractionToMode(int objectType, int action, bool multi);
// The name a mode switch is logged with ("None" for the modes without one).
const char* GetModeName(int mode);

} // namespace Velo::MouseModes
