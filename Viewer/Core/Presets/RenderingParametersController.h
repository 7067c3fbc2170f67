#pragma once

#include <map>
#include <string>
#include <vector>

// The catalogue of the realistic rendering, "RenderingConfigParameters.xml": the aliases under which
// scanners are known, the manufacturers with their data files, the colour sets with their palette files
// and labels, and the associations that give each manufacturer its colour sets (one of them its default,
// some its favourites). Read into four tables; the lookups answer from them. Texts are UTF-8; flags are
// "1" or "0", and only "1" reads as true.
//
// Held by the rendering parameters; GUI thread.
class RenderingParametersController {
public:
    RenderingParametersController();
    virtual ~RenderingParametersController() = default;

    // Reads the file at the path into the tables (kept as they were when the file is missing or not
    // readable, emptied when it does not read as a catalogue of a supported version with its four
    // sections). True when the whole catalogue was read.
    bool Load(const std::string& path);
    // Empties the tables; the folders, filters and default files take their defaults.
    void Clear();
    void SetDefaultLocations();
    static bool IsSupportedVersion(const std::string& version);

    const std::string& GetVersion() const { return m_Version; }
    const std::string& GetManufacturersFolder() const { return m_ManufacturersFolder; }
    const std::string& GetPalettesFolder() const { return m_PalettesFolder; }
    const std::string& GetDefaultManufacturerFile() const { return m_DefaultManufacturerFile; }
    const std::string& GetDefaultColorSetFile() const { return m_DefaultColorSetFile; }

    bool HasManufacturerAlias(const std::string& alias) const;
    // Clears the id; true with the alias's manufacturer when the alias is known.
    bool GetManufacturerId(const std::string& alias, std::string& id) const;
    // The alias's manufacturer; an alias not known yet gets a new manufacturer (a new UID, the default
    // manufacturer file) with, when a colour set uses the default colour-set file, that set as its
    // default and favourite. In memory only.
    std::string GetOrCreateManufacturerId(const std::string& alias);

    // Clears the outputs; true with the colour set's file, label and system flag when it exists.
    bool GetColorSetInfo(const std::string& key, std::string& file, std::string& label, bool& isSystem) const;
    // Both flags false first; true with the flags of the manufacturer's first association with the set.
    bool GetAssociationFlags(const std::string& alias, const std::string& key, bool& isDefault,
                             bool& isFavorite) const;
    // Both lookups above, always both; true only when both succeed.
    bool GetColorSet(const std::string& alias, const std::string& key, std::string& file, std::string& label,
                     bool& isDefault, bool& isFavorite, bool& isSystem) const;
    // The colour sets of the alias's manufacturer, in the order of its associations.
    std::vector<std::string> GetColorSetKeys(const std::string& alias) const;
    // The manufacturer's first colour set flagged as default; empty when none is.
    std::string GetDefaultColorSetKey(const std::string& alias) const;

private:
    using Attributes = std::map<std::string, std::string>;

    // The manufacturer key of the alias; null when the alias is not known.
    const std::string* ManufacturerOf(const std::string& alias) const;
    // The manufacturer's first association with the colour set; null when there is none.
    const Attributes* FindAssociation(const std::string& manufacturer, const std::string& key) const;

    std::string m_Version;
    std::string m_ConfigurationPath;
    std::string m_ManufacturersFolder;
    std::string m_PalettesFolder;
    std::string m_ManufacturersFilter;
    std::string m_PalettesFilter;
    std::string m_DefaultManufacturerFile;
    std::string m_DefaultColorSetFile;
    std::map<std::string, Attributes> m_Aliases;
    std::map<std::string, Attributes> m_ColorSets;
    std::map<std::string, Attributes> m_Manufacturers;
    // Associations of one manufacturer keep the order in which they were read or added.
    std::multimap<std::string, Attributes> m_Associations;
};
