#pragma once

#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Presets/IObserverWindowingController.h"
#include "Core/Presets/ObserverList.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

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
// identifier) and the process-wide controller that reads it, answers the presets of the current
// application mode, applies the edits of the presets dialog, writes the file back and, at start-up,
// merges a leftover older copy into it. It also keeps, in memory only, the window that came with the
// loaded volume ("Preset from File"), the one the adjustment panel handed over ("Analysis") and the
// last image adjustment applied. Texts are UTF-8; tables are ordered by byte-wise key order, the
// associations of one mode in their file order. GUI thread.
class VeloWindowingPresetsController {
public:
    using Modes = std::map<std::string, std::string>;
    using Presets = std::map<std::string, WindowingPreset>;
    using Associations = std::multimap<std::string, WindowingPresetAssociation>;

    static VeloWindowingPresetsController& GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    void SetConfigPath(const std::string& path);
    const std::string& GetConfigPath() const { return m_ConfigPath; }
    // Reads the file: false, with nothing changed, when it is no readable file; false, with the tables
    // empty, for a file that does not parse or is of another root or version; false, with the sections
    // read before it, at the first of "ApplicationModes", "VOILuts" and "Associations" that is missing or
    // gives no entry. The temporary presets and the current adjustment are forgotten.
    bool Load();
    // Whether the last load read the whole file.
    bool IsLoaded() const { return m_Loaded; }
    // Writes the tables to the file through a temporary file; false, writing nothing, when an existing
    // file refuses writes.
    bool Save();
    void Clear();
    void ResetState();
    static bool IsSupportedVersion(const std::string& version);
    // Whether the file exists and may be written: editing presets needs it.
    bool IsConfigFileWritable() const;

    void SetApplicationMode(const std::string& key);
    const std::string& GetApplicationMode() const { return m_ApplicationMode; }
    bool IsApplicationModeKnown() const;
    bool GetApplicationModeId(std::string& id) const;

    // The presets of the current mode, in the order of its associations; the three lists pair by
    // position. A key naming no preset gives a preset of default values.
    std::vector<std::string> GetVOILutKeys() const;
    std::vector<WindowingPreset> GetVOILuts() const;
    std::vector<WindowingPresetAssociation> GetAssociations() const;
    // The first default of the current mode; false, the key untouched, when there is none.
    bool GetDefaultVOILutKey(std::string& key) const;
    // The default preset of the current application mode as the adjustment the 2D views apply: its
    // window given, not relative, origin 2, its label; false (nothing changed) when the mode has none.
    bool GetDefaultAdjustment(VeloParamImageAdjustment& adjustment) const;
    // The flag of the current mode's first association with the preset; false, untouched, without one.
    bool IsDefaultVOILut(const std::string& key, bool& isDefault) const;
    bool IsFavoriteVOILut(const std::string& key, bool& isFavorite) const;
    // Whether a preset of the current mode has exactly this window.
    bool HasVOILutWithWindow(const WindowingPreset& preset) const;

    // Label, window and system flag of the preset of any mode (the record's version stays); false,
    // untouched, for an unknown key.
    bool GetVOILut(const std::string& key, WindowingPreset& preset) const;
    bool GetVOILutWindow(const std::string& key, double& centre, double& width) const;
    bool IsLabelUsed(const std::string& label) const;

    // A new preset under a new UID key, in the current mode (a new default replaces the mode's first
    // one and is a favourite too); false, adding nothing, when the current mode is not known.
    bool AddVOILut(const WindowingPreset& preset, bool isDefault, bool isFavorite);
    // The preset's label, window and system flag, and the flags of the current mode's association.
    bool UpdateVOILut(const std::string& key, const WindowingPreset& preset, bool isDefault, bool isFavorite);
    // Removes the current mode's association with a user preset, and the preset once no other mode
    // lists it; false for a system preset.
    bool RemoveVOILut(const std::string& key);
    // The first default of the mode (the current mode for an empty identifier) loses its flag; false only
    // for an empty identifier without a current mode.
    bool ClearDefault(const std::string& modeId);
    // The first association of the mode with the preset gets both flags; false when the mode has none.
    bool SetAssociationFlags(const std::string& modeId, bool isDefault, bool isFavorite,
                             const std::string& key);
    bool GetAssociationFlags(const std::string& modeId, bool& isDefault, bool& isFavorite,
                             const std::string& key) const;

    // The temporary presets, never written: their labels translated.
    static wxString GetPresetFromFileLabel();
    static wxString GetAnalysisLabel();
    void SetPresetFromFile(double centre, double width);
    bool HasPresetFromFile() const { return m_PresetFromFile.set; }
    bool GetPresetFromFile(WindowingPreset& preset) const { return m_PresetFromFile.Get(preset); }
    void SetPresetFromFileFavorite(bool favorite) { m_PresetFromFileFavorite = favorite; }
    bool IsPresetFromFileFavorite() const { return m_PresetFromFileFavorite; }
    void SetAnalysisPreset(double centre, double width);
    bool HasAnalysisPreset() const { return m_Analysis.set; }
    void ClearAnalysisPreset() { m_Analysis.set = false; }
    bool GetAnalysisPreset(WindowingPreset& preset) const { return m_Analysis.Get(preset); }
    // The window that came with the volume just imported, from now on offered as "Preset from File";
    // the "Analysis" window handed over for the previous volume goes, as it belonged to that volume.
    void SetVolumeWindow(double centre, double width);

    void SetCurrentAdjustment(const VeloParamImageAdjustment& adjustment);
    bool GetCurrentAdjustment(VeloParamImageAdjustment& adjustment) const;
    // No adjustment counts as applied any more (a new volume is shown with its own window).
    void ClearCurrentAdjustment() { m_HasCurrentAdjustment = false; }

    // A null observer is ignored; one added twice is told twice.
    void AddObserver(IObserverWindowingController* observer);
    // Removes the first registration of the observer.
    void RemoveObserver(IObserverWindowingController* observer);
    void NotifyObservers();

    // Carries the user's presets and the user's default and favourite choices of the system presets the
    // current file still has from an older copy of the file into the tables, then saves them. False, with
    // nothing changed, for a file that is missing, does not parse, is of another root or version, or
    // lacks one of its three sections, and when the current file did not load: merged and saved, what
    // was read of it would replace the whole file.
    bool MergeOldFile(const std::string& path);

    const Modes& GetApplicationModes() const { return m_Modes; }
    const Presets& GetPresets() const { return m_Presets; }
    const Associations& GetAllAssociations() const { return m_Associations; }
    const std::string& GetPresetsIdentifier() const { return m_PresetsId; }

private:
    // A window kept in memory under its label, a system preset; its version stays "1.0".
    struct TemporaryPreset {
        void Set(const wxString& label, double centre, double width);
        // False, the record untouched, until set.
        bool Get(WindowingPreset& out) const;
        bool set = false;
        WindowingPreset preset;
    };

    VeloWindowingPresetsController();
    // The first default among the associations of exactly that mode identifier loses its flag.
    void ClearFirstDefault(const std::string& modeId);
    // The current mode's first association with the preset; null without one.
    const WindowingPresetAssociation* FindAssociation(const std::string& key) const;
    // A new default clears the mode's first one and is always a favourite.
    bool PrepareDefault(bool isDefault, bool isFavorite);
    void MergeVOILuts(const Presets& oldPresets, const Associations& oldAssociations);

    std::string m_ConfigPath;
    std::string m_ApplicationMode;
    std::string m_FileVersion;
    std::string m_PresetsId = "0000";
    bool m_Loaded = false;
    Modes m_Modes;
    Presets m_Presets;
    Associations m_Associations;
    bool m_HasCurrentAdjustment = false;
    VeloParamImageAdjustment m_CurrentAdjustment;
    bool m_PresetFromFileFavorite = true;
    TemporaryPreset m_PresetFromFile;
    TemporaryPreset m_Analysis;
    ObserverList<IObserverWindowingController> m_Observers;
};
