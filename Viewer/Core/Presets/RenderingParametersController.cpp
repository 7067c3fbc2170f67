/*
 * Keeps the rendering catalogue in memory as tables of text attributes, reads and writes it as
 * XML, and merges an older catalogue into it. A lookup starts from a manufacturer alias, which
 * leads to a manufacturer id; the id selects that manufacturer's associations, and each of these
 * names a colour set by key and carries its default and favourite flags. Load() must come before
 * MergeOld(), which changes the loaded tables and saves them to the path Load() remembered. Other
 * edits stay in memory until Save() is called.
 */
#include "Core/Presets/RenderingParametersController.h"

#include "Core/Presets/CataloguePaths.h"
#include "Core/Presets/PresetFileAccess.h"
#include "Core/Presets/PresetXml.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/FileReplace.h"

#include <set>
#include <utility>

#include <wx/xml/xml.h>

using PresetXml::AddElement;
using PresetXml::NamedValue;
using PresetXml::Utf8;
using PresetXml::Wide;

namespace {

// These texts are the "name" values that tell the two items apart in the Directories, Filters and
// Defaults sections; reading and writing must use the same ones.
const char* const Manufacturers = "Manufacturers";
const char* const Palettes = "Palettes";

// An attribute of an entry; empty when the entry lacks it.
const std::string& Value(const RenderingParametersController::Attributes& attributes, const char* name) {
    static const std::string none;
    const auto found = attributes.find(name);
    return found == attributes.end() ? none : found->second;
}

std::string NewKey() {
    const std::u16string uid = VeloCore::GenerateUID();
    return std::string(uid.begin(), uid.end());
}

const char* Flag(bool value) {
    return value ? "1" : "0";
}

// Every child that carries the key gives an entry, whatever its element name, holding exactly the
// section's attributes.
template <class Put>
bool ReadSection(const wxXmlNode& root, const char* name, const char* keyName,
                 std::initializer_list<const char*> attributes, Put put) {
    const wxXmlNode* section = PresetXml::Section(root, name);
    // A missing section fails the read, while a section without usable children succeeds and puts
    // nothing.
    if (section == nullptr)
        return false;
    for (const wxXmlNode* child = section->GetChildren(); child != nullptr; child = child->GetNext()) {
        wxString key;
        if (child->GetType() != wxXML_ELEMENT_NODE || !child->GetAttribute(keyName, &key))
            continue;
        // Every listed attribute gets a value, empty when the element lacks it; attributes that
        // are not listed are dropped and so do not survive a load and save.
        RenderingParametersController::Attributes entry;
        for (const char* attribute : attributes)
            entry[attribute] = Utf8(child->GetAttribute(attribute, wxString()));
        put(Utf8(key), std::move(entry));
    }
    return true;
}

// The root of a catalogue document of a supported version, with its version text.
const wxXmlNode* CatalogueRoot(const wxXmlDocument& document, std::string& version) {
    // Checks only the element name and that a version is given; the callers test its value through
    // IsSupportedVersion(). On null the version text is left as it was. The node belongs to the
    // document and must not be used after it.
    const wxXmlNode* root = document.GetRoot();
    wxString text;
    if (root == nullptr || root->GetName() != "RenderingParameters" || !root->GetAttribute("version", &text))
        return nullptr;
    version = Utf8(text);
    return root;
}

void AddNamedValues(wxXmlNode& root, const char* section, const char* child, const std::string& manufacturers,
                    const std::string& palettes) {
    wxXmlNode* holder = AddElement(root, section);
    for (const auto& [name, value] :
         {std::make_pair(Manufacturers, &manufacturers), std::make_pair(Palettes, &palettes)}) {
        wxXmlNode* node = AddElement(*holder, child);
        node->AddAttribute("name", name);
        node->AddAttribute("value", Wide(*value));
    }
}

// Each entry: its key first, then its attributes in ascending name order, empty ones included.
template <class Entries>
void AddEntries(wxXmlNode& root, const char* section, const char* child, const char* keyName,
                const Entries& entries) {
    wxXmlNode* holder = AddElement(root, section);
    for (const auto& [key, attributes] : entries) {
        wxXmlNode* node = AddElement(*holder, child);
        node->AddAttribute(keyName, Wide(key));
        for (const auto& [name, value] : attributes)
            node->AddAttribute(Wide(name), Wide(value));
    }
}

} // namespace

RenderingParametersController::RenderingParametersController() {
    SetDefaultLocations();
}

// Gives the names in force until a catalogue is loaded; Clear() falls back on them too. A
// successful Load() replaces all six, with an empty text where the file lacks one.
void RenderingParametersController::SetDefaultLocations() {
    m_ManufacturersFolder = "Manufacturers/";
    m_PalettesFolder = "Palettes/";
    m_ManufacturersFilter = "*.*";
    m_PalettesFilter = "*.*";
    m_DefaultManufacturerFile = "constructor_default.xml";
    m_DefaultColorSetFile = "ColorSet_default.xml";
}

// m_Version and m_ConfigurationPath are left alone, so Load() can set the path before it clears.
void RenderingParametersController::Clear() {
    m_Aliases.clear();
    m_ColorSets.clear();
    m_Manufacturers.clear();
    m_Associations.clear();
    SetDefaultLocations();
}

bool RenderingParametersController::IsSupportedVersion(const std::string& version) {
    return version == "3.0";
}

bool RenderingParametersController::ReadSections(const wxXmlNode& root, Table& aliases, Table& colorSets,
                                                 Table& manufacturers, AssociationTable& associations) {
    // A later entry with the same key replaces an earlier one, except among the associations, where
    // each one counts, in file order.
    const auto into = [](Table& table) {
        // Clears a table just before its section is read. Reading stops at the first missing
        // section, so the tables after it keep what they held.
        table.clear();
        return [&table](std::string key, Attributes entry) { table[key] = std::move(entry); };
    };
    if (!ReadSection(root, "ManufacturerAkas", "key", {"idManufacturer"}, into(aliases)) ||
        !ReadSection(root, "ColorSets", "key", {"filename", "issystem", "label"}, into(colorSets)) ||
        !ReadSection(root, "Manufacturers", "key", {"filename"}, into(manufacturers)))
        return false;
    associations.clear();
    return ReadSection(root, "Associations", "keyManufacturer", {"keyColorSet", "default", "favorite"},
                       [&associations](std::string key, Attributes entry) {
                           associations.emplace(std::move(key), std::move(entry));
                       });
}

bool RenderingParametersController::Load(const std::string& path) {
    // Remembered even when the load then fails; MergeOld() later saves to this path.
    m_ConfigurationPath = path;
    if (!PresetFileAccess::Current().IsReadableFile(path))
        return false;
    // Comes after the readability check: an unreadable path keeps the previous tables, while a
    // readable file that fails further on leaves them cleared or only partly filled.
    Clear();
    wxXmlDocument document;
    if (!PresetXml::Load(path, document))
        return false;
    const wxXmlNode* root = CatalogueRoot(document, m_Version);
    if (root == nullptr || !IsSupportedVersion(m_Version))
        return false;
    m_ManufacturersFolder = NamedValue(*root, "Directories", Manufacturers);
    m_PalettesFolder = NamedValue(*root, "Directories", Palettes);
    m_ManufacturersFilter = NamedValue(*root, "Filters", Manufacturers);
    m_PalettesFilter = NamedValue(*root, "Filters", Palettes);
    m_DefaultManufacturerFile = NamedValue(*root, "Defaults", Manufacturers);
    m_DefaultColorSetFile = NamedValue(*root, "Defaults", Palettes);
    return ReadSections(*root, m_Aliases, m_ColorSets, m_Manufacturers, m_Associations);
}

bool RenderingParametersController::Save(const std::string& path) const {
    PresetFileAccess& files = PresetFileAccess::Current();
    if (files.Exists(path) && !files.IsWritable(path))
        return false;
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "RenderingParameters");
    document.SetRoot(root);
    // The version written is the one IsSupportedVersion() accepts, so that a saved catalogue can
    // be loaded again.
    root->AddAttribute("version", "3.0");
    AddNamedValues(*root, "Directories", "Directory", m_ManufacturersFolder, m_PalettesFolder);
    AddNamedValues(*root, "Filters", "Filter", m_ManufacturersFilter, m_PalettesFilter);
    AddEntries(*root, "ManufacturerAkas", "ManufacturerAka", "key", m_Aliases);
    AddEntries(*root, "Manufacturers", "Manufacturer", "key", m_Manufacturers);
    AddEntries(*root, "ColorSets", "ColorSet", "key", m_ColorSets);
    AddEntries(*root, "Associations", "Association", "keyManufacturer", m_Associations);
    AddNamedValues(*root, "Defaults", "Default", m_DefaultManufacturerFile, m_DefaultColorSetFile);
    return PresetXml::Save(document, path);
}

// Null means the alias is unknown; a known alias with no id gives a pointer to an empty text. The
// pointer may lead into m_Aliases, so it must not be kept across a change of that entry.
const std::string* RenderingParametersController::ManufacturerOf(const std::string& alias) const {
    const auto found = m_Aliases.find(alias);
    return found == m_Aliases.end() ? nullptr : &Value(found->second, "idManufacturer");
}

// Searches only the manufacturer's own range and answers the first match. One manufacturer may
// have several entries in m_Associations, so its id alone does not identify an association.
const RenderingParametersController::Attributes*
RenderingParametersController::FindAssociation(const std::string& manufacturer,
                                               const std::string& key) const {
    const auto range = m_Associations.equal_range(manufacturer);
    for (auto association = range.first; association != range.second; ++association)
        if (Value(association->second, "keyColorSet") == key)
            return &association->second;
    return nullptr;
}

RenderingParametersController::Attributes*
RenderingParametersController::FindAssociation(const std::string& manufacturer, const std::string& key) {
    // as_const selects the const overload, without which this would call itself for ever. Casting
    // the const away is allowed because this object is not const here.
    return const_cast<Attributes*>(std::as_const(*this).FindAssociation(manufacturer, key));
}

bool RenderingParametersController::HasManufacturerAlias(const std::string& alias) const {
    return m_Aliases.count(alias) != 0;
}

bool RenderingParametersController::GetManufacturerId(const std::string& alias, std::string& id) const {
    id.clear();
    const std::string* manufacturer = ManufacturerOf(alias);
    if (manufacturer == nullptr)
        return false;
    id = *manufacturer;
    return true;
}

// Goes from alias to id to manufacturer entry, and fails when either step finds nothing. An empty
// alias leaves the file as it was; the other failures leave it empty.
bool RenderingParametersController::GetManufacturerFile(const std::string& alias, std::string& file) const {
    if (alias.empty())
        return false;
    file.clear();
    std::string id;
    if (!GetManufacturerId(alias, id))
        return false;
    const auto found = m_Manufacturers.find(id);
    if (found == m_Manufacturers.end())
        return false;
    file = Value(found->second, "filename");
    return true;
}

// Gives an unknown alias a fresh manufacturer with the default file, and links it to the first
// colour set whose file is m_DefaultColorSetFile, as default and favourite. When no colour set has
// that file, the manufacturer starts with no associations.
std::string RenderingParametersController::GetOrCreateManufacturerId(const std::string& alias) {
    std::string id;
    if (GetManufacturerId(alias, id))
        return id;
    id = NewKey();
    m_Manufacturers[id] = Attributes{{"filename", m_DefaultManufacturerFile}};
    // Must be stored before AddAssociation() runs, which finds the manufacturer through this alias
    // and does nothing for an unknown one.
    m_Aliases[alias] = Attributes{{"idManufacturer", id}};
    for (const auto& [key, colorSet] : m_ColorSets) {
        if (Value(colorSet, "filename") == m_DefaultColorSetFile) {
            AddAssociation(alias, key, true, true);
            break;
        }
    }
    return id;
}

// Searches the aliases backwards, by id. Several aliases may share a manufacturer, and the first
// in the table's order is given.
bool RenderingParametersController::FindAliasOfManufacturer(const std::string& key,
                                                            std::string& alias) const {
    alias.clear();
    for (const auto& [text, attributes] : m_Aliases) {
        if (Value(attributes, "idManufacturer") == key) {
            alias = text;
            return true;
        }
    }
    return false;
}

bool RenderingParametersController::ColorSetExists(const std::string& key) const {
    return !key.empty() && m_ColorSets.count(key) != 0;
}

bool RenderingParametersController::IsSystemColorSet(const std::string& key) const {
    const auto found = key.empty() ? m_ColorSets.end() : m_ColorSets.find(key);
    return found != m_ColorSets.end() && Value(found->second, "issystem") == "1";
}

bool RenderingParametersController::GetColorSetInfo(const std::string& key, std::string& file,
                                                    std::string& label, bool& isSystem) const {
    file.clear();
    label.clear();
    isSystem = false;
    const auto found = m_ColorSets.find(key);
    if (found == m_ColorSets.end())
        return false;
    file = Value(found->second, "filename");
    label = Value(found->second, "label");
    isSystem = Value(found->second, "issystem") == "1";
    return true;
}

// Looks through the associations of all manufacturers, since a colour set can be shared;
// RemoveColorSet() relies on this before it erases the entry.
bool RenderingParametersController::IsColorSetUsed(const std::string& key) const {
    if (key.empty())
        return false;
    for (const auto& association : m_Associations)
        if (Value(association.second, "keyColorSet") == key)
            return true;
    return false;
}

// The alias needs a manufacturer already for the new set to become associated; for an unknown
// alias the key is still answered but no association is made. Other defaults of the manufacturer
// are not cleared, so ClearDefaultFlags() has to come first when the new set is to be the only
// default.
std::string RenderingParametersController::AddColorSet(const std::string& alias, const std::string& file,
                                                       const std::string& label, bool isDefault,
                                                       bool isFavorite, bool isSystem) {
    if (alias.empty())
        return std::string();
    const std::string key = NewKey();
    m_ColorSets[key] = Attributes{{"label", label}, {"filename", file}, {"issystem", Flag(isSystem)}};
    AddAssociation(alias, key, isDefault, isFavorite);
    return key;
}

// File, label and system flag belong to the colour set and change for every manufacturer that uses
// it, while the default and favourite flags change only for the alias's manufacturer. Without an
// association the answer is false, although the shared entry has been changed by then.
bool RenderingParametersController::UpdateColorSet(const std::string& alias, const std::string& key,
                                                   const std::string& file, const std::string& label,
                                                   bool isDefault, bool isFavorite, bool isSystem) {
    if (alias.empty() || !ColorSetExists(key))
        return false;
    Attributes& colorSet = m_ColorSets[key];
    colorSet["label"] = label;
    colorSet["filename"] = file;
    colorSet["issystem"] = Flag(isSystem);
    return SetAssociationFlags(alias, key, isDefault, isFavorite);
}

// Takes the colour set from one manufacturer, and erases the entry itself only when no association
// names it any more and it is not a system one. With a user set shared by two manufacturers, the
// first removal keeps the entry and the second erases it.
bool RenderingParametersController::RemoveColorSet(const std::string& alias, const std::string& key) {
    const bool removed = RemoveAssociation(alias, key);
    if (removed && !IsColorSetUsed(key) && !IsSystemColorSet(key))
        return m_ColorSets.erase(key) != 0;
    return removed;
}

bool RenderingParametersController::IsAssociated(const std::string& alias, const std::string& key) const {
    if (alias.empty() || key.empty())
        return false;
    const std::string* manufacturer = ManufacturerOf(alias);
    return manufacturer != nullptr && FindAssociation(*manufacturer, key) != nullptr;
}

bool RenderingParametersController::GetAssociationFlags(const std::string& alias, const std::string& key,
                                                        bool& isDefault, bool& isFavorite) const {
    isDefault = false;
    isFavorite = false;
    if (alias.empty() || key.empty())
        return false;
    const std::string* manufacturer = ManufacturerOf(alias);
    const Attributes* association = manufacturer != nullptr ? FindAssociation(*manufacturer, key) : nullptr;
    if (association == nullptr)
        return false;
    isDefault = Value(*association, "default") == "1";
    isFavorite = Value(*association, "favorite") == "1";
    return true;
}

bool RenderingParametersController::GetColorSet(const std::string& alias, const std::string& key,
                                                std::string& file, std::string& label, bool& isDefault,
                                                bool& isFavorite, bool& isSystem) const {
    if (alias.empty() || key.empty())
        return false;
    // Both lookups run before their results are combined, so that all five outputs are set even
    // when one fails; joined directly with && the second could be skipped.
    const bool associated = GetAssociationFlags(alias, key, isDefault, isFavorite);
    const bool known = GetColorSetInfo(key, file, label, isSystem);
    return associated && known;
}

// Keys come in the order the associations were read or added, and are not checked against
// m_ColorSets; an unknown alias gives an empty list.
std::vector<std::string> RenderingParametersController::GetColorSetKeys(const std::string& alias) const {
    std::vector<std::string> keys;
    if (const std::string* manufacturer = ManufacturerOf(alias)) {
        const auto range = m_Associations.equal_range(*manufacturer);
        for (auto association = range.first; association != range.second; ++association)
            keys.push_back(Value(association->second, "keyColorSet"));
    }
    return keys;
}

// When several associations carry the default flag, the first one in order wins.
std::string RenderingParametersController::GetDefaultColorSetKey(const std::string& alias) const {
    if (const std::string* manufacturer = ManufacturerOf(alias)) {
        const auto range = m_Associations.equal_range(*manufacturer);
        for (auto association = range.first; association != range.second; ++association)
            if (Value(association->second, "default") == "1")
                return Value(association->second, "keyColorSet");
    }
    return std::string();
}

bool RenderingParametersController::ClearDefaultFlags(const std::string& alias) {
    const std::string* manufacturer = ManufacturerOf(alias);
    if (manufacturer == nullptr)
        return false;
    const auto range = m_Associations.equal_range(*manufacturer);
    for (auto association = range.first; association != range.second; ++association)
        association->second["default"] = "0";
    return true;
}

bool RenderingParametersController::SetAssociationFlags(const std::string& alias, const std::string& key,
                                                        bool isDefault, bool isFavorite) {
    if (alias.empty() || key.empty())
        return false;
    const std::string* manufacturer = ManufacturerOf(alias);
    Attributes* association = manufacturer != nullptr ? FindAssociation(*manufacturer, key) : nullptr;
    if (association == nullptr)
        return false;
    (*association)["default"] = Flag(isDefault);
    (*association)["favorite"] = Flag(isFavorite);
    return true;
}

// An existing association is left as it is, flags included; SetAssociationFlags() is the way to
// change it. This keeps a colour set from being added twice to one manufacturer.
void RenderingParametersController::AddAssociation(const std::string& alias, const std::string& key,
                                                   bool isDefault, bool isFavorite) {
    if (alias.empty() || key.empty() || IsAssociated(alias, key))
        return;
    const std::string* manufacturer = ManufacturerOf(alias);
    if (manufacturer == nullptr)
        return;
    // An equal key goes after the entries already there, so the manufacturer's order is kept.
    m_Associations.emplace(
        *manufacturer,
        Attributes{{"keyColorSet", key}, {"default", Flag(isDefault)}, {"favorite", Flag(isFavorite)}});
}

bool RenderingParametersController::RemoveAssociation(const std::string& alias, const std::string& key) {
    if (alias.empty() || key.empty() || m_Associations.empty())
        return false;
    const std::string* manufacturer = ManufacturerOf(alias);
    if (manufacturer == nullptr)
        return false;
    const auto range = m_Associations.equal_range(*manufacturer);
    // Ends up at the last match, so of several equal associations one call removes only the
    // latest. The answer is true once the manufacturer is found, whether or not anything matched.
    auto last = m_Associations.end();
    for (auto association = range.first; association != range.second; ++association)
        if (Value(association->second, "keyColorSet") == key)
            last = association;
    if (last != m_Associations.end())
        m_Associations.erase(last);
    return true;
}

bool RenderingParametersController::MergeOld(const std::string& oldPath) {
    wxXmlDocument document;
    if (!PresetXml::Load(oldPath, document))
        return false;
    std::string version;
    const wxXmlNode* root = CatalogueRoot(document, version);
    if (root == nullptr || !IsSupportedVersion(version))
        return false;
    // The old folders and default files stay in locals, because the members still describe the
    // current catalogue and the steps below need both.
    const std::string oldManufacturersFolder = NamedValue(*root, "Directories", Manufacturers);
    const std::string oldPalettesFolder = NamedValue(*root, "Directories", Palettes);
    const std::string oldDefaultManufacturerFile = NamedValue(*root, "Defaults", Manufacturers);
    const std::string oldDefaultColorSetFile = NamedValue(*root, "Defaults", Palettes);
    Table oldAliases, oldColorSets, oldManufacturers;
    AssociationTable oldAssociations;
    if (!ReadSections(*root, oldAliases, oldColorSets, oldManufacturers, oldAssociations))
        return false;
    // The merge comes first: it moves user files to the current folder and adds the entries that
    // name them, and the removal afterwards goes by the current entries to tell which files in an
    // unchanged folder are still in use.
    MergeOldColorSets(oldAliases, oldColorSets, oldAssociations, oldPath, oldPalettesFolder);
    RemoveObsoleteFiles(oldColorSets, m_ColorSets, oldPalettesFolder, m_PalettesFolder, oldPath,
                        oldDefaultColorSetFile);
    RemoveObsoleteFiles(oldManufacturers, m_Manufacturers, oldManufacturersFolder, m_ManufacturersFolder,
                        oldPath, oldDefaultManufacturerFile);
    Save(m_ConfigurationPath);
    return true;
}

// Manufacturer ids are not compared between the two catalogues; an alias known to both links them.
// For example, an old id 7 with alias A leads to the current manufacturer that has alias A,
// whatever its id.
std::string RenderingParametersController::FindCommonAlias(const Table& oldAliases,
                                                           const std::string& oldManufacturer) const {
    for (const auto& [alias, attributes] : oldAliases)
        if (Value(attributes, "idManufacturer") == oldManufacturer && HasManufacturerAlias(alias))
            return alias;
    return std::string();
}

// User sets (issystem 0) are copied in with their associations; system sets (1) only pass their
// flags to the matching current set; an entry with another value is ignored. Associations whose
// manufacturer shares no alias with the current catalogue are dropped.
void RenderingParametersController::MergeOldColorSets(const Table& oldAliases, const Table& oldColorSets,
                                                      const AssociationTable& oldAssociations,
                                                      const std::string& oldPath,
                                                      const std::string& oldPalettesFolder) {
    const std::string folder = Platform::Win32::FolderOf(oldPath);
    for (const auto& [oldKey, oldColorSet] : oldColorSets) {
        const std::string& system = Value(oldColorSet, "issystem");
        if (system == "0") {
            // A key with a dot is kept and replaces an entry already stored under it; one without
            // gets a new key. So 1.2.3 stays 1.2.3 while 12 is replaced, and the associations
            // below are added under the resulting key rather than oldKey.
            const std::string key = oldKey.find('.') == std::string::npos ? NewKey() : oldKey;
            m_ColorSets[key] = oldColorSet;
            for (const auto& [manufacturer, association] : oldAssociations) {
                if (Value(association, "keyColorSet") != oldKey)
                    continue;
                const bool isDefault = Value(association, "default") == "1";
                const std::string alias = FindCommonAlias(oldAliases, manufacturer);
                if (alias.empty())
                    continue;
                if (isDefault)
                    ClearDefaultFlags(alias);
                AddAssociation(alias, key, isDefault, Value(association, "favorite") == "1");
            }
            // With the same folder text the file is already in place. Both paths start from the
            // old catalogue's folder, and an empty path stops the move.
            if (oldPalettesFolder != m_PalettesFolder) {
                const std::string& file = Value(oldColorSet, "filename");
                const std::string from = JoinInsideFolder(folder, oldPalettesFolder, file);
                const std::string to = JoinInsideFolder(folder, m_PalettesFolder, file);
                if (!from.empty() && !to.empty())
                    PresetFileAccess::Current().MoveFile(from, to);
            }
        } else if (system == "1") {
            std::string target;
            // The same key is preferred; failing that, the first current set with the same file
            // name is taken. Without either the old set is dropped, since its flags have nothing
            // to attach to.
            if (m_ColorSets.count(oldKey) != 0) {
                target = oldKey;
            } else {
                for (const auto& [key, colorSet] : m_ColorSets) {
                    if (Value(colorSet, "filename") == Value(oldColorSet, "filename")) {
                        target = key;
                        break;
                    }
                }
                if (target.empty())
                    continue;
            }
            for (const auto& [manufacturer, association] : oldAssociations) {
                if (Value(association, "keyColorSet") != oldKey)
                    continue;
                bool isDefault = Value(association, "default") == "1";
                const std::string alias = FindCommonAlias(oldAliases, manufacturer);
                if (alias.empty())
                    continue;
                if (isDefault) {
                    ClearDefaultFlags(alias);
                } else {
                    // An old set that was not the default must not take the default away from the
                    // current one. With old default 0 and favourite 1 against current 1 and 0, the
                    // flags become 1 and 1.
                    bool currentDefault = false;
                    bool currentFavorite = false;
                    GetAssociationFlags(alias, target, currentDefault, currentFavorite);
                    isDefault = currentDefault;
                }
                SetAssociationFlags(alias, target, isDefault, Value(association, "favorite") == "1");
            }
        }
    }
    // Runs after all sets are in, because copied labels may equal labels already there.
    MakeColorSetLabelsUnique();
}

// Goes through the old table's files: with the same folder text it removes those no current entry
// names, with another folder all of them. The spared files stay in both cases.
void RenderingParametersController::RemoveObsoleteFiles(const Table& oldTable, const Table& currentTable,
                                                        const std::string& oldFolder,
                                                        const std::string& currentFolder,
                                                        const std::string& oldPath,
                                                        const std::string& oldDefaultFile) {
    PresetFileAccess& files = PresetFileAccess::Current();
    const std::string base = Platform::Win32::FolderOf(oldPath);
    // Every kind's current default file stays: new manufacturers get the default manufacturer file (which
    // the default manufacturer's data is read from in the palettes folder), the default colour set is
    // found by its file.
    std::set<std::string> spared;
    for (const std::string& path : {JoinInsideFolder(base, m_PalettesFolder, m_DefaultColorSetFile),
                                    JoinInsideFolder(base, m_PalettesFolder, m_DefaultManufacturerFile),
                                    JoinInsideFolder(base, m_ManufacturersFolder, m_DefaultManufacturerFile)})
        if (!path.empty())
            spared.insert(LexicalPath(path));
    const auto remove = [&](const std::string& path) {
        if (!path.empty() && spared.count(LexicalPath(path)) == 0)
            files.RemoveFile(path);
    };
    for (const auto& [key, entry] : oldTable) {
        const std::string& file = Value(entry, "filename");
        bool named = false;
        if (oldFolder == currentFolder)
            for (const auto& current : currentTable)
                named = named || Value(current.second, "filename") == file;
        if (!named)
            remove(JoinInsideFolder(base, oldFolder, file));
    }
    // The old default file need not be named by an entry, so the loop above may miss it. It goes
    // only when the folder changed, and remove() still checks the spared paths.
    if (oldFolder != currentFolder) {
        const std::string path = JoinInsideFolder(base, oldFolder, oldDefaultFile);
        if (!path.empty() && files.Exists(path))
            remove(path);
    }
    // The old folder, then its parents while each one is empty, down to the catalogue's own folder,
    // which stays.
    if (base.empty() || !IsNameInsideFolder(oldFolder))
        return;
    // An empty base would make the path below start at the root of the file system, which is why
    // that case has returned already.
    std::string relative = LexicalPath(oldFolder);
    // For a/b this tries base/a/b, then base/a, then stops on the empty text. RemoveEmptyFolder()
    // fails on a folder that still holds something, which ends the loop earlier.
    while (!relative.empty() && files.RemoveEmptyFolder(base + "/" + relative)) {
        const std::string::size_type slash = relative.rfind('/');
        relative = slash == std::string::npos ? std::string() : relative.substr(0, slash);
    }
}

void RenderingParametersController::MakeColorSetLabelsUnique() {
    // Appends the number and then counts it up: from n = 1, two calls give #1 and #2.
    const auto mark = [](std::string& label, int& n) { label += "#" + std::to_string(n++); };
    // System labels stay and user sets that share one take a number: a system Bone with two user
    // sets Bone turns these into Bone#1 and Bone#2.
    for (const auto& [systemKey, system] : m_ColorSets) {
        if (Value(system, "issystem") != "1")
            continue;
        const std::string label = Value(system, "label");
        int n = 1;
        for (auto& [key, user] : m_ColorSets)
            if (Value(user, "issystem") == "0" && Value(user, "label") == label)
                mark(user["label"], n);
    }
    // Among the user sets, the first in table order keeps its label and later equal ones are
    // numbered. Labels changed on the way are compared in their new form: A, A, A#1 becomes A,
    // A#1, A#1#1.
    for (auto first = m_ColorSets.begin(); first != m_ColorSets.end(); ++first) {
        if (Value(first->second, "issystem") != "0")
            continue;
        const std::string label = Value(first->second, "label");
        int n = 1;
        for (auto later = std::next(first); later != m_ColorSets.end(); ++later)
            if (Value(later->second, "issystem") == "0" && Value(later->second, "label") == label)
                mark(later->second["label"], n);
    }
}
