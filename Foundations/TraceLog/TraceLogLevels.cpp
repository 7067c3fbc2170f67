/*
 * Keeps one bit mask per trace module and turns levels and module ids into the texts of the log,
 * and level names back into values. The enable, disable and reset functions change the masks
 * atomically and IsLogged tests a level against them, so filtering takes no lock. The text
 * functions read two constant tables and never touch the masks.
 */
#include "TraceLog/TraceLogLevels.h"

#include "TraceLog/TextRoutines.h"

#include <atomic>

namespace Foundations::TraceLog {
namespace {

struct LevelRow {
    int32_t value;
    const char* name;
};

constexpr LevelRow kLevels[] = {
    {0, "NONE"}, {1, "USER"}, {2, "WARNING"}, {4, "ERROR"}, {8, "INFORMATION"}, {16, "DEBUG"}, {-1, "ALL"},
};

// The position is the module id, so moving a name here renames a module in the log.
constexpr const char* kModules[ModuleCount] = {
    "NONE",     "TRACE",    "BUFFERTOOLS", "NXIMAGE",  "NXVOLUME", "NXBUFFER2DTOOLS", "DICOM",
    "DEVICE07", "DEVICE08", "DEVICE09",    "DEVICE10", "DEVICE11", "DEVICE12",        "DEVICE13",
    "DEVICE14", "DEVICE15", "DEVICE16",    "DEVICE17", "DEVICE18", "DEVICE19",
};

// Read and written without the manager's lock: whole words only.
std::atomic<int32_t> g_Masks[ModuleCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

bool IsModule(int32_t module) { return module >= 0 && module < ModuleCount; }

} // namespace

void EnableLevels(int32_t module, int32_t levels) {
    if (IsModule(module))
        g_Masks[module].fetch_or(levels, std::memory_order_relaxed);
}

void DisableLevels(int32_t module, int32_t levels) {
    if (IsModule(module))
        g_Masks[module].fetch_and(~levels, std::memory_order_relaxed);
}

void DisableAllLevels() {
    for (auto& mask : g_Masks)
        mask.store(0, std::memory_order_relaxed);
}

void ResetLevels() {
    for (auto& mask : g_Masks)
        mask.store(-1, std::memory_order_relaxed);
}

bool IsLogged(int32_t module, int32_t level) {
    if (!IsModule(module))
        return false;
    // All bits of the level must be in the mask: level 6 against mask 2 gives 2, not 6, and is
    // refused. Level 0 has no bits and passes for any valid module.
    return (level & g_Masks[module].load(std::memory_order_relaxed)) == level;
}

int32_t GetLevelCount() { return static_cast<int32_t>(std::size(kLevels)); }

int32_t GetLevelAt(int32_t index) {
    if (index < 0 || index >= GetLevelCount())
        return -1;
    return kLevels[index].value;
}

bool IsLevel(int32_t value) {
    for (const auto& row : kLevels)
        if (row.value == value)
            return true;
    return false;
}

std::string GetLevelName(int32_t value) {
    for (const auto& row : kLevels)
        if (row.value == value)
            return Capitalize(row.name);
    return "unknown tracelog level " + IntToText(value);
}

// Both sides go through Capitalize, so "DeBuG" finds the DEBUG row and gives 16. The result -1
// stands for an unknown name as well as for ALL.
int32_t GetLevelFromName(const std::string& name) {
    const std::string wanted = Capitalize(name);
    for (const auto& row : kLevels)
        if (Capitalize(row.name) == wanted)
            return row.value;
    return -1;
}

std::string GetLevelText(int32_t value) {
    std::string text = "Level(" + IntToText(value);
    if (IsLevel(value))
        text += "," + GetLevelName(value);
    return text + ")";
}

std::string GetModuleName(int32_t id) {
    if (IsModule(id))
        return Capitalize(kModules[id]);
    return "unknown tracelog id " + IntToText(id);
}

std::string GetModuleText(int32_t id) {
    std::string text = "Id(" + IntToText(id);
    // Ids from 20 up print as the bare number; a negative one takes the fallback text of
    // GetModuleName.
    if (id < ModuleCount)
        text += "," + GetModuleName(id);
    return text + ")";
}

} // namespace Foundations::TraceLog
