#pragma once

#include "Core/Presets/ColorSetEntry.h"
#include "Core/Presets/RenderingParametersController.h"

#include <string>
#include <vector>

// The rendering catalogue "RenderingConfigParameters.xml" (the folders beside it hold the manufacturers'
// data files and the colour sets' palette files) as the viewer asks it: which colour sets the scanner
// of the loaded volume has, and what they hold. The scanner is known under its alias, the manufacturer
// alone or "manufacturer - model". Texts are UTF-8; documents travel as whole XML texts. Missing or
// unreadable files give empty documents, never errors.
//
// The process-wide instance is the rendering manager. GUI thread.
class VeloRenderingParameters {
public:
    VeloRenderingParameters() = default;
    virtual ~VeloRenderingParameters() = default;

    void SetConfigFile(const std::string& path) { m_ConfigFile = path; }
    const std::string& GetConfigFile() const { return m_ConfigFile; }
    // True when the configuration file exists, is readable and reads as a catalogue of version "3.0"
    // with its four sections ("ManufacturerAkas", "ColorSets", "Manufacturers", "Associations").
    virtual bool Load();

    // A scanner the catalogue does not know yet is added to it (in memory) with the default colour set.
    void SetManufacturer(const std::string& manufacturer);
    void SetModel(const std::string& model) { m_Model = model; }
    const std::string& GetManufacturer() const { return m_Manufacturer; }
    const std::string& GetModel() const { return m_Model; }
    std::string GetManufacturerAlias() const;
    bool IsManufacturerKnown() const;

    // The default colour-set file's document (from the palettes folder); empty, and logged, when absent.
    std::string GetDefaultColorSetData() const;
    // The document of the scanner's default colour set; without one, the default colour-set file's.
    std::string GetDefaultPalette() const;
    // A colour set of the scanner: its document, label and flags, and true when its file read. On
    // false the text is still the scanner's default palette when there is one.
    bool GetColorSetData(const std::string& key, std::string& text, std::string& label, bool& isDefault,
                         bool& isFavorite, bool& isSystem) const;
    std::string GetDefaultColorSetKey() const;
    std::vector<std::string> GetColorSetKeys() const;

    // The colour set as an entry; false when its file did not read or does not hold a colour set.
    bool GetColorSetEntry(const std::string& key, ColorSetEntry& entry) const;
    // The scanner's colour sets that read, in the catalogue's order; only its favourites when asked.
    std::vector<ColorSetEntry> GetColorSets(bool favouritesOnly) const;

    std::string GetManufacturersFolder() const;
    std::string GetPalettesFolder() const;

private:
    std::string m_ConfigFile;
    std::string m_Manufacturer;
    std::string m_Model;
    RenderingParametersController m_Catalogue;
};

// The document in the file folder/name as the toolkit writes it back (UTF-8, one blank a level); empty
// when the file is missing, not readable or not XML.
std::string ReadXmlFileText(const std::string& folder, const std::string& name);
// The folder of the path followed by the folders of the value: only what comes before the value's last
// "/" counts. No trailing separator.
std::string ResolveFolder(const std::string& path, const std::string& folderValue);
