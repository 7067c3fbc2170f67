/*
 * Checks how a Windows library name becomes a shared object name, first on plain strings and then
 * by loading a real module. The load walks the whole path: the module is opened under its .dll
 * name, a function is looked up and called, the file's path is read back and the handle is freed.
 */
#include "Win32/DynamicLibrary.h"

#include <gtest/gtest.h>

namespace {

using Platform::Win32::FreeLibrary;
using Platform::Win32::GetModuleFileName;
using Platform::Win32::GetProcAddress;
using Platform::Win32::LoadLibrary;
using Platform::Win32::ModuleFileName;

std::string ProgramFolder() {
    std::string program;
    EXPECT_TRUE(GetModuleFileName(nullptr, program));
    // The cut drops the slash too, so callers add their own: "/a/b/test" gives "/a/b".
    return program.substr(0, program.find_last_of('/'));
}

TEST(ModuleNames, WindowsLibraryNamesBecomeSharedObjectNames) {
    const struct {
        const char* given;
        const char* loaded;
    } cases[] = {
        {"dcmacc32.dll", "libdcmacc32.so"},
        {"DCMACC32.DLL", "libDCMACC32.so"},
        {"/opt/suite/dcmscu32.dll", "/opt/suite/libdcmscu32.so"},
        {"folder.dll/name.dll", "folder.dll/libname.so"},
        // Only a file name ending in the suffix maps: nothing before it, or a folder of that name, stays.
        {".dll", ".dll"},
        {"/opt/.dll", "/opt/.dll"},
        {"folder.dll/name", "folder.dll/name"},
        {"libz.so.1", "libz.so.1"},
        {"name.dll.so", "name.dll.so"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(ModuleFileName(one.given), one.loaded) << one.given;
}

TEST(ModuleNames, ModuleLoadsUnderItsWindowsName) {
    // Not on the loader's search path: only the program's folder has it.
    EXPECT_EQ(LoadLibrary("orvane-mapped.dll"), nullptr);
    void* module = LoadLibrary(ProgramFolder() + "/orvane-mapped.dll");
    ASSERT_NE(module, nullptr);
    using Answer = int (*)();
    const auto answer = reinterpret_cast<Answer>(GetProcAddress(module, "OrvaneMappedModuleAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 7);
    std::string path;
    EXPECT_TRUE(GetModuleFileName(module, path));
    // The path read back names the file really loaded, not the .dll name it was asked for by.
    EXPECT_EQ(path, ProgramFolder() + "/liborvane-mapped.so");
    EXPECT_TRUE(FreeLibrary(module));
}

} // namespace
