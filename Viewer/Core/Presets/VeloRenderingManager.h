#pragma once

#include <memory>
#include <string>

// The process-wide holder of the rendering configuration "RenderingConfigParameters.xml" (the catalogue
// of manufacturers and colour sets of the realistic rendering), as start-up uses it: the file's path and
// whether it reads as a catalogue. Made on first use, destroyed at the program's end. GUI thread.
class VeloRenderingManager {
public:
    static VeloRenderingManager& GetInstance();
    static void DestroyInstance();
    // Whether the instance exists now.
    static bool HasInstance();

    void SetConfigFile(const std::string& path);
    const std::string& GetConfigFile() const { return m_ConfigFile; }
    // True when the file exists, parses as XML, its root is "RenderingParameters" of version "3.0" and it
    // holds the catalogue's four sections ("ManufacturerAkas", "ColorSets", "Manufacturers",
    // "Associations").
    bool Load();

private:
    VeloRenderingManager() = default;

    std::string m_ConfigFile;
};
