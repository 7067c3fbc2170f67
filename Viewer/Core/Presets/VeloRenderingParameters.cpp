/*
 * Turns the scanner's manufacturer and model into an alias, asks the catalogue which files and
 * flags belong to it, and reads or writes those files as whole XML texts. Every file name passes
 * through FilePath, with a folder that ResolveFolder derives from the configuration path, so an
 * empty path means refused and ends the operation. Reads fall back step by step, from the
 * requested colour set to the scanner's default and then to the general default file. Edits touch
 * the colour-set files at once but the catalogue only in memory, so a caller has to follow them
 * with Save. The entry methods at the end convert between these texts and colour-set objects.
 */
#include "Core/Presets/VeloRenderingParameters.h"

#include "Core/Application/AppManager.h"
#include "Core/Presets/CataloguePaths.h"
#include "Core/Presets/PresetFileAccess.h"
#include "Core/Presets/PresetXml.h"
#include "Visualization/Realist/R3DContainersXml.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

namespace {

// The catalogue names no default (an installation may ship none): the views go on with their own, a
// warning and no error.
void LogMissing(const char* text) {
    VeloCore::AppManager::GetInstance().Log(2, text);
}

// folder/name; empty when the folder is not known or the name would leave it.
std::string FilePath(const std::string& folder, const std::string& name) {
    return folder.empty() ? std::string() : JoinInsideFolder(folder, "", name);
}

// The leftover older copy of a file: ".old" before its extension.
std::string OldCopyPath(const std::string& path) {
    const std::string::size_type slash = path.find_last_of("/\\");
    const std::string::size_type dot = path.rfind('.');
    // A dot before the last separator belongs to a folder name, not to an extension: "a.b/cat" has
    // its dot at 1 and its slash at 3 and becomes "a.b/cat.old", while "x/cat.xml" becomes
    // "x/cat.old.xml".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".old";
    return path.substr(0, dot) + ".old" + path.substr(dot);
}

} // namespace

std::string ReadXmlFileText(const std::string& folder, const std::string& name) {
    wxXmlDocument document;
    std::string text;
    const std::string path = FilePath(folder, name);
    if (path.empty() || !PresetXml::Load(path, document) || !PresetXml::Print(document, text))
        return std::string();
    return text;
}

bool WriteXmlFileText(const std::string& text, const std::string& folder, const std::string& name) {
    PresetFileAccess& files = PresetFileAccess::Current();
    const std::string path = FilePath(folder, name);
    // A file that does not exist yet passes this test; only an existing one that refuses writes
    // stops here.
    if (path.empty() || (files.Exists(path) && !files.IsWritable(path)))
        return false;
    wxXmlDocument document;
    // Parsing comes before saving, so a text that is no XML leaves an existing file as it was.
    return PresetXml::Parse(text, document) && PresetXml::Save(document, path);
}

// With the path "C:/cfg/main.xml", the value "Palettes/" gives "C:/cfg/Palettes", but "Palettes"
// without its slash gives just "C:/cfg", because the part after the last separator is dropped. A
// path without a separator resolves against ".".
std::string ResolveFolder(const std::string& path, const std::string& folderValue) {
    if (!IsNameInsideFolder(folderValue))
        return std::string();
    const std::string::size_type slash = path.find_last_of("/\\");
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    const std::string::size_type last = folderValue.find_last_of("/\\");
    if (last != std::string::npos) {
        const std::string components = LexicalPath(folderValue.substr(0, last));
        if (!components.empty())
            folder += "/" + components;
    }
    return folder;
}

bool VeloRenderingParameters::Load() {
    if (!PresetFileAccess::Current().IsReadableFile(m_ConfigurationPath) ||
        !m_Catalogue.Load(m_ConfigurationPath))
        return false;
    const std::string old = OldCopyPath(m_ConfigurationPath);
    // The merge saves to the path remembered by the catalogue's Load above, so it has to come
    // after it. Its result is not used: a copy that could not be merged is deleted like a merged
    // one.
    m_Catalogue.MergeOld(old);
    if (PresetFileAccess::Current().Exists(old))
        PresetFileAccess::Current().RemoveFile(old);
    return true;
}

bool VeloRenderingParameters::Save() {
    return m_Catalogue.Save(m_ConfigurationPath);
}

// Stricter than Save, which the catalogue refuses only for an existing write-protected file: here
// a missing file gives false as well.
bool VeloRenderingParameters::CanSave() const {
    PresetFileAccess& files = PresetFileAccess::Current();
    return files.IsFile(m_ConfigurationPath) && files.IsWritable(m_ConfigurationPath);
}

// The alias is built with the model held at this moment, and SetModel itself registers nothing.
// For a new scanner the model has to be set first: with "X" left from the previous one, setting
// manufacturer "A" would add the alias "A - X" to the catalogue.
void VeloRenderingParameters::SetManufacturer(const std::string& manufacturer) {
    m_Manufacturer = manufacturer;
    const std::string alias = GetManufacturerAlias();
    if (!m_Catalogue.HasManufacturerAlias(alias))
        m_Catalogue.GetOrCreateManufacturerId(alias);
}

std::string VeloRenderingParameters::GetManufacturerAlias() const {
    return m_Model.empty() ? m_Manufacturer : m_Manufacturer + " - " + m_Model;
}

bool VeloRenderingParameters::IsManufacturerKnown() const {
    return m_Catalogue.HasManufacturerAlias(GetManufacturerAlias());
}

std::string VeloRenderingParameters::GetOrCreateManufacturer() {
    return m_Catalogue.GetOrCreateManufacturerId(GetManufacturerAlias());
}

std::string VeloRenderingParameters::GetManufacturersFolder() const {
    return ResolveFolder(m_ConfigurationPath, m_Catalogue.GetManufacturersFolder());
}

std::string VeloRenderingParameters::GetPalettesFolder() const {
    return ResolveFolder(m_ConfigurationPath, m_Catalogue.GetPalettesFolder());
}

// When the alias is empty the caller's text stays as it was; in the other cases it is overwritten,
// even if the result is false.
bool VeloRenderingParameters::GetManufacturerData(std::string& text) const {
    std::string file;
    if (!m_Catalogue.GetManufacturerFile(GetManufacturerAlias(), file))
        return false;
    text = ReadXmlFileText(GetManufacturersFolder(), file);
    if (text.empty())
        text = GetDefaultManufacturerData();
    return !text.empty();
}

std::string VeloRenderingParameters::GetDefaultManufacturerData() const {
    std::string text = ReadXmlFileText(GetPalettesFolder(), m_Catalogue.GetDefaultManufacturerFile());
    if (text.empty())
        LogMissing(
            "VeloRenderingParameters::GetDefaultManufacturerData unable to find default constructor data");
    return text;
}

std::string VeloRenderingParameters::GetDefaultColorSetData() const {
    std::string text = ReadXmlFileText(GetPalettesFolder(), m_Catalogue.GetDefaultColorSetFile());
    if (text.empty())
        LogMissing("VeloRenderingParameters::GetDefaultColorSetData unable to find default palette");
    return text;
}

// Associations are walked in catalogue order and the first one flagged as default ends the search,
// so a second default further down has no effect.
std::string VeloRenderingParameters::GetDefaultPalette() const {
    const std::string alias = GetManufacturerAlias();
    std::string text;
    bool found = false;
    for (const std::string& key : GetColorSetKeys()) {
        std::string file, label;
        bool isDefault = false, isFavorite = false, isSystem = false;
        if (m_Catalogue.GetColorSet(alias, key, file, label, isDefault, isFavorite, isSystem) && isDefault) {
            // A missing file of the manufacturer's own default is not replaced by the general one.
            text = ReadXmlFileText(GetPalettesFolder(), file);
            found = true;
            break;
        }
    }
    if (!found)
        text = GetDefaultColorSetData();
    // When the general default file was tried and is missing, this is the second warning, after
    // the one from GetDefaultColorSetData. This warning alone means that the scanner's own default
    // names a file that did not read.
    if (text.empty())
        LogMissing("VeloRenderingParameters::GetDefaultPalette unable to find manufacturer default palette");
    return text;
}

bool VeloRenderingParameters::GetColorSetData(const std::string& key, std::string& text, std::string& label,
                                              bool& isDefault, bool& isFavorite, bool& isSystem) const {
    text.clear();
    label.clear();
    isDefault = isFavorite = isSystem = false;
    bool result = false;
    if (!key.empty()) {
        std::string file;
        result = m_Catalogue.GetColorSet(GetManufacturerAlias(), key, file, label, isDefault, isFavorite,
                                         isSystem);
        if (result) {
            text = ReadXmlFileText(GetPalettesFolder(), file);
            result = !text.empty();
        }
    }
    // The label and flags still describe the requested colour set although the text now comes from
    // another one, so on false they must not be taken as belonging together.
    if (text.empty())
        text = GetDefaultPalette();
    return result;
}

// The results of both lookups are ignored because one document alone is enough. Without a default
// colour set the key is empty, which leads GetColorSetData to the general default palette. The
// outcome is two complete documents in a row, not a single XML document that could be parsed as
// one.
bool VeloRenderingParameters::GetRenderingData(std::string& text) const {
    std::string manufacturer;
    GetManufacturerData(manufacturer);
    std::string palette, label;
    bool isDefault = false, isFavorite = false, isSystem = false;
    GetColorSetData(GetDefaultColorSetKey(), palette, label, isDefault, isFavorite, isSystem);
    text = manufacturer + palette;
    return !text.empty();
}

std::string VeloRenderingParameters::GetDefaultColorSetKey() const {
    return m_Catalogue.GetDefaultColorSetKey(GetManufacturerAlias());
}

std::vector<std::string> VeloRenderingParameters::GetColorSetKeys() const {
    return m_Catalogue.GetColorSetKeys(GetManufacturerAlias());
}

std::string VeloRenderingParameters::NewUserColorSetFileName() const {
    const std::string folder = GetPalettesFolder();
    // Gaps are filled first: with numbers 0 and 2 present the answer is 1. Nothing reserves the
    // name, so it has to be written before the next one is asked for. An unknown folder yields
    // number 0 at once, and the write that follows then fails.
    for (unsigned n = 0;; ++n) {
        const std::string name = "user_colorset_" + std::to_string(n) + ".xml";
        if (folder.empty() || !PresetFileAccess::Current().Exists(folder + "/" + name))
            return name;
    }
}

std::string VeloRenderingParameters::AddColorSet(const std::string& text, const std::string& label,
                                                 bool isDefault, bool isFavorite) {
    const std::string name = NewUserColorSetFileName();
    // The file is written before the entry is added, so a failed write leaves no entry naming a
    // file that is not there.
    if (!WriteXmlFileText(text, GetPalettesFolder(), name))
        return std::string();
    const std::string key =
        m_Catalogue.AddColorSet(GetManufacturerAlias(), name, label, isDefault, isFavorite, false);
    // The name was free before the write: a colour set that no entry names would stay in the folder
    // for good, since only a removal of its entry deletes a file.
    if (key.empty())
        PresetFileAccess::Current().RemoveFile(FilePath(GetPalettesFolder(), name));
    return key;
}

bool VeloRenderingParameters::UpdateColorSet(const std::string& key, const std::string& text,
                                             const std::string& label, bool isDefault, bool isFavorite) {
    const std::string alias = GetManufacturerAlias();
    std::string file, oldLabel;
    bool oldDefault = false, oldFavorite = false, isSystem = false;
    if (!m_Catalogue.GetColorSet(alias, key, file, oldLabel, oldDefault, oldFavorite, isSystem))
        return false;
    // The catalogue overwrites file, label and system flag together, so the stored values are
    // passed back to keep them; the caller's text and label are dropped.
    if (isSystem)
        return m_Catalogue.UpdateColorSet(alias, key, file, oldLabel, isDefault, isFavorite, true);
    const bool written = WriteXmlFileText(text, GetPalettesFolder(), file);
    // The catalogue is updated even when the write failed, so after false the new label and flags
    // may already be in place.
    const bool updated = m_Catalogue.UpdateColorSet(alias, key, file, label, isDefault, isFavorite, false);
    return written && updated;
}

bool VeloRenderingParameters::RemoveColorSet(const std::string& key) {
    if (key.empty())
        return false;
    const std::string alias = GetManufacturerAlias();
    std::string file, label;
    bool isDefault = false, isFavorite = false, isSystem = false;
    // File name and system flag are fetched before the removal, because the entry that holds them
    // may be gone afterwards.
    const bool found = m_Catalogue.GetColorSet(alias, key, file, label, isDefault, isFavorite, isSystem);
    if (!found)
        wxLogError("Do not find Manufacturer %s ColorSet %s\n", PresetXml::Wide(alias), PresetXml::Wide(key));
    const bool removed = m_Catalogue.RemoveColorSet(alias, key);
    bool result = found && removed;
    // Usage is asked only after this scanner's association is gone, as it would itself count as a
    // use. If two manufacturers share a user colour set, the first removal keeps the file and the
    // second deletes it. A failed deletion makes the result false, though the catalogue has
    // already changed.
    if (result && !m_Catalogue.IsColorSetUsed(key) && !isSystem) {
        const std::string path = FilePath(GetPalettesFolder(), file);
        result = !path.empty() && PresetFileAccess::Current().RemoveFile(path);
        if (!result)
            wxLogError("Canot delete current file %s\n",
                       PresetXml::Wide(path.empty() ? GetPalettesFolder() + "/" + file : path));
    }
    return result;
}

bool VeloRenderingParameters::GetColorSetEntry(const std::string& key, ColorSetEntry& entry) const {
    std::string text;
    // The label and flags are written straight into the entry, so they change even when false is
    // returned; the colour set is replaced only once its text has been converted.
    if (!GetColorSetData(key, text, entry.label, entry.isDefault, entry.favorite, entry.system))
        return false;
    entry.key = key;
    R3D::Container::ColorSet colorSet;
    if (!R3D::Container::ColorSetFromXml(text, colorSet))
        return false;
    entry.colorSet = colorSet;
    return true;
}

// The entry is filled only after the conversion succeeded; on false it is unchanged.
bool VeloRenderingParameters::GetDefaultColorSet(ColorSetEntry& entry) const {
    const std::string text = GetDefaultColorSetData();
    R3D::Container::ColorSet colorSet;
    if (text.empty() || !R3D::Container::ColorSetFromXml(text, colorSet))
        return false;
    entry.label.clear();
    entry.isDefault = false;
    entry.favorite = false;
    entry.system = true;
    entry.colorSet = colorSet;
    return true;
}

// A scanner without a default gives an empty key and therefore false; the general default is not
// substituted here, unlike in GetDefaultPalette.
bool VeloRenderingParameters::GetManufacturerDefaultColorSet(ColorSetEntry& entry) const {
    return GetColorSetEntry(GetDefaultColorSetKey(), entry);
}

std::vector<ColorSetEntry> VeloRenderingParameters::GetColorSets(bool favouritesOnly) const {
    std::vector<ColorSetEntry> entries;
    for (const std::string& key : GetColorSetKeys()) {
        ColorSetEntry entry;
        // The favourite flag is valid only after the entry has been read, hence this order. Each
        // call reads and converts the files again.
        if (GetColorSetEntry(key, entry) && (!favouritesOnly || entry.favorite))
            entries.push_back(entry);
    }
    return entries;
}

bool VeloRenderingParameters::AddColorSetEntry(ColorSetEntry& entry) {
    std::string text;
    R3D::Container::ColorSetToXml(text, entry.colorSet);
    // A default that is not marked as a favourite is stored with both flags set, while the
    // caller's entry keeps its favourite flag as it was. On failure the entry's key is emptied,
    // losing any earlier one.
    entry.key = AddColorSet(text, entry.label, entry.isDefault, entry.isDefault || entry.favorite);
    return !entry.key.empty();
}

// Applies the same rule that a default is stored as a favourite too; for a system colour set only
// the flags take effect.
bool VeloRenderingParameters::UpdateColorSetEntry(const ColorSetEntry& entry) {
    std::string text;
    R3D::Container::ColorSetToXml(text, entry.colorSet);
    return UpdateColorSet(entry.key, text, entry.label, entry.isDefault, entry.isDefault || entry.favorite);
}
