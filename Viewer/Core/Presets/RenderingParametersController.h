#pragma once

#include <map>
#include <string>
#include <vector>

class wxXmlNode;

// The catalogue of the realistic rendering, "RenderingConfigParameters.xml": the aliases under which
// scanners are known, the manufacturers with their data files, the colour sets with their palette files
// and labels, and the associations that give each manufacturer its colour sets (one of them its default,
// some its favourites). Read into four tables, changed in memory by the catalogue operations and written
// back whole by Save, entries in key order. Texts are UTF-8; flags are "1" or "0", and only "1" reads as
// true. Folder values are relative to the catalogue's folder; names that would leave it (absolute, or
// with "..") are never moved or deleted.
//
// Held by the rendering parameters; GUI thread.
class RenderingParametersController {
public:
    RenderingParametersController();
    virtual ~RenderingParametersController() = default;

    // Reads the file at the path into the tables (kept as they were when the file is missing or not
    // readable, emptied when it does not read as a catalogue of a supported version with its four
    // sections). Remembers the path for the merge's save. True when the whole catalogue was read.
    bool Load(const std::string& path);
    // Writes the catalogue whole; false, writing nothing, when an existing file refuses writes.
    bool Save(const std::string& path) const;
    // Empties the tables; the folders, filters and default files take their defaults.
    void Clear();
    void SetDefaultLocations();
    static bool IsSupportedVersion(const std::string& version);

    const std::string& GetVersion() const { return m_Version; }
    const std::string& GetConfigurationPath() const { return m_ConfigurationPath; }
    const std::string& GetManufacturersFolder() const { return m_ManufacturersFolder; }
    const std::string& GetPalettesFolder() const { return m_PalettesFolder; }
    const std::string& GetDefaultManufacturerFile() const { return m_DefaultManufacturerFile; }
    const std::string& GetDefaultColorSetFile() const { return m_DefaultColorSetFile; }

    // Manufacturers and aliases.
    bool HasManufacturerAlias(const std::string& alias) const;
    // Clears the id; true with the alias's manufacturer when the alias is known.
    bool GetManufacturerId(const std::string& alias, std::string& id) const;
    // False for an empty alias (file untouched); else the file of the alias's manufacturer.
    bool GetManufacturerFile(const std::string& alias, std::string& file) const;
    // The alias's manufacturer; an alias not known yet gets a new manufacturer (a new UID, the default
    // manufacturer file) with, when a colour set uses the default colour-set file, that set as its
    // default and favourite. In memory only.
    std::string GetOrCreateManufacturerId(const std::string& alias);
    // The first alias, in key order, of the manufacturer.
    bool FindAliasOfManufacturer(const std::string& key, std::string& alias) const;

    // Colour sets.
    bool ColorSetExists(const std::string& key) const;
    bool IsSystemColorSet(const std::string& key) const;
    // Clears the outputs; true with the colour set's file, label and system flag when it exists.
    bool GetColorSetInfo(const std::string& key, std::string& file, std::string& label, bool& isSystem) const;
    // Whether any manufacturer has the colour set.
    bool IsColorSetUsed(const std::string& key) const;
    // A new colour set under a new UID key, associated with the alias's manufacturer when the alias is
    // known; the key, or empty (nothing added) for an empty alias.
    std::string AddColorSet(const std::string& alias, const std::string& file, const std::string& label,
                            bool isDefault, bool isFavorite, bool isSystem);
    // Overwrites the colour set's file, label and system flag and sets the association's flags.
    bool UpdateColorSet(const std::string& alias, const std::string& key, const std::string& file,
                        const std::string& label, bool isDefault, bool isFavorite, bool isSystem);
    // Removes the association; the colour set's entry goes too when no manufacturer uses it any more
    // and it is no system colour set (its file is not touched).
    bool RemoveColorSet(const std::string& alias, const std::string& key);

    // Associations, through the alias's manufacturer (an unknown alias fails each).
    bool IsAssociated(const std::string& alias, const std::string& key) const;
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
    bool ClearDefaultFlags(const std::string& alias);
    // The flags of the manufacturer's first association with the set; false when there is none.
    bool SetAssociationFlags(const std::string& alias, const std::string& key, bool isDefault,
                             bool isFavorite);
    // Appends an association after the manufacturer's others, unless the pair is already associated.
    // Other defaults keep their flag.
    void AddAssociation(const std::string& alias, const std::string& key, bool isDefault, bool isFavorite);
    // Removes the last association of the pair; true for a known alias even when there was none.
    bool RemoveAssociation(const std::string& alias, const std::string& key);

    using Attributes = std::map<std::string, std::string>;
    using Table = std::map<std::string, Attributes>;
    using AssociationTable = std::multimap<std::string, Attributes>;

    // Carries what the user made in a leftover older catalogue into this one: user colour sets with
    // their files, the default and favourite choices of manufacturers known in both under a common
    // alias; removes the old folders' files no entry names any more, makes labels unique and saves to
    // the path of the last load. False, with nothing changed, for a file that is missing, does not
    // parse, is of another root or version or lacks one of the four sections.
    bool MergeOld(const std::string& oldPath);
    void MergeOldColorSets(const Table& oldAliases, const Table& oldColorSets,
                           const AssociationTable& oldAssociations, const std::string& oldPath,
                           const std::string& oldPalettesFolder);
    // Deletes the files of old entries that no current entry names in the same folder (the current
    // default files are spared), the old default file when the folder changed, then the old folder and
    // its parents while they are empty, never the catalogue's own folder or above.
    void RemoveObsoleteFiles(const Table& oldTable, const Table& currentTable, const std::string& oldFolder,
                             const std::string& currentFolder, const std::string& oldPath,
                             const std::string& oldDefaultFile);
    // A user colour set labelled like a system one, or like an earlier user one, gets "#n" appended.
    void MakeColorSetLabelsUnique();
    // The first old alias, in key order, of the old manufacturer that this catalogue knows too.
    std::string FindCommonAlias(const Table& oldAliases, const std::string& oldManufacturer) const;

    const Table& GetAliases() const { return m_Aliases; }
    const Table& GetColorSets() const { return m_ColorSets; }
    const Table& GetManufacturers() const { return m_Manufacturers; }
    const AssociationTable& GetAssociations() const { return m_Associations; }

private:
    // The four sections of the root into the tables, each emptied before it is read; false at the
    // first one missing.
    static bool ReadSections(const wxXmlNode& root, Table& aliases, Table& colorSets, Table& manufacturers,
                             AssociationTable& associations);

    // The manufacturer key of the alias; null when the alias is not known.
    const std::string* ManufacturerOf(const std::string& alias) const;
    // The manufacturer's first association with the colour set; null when there is none.
    const Attributes* FindAssociation(const std::string& manufacturer, const std::string& key) const;
    Attributes* FindAssociation(const std::string& manufacturer, const std::string& key);

    std::string m_Version;
    std::string m_ConfigurationPath;
    std::string m_ManufacturersFolder;
    std::string m_PalettesFolder;
    std::string m_ManufacturersFilter;
    std::string m_PalettesFilter;
    std::string m_DefaultManufacturerFile;
    std::string m_DefaultColorSetFile;
    Table m_Aliases;
    Table m_ColorSets;
    Table m_Manufacturers;
    // Associations of one manufacturer keep the order in which they were read or added.
    AssociationTable m_Associations;
};
