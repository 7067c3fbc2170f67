/*
 * Gives a test its own machine registry by pointing an environment variable into a temporary
 * folder for the object's lifetime, and writes the archive server's settings into that same
 * temporary folder.
 */
#include "ArchiveServerSetup.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/RegistryValues.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
constexpr char RegistryVariable[] = "ORVANE_REGISTRY_MACHINE_DIR";
}

ArchiveServerSetup::ArchiveServerSetup() {
    // Copied before setenv, which may invalidate getenv's pointer; the flag tells a variable set
    // to empty from an unset one, which the destructor must remove.
    if (const char* previous = std::getenv(RegistryVariable)) {
        m_PreviousRegistry = previous;
        m_HadRegistry = true;
    }
    setenv(RegistryVariable, m_Dir.File("registry").c_str(), 1);
    FileUtilsUTF8::CreateFolders(AppDataFolder() + "/Tarvos");
}

ArchiveServerSetup::~ArchiveServerSetup() {
    if (m_HadRegistry)
        setenv(RegistryVariable, m_PreviousRegistry.c_str(), 1);
    else
        unsetenv(RegistryVariable);
}

void ArchiveServerSetup::SetAppDataPath(const std::string& folder) const {
    // A failure here ends only this function; the calling test runs on.
    ASSERT_TRUE(
        FileUtilsUTF8::WriteMachineString("SOFTWARE\\Classes\\VANTEL", "AppDataPath", folder, false, false));
}

void ArchiveServerSetup::WriteConfiguration(const std::string& content) const {
    OrvaneTest::WriteFile(AppDataFolder() + "/Tarvos/keldon.config.xml", content);
}

void ArchiveServerSetup::WritePort(const std::string& value) const {
    WriteConfiguration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vantel>\n  <local>\n"
                       "    <property key=\"httpPort\" value=\"" +
                       value + "\"/>\n  </local>\n</vantel>\n");
}
