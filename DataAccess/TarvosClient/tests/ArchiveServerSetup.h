#pragma once

#include <string>

#include "ScopedTempDir.h"

// A machine registry and an application data folder of the test's own (test cases of one binary run side by
// side), where the archive server's configuration file goes.
class ArchiveServerSetup {
public:
    ArchiveServerSetup();
    ~ArchiveServerSetup();
    ArchiveServerSetup(const ArchiveServerSetup&) = delete;
    ArchiveServerSetup& operator=(const ArchiveServerSetup&) = delete;

    // The folder the registry value "AppDataPath" names once SetAppDataPath() ran.
    std::string AppDataFolder() const { return m_Dir.File("appdata"); }
    // Sets the registry value "AppDataPath" to `folder`.
    void SetAppDataPath(const std::string& folder) const;
    // Writes the server's configuration file into AppDataFolder()/Tarvos.
    void WriteConfiguration(const std::string& content) const;
    // A configuration file whose port property has that value.
    void WritePort(const std::string& value) const;
    void WritePort(int port) const { WritePort(std::to_string(port)); }

private:
    OrvaneTest::ScopedTempDir m_Dir;
    // The binary's own registry folder, back in place when the test ends.
    std::string m_PreviousRegistry;
    bool m_HadRegistry = false;
};
