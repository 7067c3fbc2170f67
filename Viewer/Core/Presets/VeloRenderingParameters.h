#pragma once

#include "Core/Presets/ColorSetEntry.h"
#include "Core/Presets/RenderingParametersController.h"

#include <string>
#include <vector>

// The rendering catalogue "RenderingConfigParameters.xml" (the folders beside it hold the manufacturers'
// data files and the colour sets' palette files) as the viewer uses it: which colour sets the scanner
// of the loaded volume has, what they hold, and the user's own colour sets added, changed and removed
// with their files. The scanner is known under its alias, the manufacturer alone or "manufacturer -
// model". Texts are UTF-8; documents travel as whole XML texts. Missing or unreadable files give empty
// documents, never errors. Colour-set files are written and deleted at once; the catalogue reaches its
// file only through Save.
//
// The process-wide instance is the rendering manager. GUI thread.
class VeloRenderingParameters {
public:
    VeloRenderingParameters() = default;
    virtual ~VeloRenderingParameters() = default;

    void SetConfigurationPath(const std::string& path) { m_ConfigurationPath = path; }
    const std::string& GetConfigurationPath() const { return m_ConfigurationPath; }
    // Reads the catalogue (version "3.0" with its four sections "ManufacturerAkas", "ColorSets",
    // "Manufacturers", "Associations"); once read, merges a leftover older copy beside it
    // (RenderingConfigParameters.old.xml) and deletes that copy. A catalogue that does not read leaves
    // the copy alone.
    virtual bool Load();
    virtual bool Save();
    // Whether the configuration file exists and may be written: editing colour sets needs it.
    bool CanSave() const;

    // A scanner the catalogue does not know yet is added to it (in memory) with the default colour set.
    void SetManufacturer(const std::string& manufacturer);
    void SetModel(const std::string& model) { m_Model = model; }
    const std::string& GetManufacturer() const { return m_Manufacturer; }
    const std::string& GetModel() const { return m_Model; }
    std::string GetManufacturerAlias() const;
    bool IsManufacturerKnown() const;
    std::string GetOrCreateManufacturer();

    // The scanner's manufacturer document (the default manufacturer's when its own file does not
    // read); false when the catalogue names no file for the scanner or no document read.
    bool GetManufacturerData(std::string& text) const;
    // The default files' documents, both read from the palettes folder; empty, and logged, when absent.
    std::string GetDefaultManufacturerData() const;
    std::string GetDefaultColorSetData() const;
    // The document of the scanner's default colour set; without one, the default colour-set file's.
    std::string GetDefaultPalette() const;
    // A colour set of the scanner: its document, label and flags, and true when its file read. On
    // false the text is still the scanner's default palette when there is one.
    bool GetColorSetData(const std::string& key, std::string& text, std::string& label, bool& isDefault,
                         bool& isFavorite, bool& isSystem) const;
    // What the library gets on import: the manufacturer document followed by that of its default
    // colour set; false when both are empty.
    bool GetRenderingData(std::string& text) const;
    std::string GetDefaultColorSetKey() const;
    std::vector<std::string> GetColorSetKeys() const;

    // A user colour set written to the next free user_colorset_<n>.xml and associated with the
    // scanner; its new key, or empty when the file could not be written.
    std::string AddColorSet(const std::string& text, const std::string& label, bool isDefault,
                            bool isFavorite);
    // A user colour set gets its document, label and flags; a system one only its flags.
    bool UpdateColorSet(const std::string& key, const std::string& text, const std::string& label,
                        bool isDefault, bool isFavorite);
    // Removes the scanner's association with the colour set and, once no manufacturer uses a user
    // colour set any more, its entry and its file.
    bool RemoveColorSet(const std::string& key);
    // The free user colour-set file name of the smallest number.
    std::string NewUserColorSetFileName() const;

    // The colour set as an entry; false when its file did not read or does not hold a colour set.
    bool GetColorSetEntry(const std::string& key, ColorSetEntry& entry) const;
    // The default colour-set file as a system entry without label or flags; the key is not touched.
    bool GetDefaultColorSet(ColorSetEntry& entry) const;
    bool GetManufacturerDefaultColorSet(ColorSetEntry& entry) const;
    // The scanner's colour sets that read, in the catalogue's order; only its favourites when asked.
    std::vector<ColorSetEntry> GetColorSets(bool favouritesOnly) const;
    // The entry's colour set as a new user colour set (a default one is a favourite as well); the new
    // key goes into the entry.
    bool AddColorSetEntry(ColorSetEntry& entry);
    bool UpdateColorSetEntry(const ColorSetEntry& entry);

    std::string GetManufacturersFolder() const;
    std::string GetPalettesFolder() const;
    const RenderingParametersController& GetCatalogue() const { return m_Catalogue; }

private:
    std::string m_ConfigurationPath;
    std::string m_Manufacturer;
    std::string m_Model;
    RenderingParametersController m_Catalogue;
};

// The document in the file folder/name as the toolkit writes it back (UTF-8, one blank a level); empty
// when the file is missing, not readable or not XML, or when the name would leave the folder.
std::string ReadXmlFileText(const std::string& folder, const std::string& name);
// Writes a document given as text to folder/name, whole; false when the text is no XML, an existing
// file refuses writes or the name would leave the folder.
bool WriteXmlFileText(const std::string& text, const std::string& folder, const std::string& name);
// The folder of the path followed by the folders of the value: only what comes before the value's last
// "/" counts. No trailing separator. Empty for a value that would leave the folder.
std::string ResolveFolder(const std::string& path, const std::string& folderValue);
