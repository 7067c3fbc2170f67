#pragma once

#include <cstdint>
#include <string>

namespace Foundations::TraceLog {

// Levels are bit flags; a record has one, a module's mask is an OR of them.
enum TraceLogLevel : int32_t {
    LevelNone = 0,
    LevelUser = 1,
    LevelWarning = 2,
    LevelError = 4,
    LevelInformation = 8,
    LevelDebug = 16,
    LevelAll = -1,
};

// Valid module ids are 0 to 19; every trace of this system uses module 0.
enum TraceLogModuleId : int32_t {
    ModuleNone = 0,
    ModuleTrace = 1,
    ModuleBufferTools = 2,
    ModuleNxImage = 3,
    ModuleNxVolume = 4,
    ModuleNxBuffer2DTools = 5,
    ModuleDicom = 6,
};
constexpr int32_t ModuleCount = 20;

// Per-module level masks, all bits set at start. Ids outside 0..19 never pass.
void EnableLevels(int32_t module, int32_t levels);
void DisableLevels(int32_t module, int32_t levels);
void DisableAllLevels();
void ResetLevels(); // every mask back to all bits, as at start
bool IsLogged(int32_t module, int32_t level);

int32_t GetLevelCount();
int32_t GetLevelAt(int32_t index);
bool IsLevel(int32_t value);
std::string GetLevelName(int32_t value);
int32_t GetLevelFromName(const std::string& name);
std::string GetLevelText(int32_t value);  // Level(8,Information), Level(6)
std::string GetModuleName(int32_t id);
std::string GetModuleText(int32_t id);    // Id(0,None), Id(25)

} // namespace Foundations::TraceLog

namespace TraceLog = Foundations::TraceLog;
