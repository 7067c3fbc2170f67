#pragma once

#include <map>
#include <memory>
#include <string>

// A windowing preset: a named window (centre and width) for the grey levels of slice images. System
// presets come with the application; the user's own have the flag false.
struct WindowingPreset {
    std::string label;
    double windowCentre = 0.0;
    double windowWidth = 0.0;
    bool system = true;
    std::string version = "1.0";
};

// The tie of a preset to an application mode: whether it is the mode's default and a favourite.
struct WindowingPresetAssociation {
    std::string presetKey;
    bool isDefault = false;
    bool isFavorite = false;
};

// The windowing presets file "WindowingPresetsConfig.xml" (root "WindowingPresets", version "1.0": the
// application modes, the presets ("VOILuts"), their associations with the modes and the presets
// identifier) and the process-wide controller that reads it, writes it back and, at start-up, merges a
// leftover older copy into it. Texts are UTF-8; tables are ordered by byte-wise key order, the
// associations of one mode in their file order. GUI thread.
class VeloWindowingPresetsController {
public:
    using Modes = std::map<std::string, std::string>;
    using Presets = std::map<std::string, WindowingPreset>;
    using Associations = std::multimap<std::string, WindowingPresetAssociation>;

    static VeloWindowingPresetsController& GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    void SetConfigFile(const std::string& path);
    const std::string& GetConfigFile() const { return m_ConfigFile; }
    // Reads the file: false, with nothing changed, when it is no readable file; false, with the tables
    // empty, for a file that does not parse or is of another root or version; false, with the sections
    // read before it, at the first of "ApplicationModes", "VOILuts" and "Associations" that is missing or
    // gives no entry.
    bool Load();
    // Writes the tables to the file through a temporary file; false, writing nothing, when an existing
    // file refuses writes.
    bool Save();
    void Clear();
    void ResetState();
    static bool IsSupportedVersion(const std::string& version);

    void SetApplicationMode(const std::string& key);
    const std::string& GetApplicationMode() const { return m_ApplicationMode; }
    bool GetApplicationModeId(std::string& id) const;

    // The first default of the current mode; false, the key untouched, when there is none.
    bool GetDefaultVOILutKey(std::string& key) const;
    bool GetVOILutWindow(const std::string& key, double& centre, double& width) const;
    bool IsLabelUsed(const std::string& label) const;
    // The first default of the mode (the current mode for an empty identifier) loses its flag; false only
    // for an empty identifier without a current mode.
    bool ClearDefault(const std::string& modeId);
    // The first association of the mode with the preset gets both flags; false when the mode has none.
    bool SetAssociationFlags(const std::string& modeId, bool isDefault, bool isFavorite,
                             const std::string& key);
    bool GetAssociationFlags(const std::string& modeId, bool& isDefault, bool& isFavorite,
                             const std::string& key) const;

    // Carries the user's presets and the user's default and favourite choices of the system presets the
    // current file still has from an older copy of the file into the tables, then saves them. False, with
    // nothing changed, for a file that is missing, does not parse, is of another root or version, or
    // lacks one of its three sections.
    bool MergeOldFile(const std::string& path);

    const Modes& GetApplicationModes() const { return m_Modes; }
    const Presets& GetPresets() const { return m_Presets; }
    const Associations& GetAssociations() const { return m_Associations; }
    const std::string& GetPresetsIdentifier() const { return m_PresetsId; }

private:
    VeloWindowingPresetsController();
    // The first default among the associations of exactly that mode identifier loses its flag.
    void ClearFirstDefault(const std::string& modeId);
    void MergeVOILuts(const Presets& oldPresets, const Associations& oldAssociations);

    std::string m_ConfigFile;
    std::string m_ApplicationMode;
    std::string m_FileVersion;
    std::string m_PresetsId = "0000";
    Modes m_Modes;
    Presets m_Presets;
    Associations m_Associations;
};
