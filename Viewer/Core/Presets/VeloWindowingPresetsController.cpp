/*
 * Reads the windowing presets XML into three in-memory tables, answers queries and edits on them
 * for one current application mode, and writes them back. The path is set first, then the load
 * fills the tables, and the mode key set by the caller is translated through the mode table into
 * the identifier that the associations are grouped by. Nearly every per-mode query and edit starts
 * with that translation and fails when it does. Edits change memory only: saving and notifying
 * observers are separate calls left to the caller, except that merging an older file saves by
 * itself. Temporary presets and the current adjustment sit beside the tables and are not written
 * out.
 */
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "Core/Config/NumberForms.h"
#include "Core/Presets/PresetFileAccess.h"
#include "Core/Presets/PresetXml.h"
#include "VolumeLoading/DCMReader.h"

#include <charconv>

#include <wx/intl.h>
#include <wx/xml/xml.h>

namespace {

// Handing out the owning pointer by reference lets the three static methods create, drop and test
// the one instance. After a destroy, the next GetInstance builds a fresh controller with empty
// tables and no path, and references obtained earlier dangle.
std::unique_ptr<VeloWindowingPresetsController>& Instance() {
    static std::unique_ptr<VeloWindowingPresetsController> instance;
    return instance;
}

using PresetXml::Utf8;
using PresetXml::Wide;

const wxXmlNode* Section(const wxXmlNode* root, const char* name) {
    return PresetXml::Section(*root, name);
}

std::string Attribute(const wxXmlNode* node, const char* name) {
    return Utf8(node->GetAttribute(name, wxString()));
}

// Only the exact text "1" counts as true; "true", an empty value or a missing attribute gives
// false. A "VOILut" element without "issystem" therefore reads as a user preset, although the
// record's own default is system.
bool Flag(const wxXmlNode* node, const char* name) {
    return node->GetAttribute(name, wxString()) == "1";
}

// The decimal number at the start of the text after blanks; 0 when it begins with no number.
double LeadingNumber(const std::string& text) {
    // std::from_chars skips no blanks and accepts no plus sign, so both are stepped over by hand.
    // For "  +40.5 HU" the start moves from the blanks to "+", then to "4", and parsing stops at
    // the blank after 40.5.
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return 0.0;
    if (text[start] == '+')
        ++start;
    double value = 0.0;
    // The parse ignores the locale, so the decimal separator is a point on any system: "40,5"
    // gives 40. A number out of range for double reports an error and so gives 0.
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

// Every child carrying the key attribute gives one entry, whatever its element name.
template <class Take>
bool ReadEntries(const wxXmlNode* root, const char* section, const char* keyAttribute, Take take) {
    const wxXmlNode* node = Section(root, section);
    if (node == nullptr)
        return false;
    bool any = false;
    // Text and comment nodes are passed over, as are elements lacking the key attribute. An
    // attribute that is present but empty still counts as an entry with an empty key.
    for (const wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || !child->HasAttribute(keyAttribute))
            continue;
        take(Attribute(child, keyAttribute), child);
        any = true;
    }
    // A section that exists but yields no entry is reported like a missing one, which makes Load
    // and MergeOldFile reject a file with an empty section.
    return any;
}

bool ReadModes(const wxXmlNode* root, VeloWindowingPresetsController::Modes& modes) {
    return ReadEntries(root, "ApplicationModes", "key", [&](const std::string& key, const wxXmlNode* node) {
        // Entries sharing a key overwrite each other, so the last one in the file wins; the
        // presets table behaves the same way.
        modes[key] = Attribute(node, "IdApplicationMode");
    });
}

bool ReadPresets(const wxXmlNode* root, VeloWindowingPresetsController::Presets& presets) {
    return ReadEntries(root, "VOILuts", "key", [&](const std::string& key, const wxXmlNode* node) {
        WindowingPreset preset;
        preset.label = Attribute(node, "label");
        preset.windowCentre = LeadingNumber(Attribute(node, "WindowCenter"));
        preset.windowWidth = LeadingNumber(Attribute(node, "WindowWidth"));
        preset.system = Flag(node, "issystem");
        // The fallback applies only when the attribute is absent; one that is present but empty
        // stays empty and is written back that way.
        preset.version = node->HasAttribute("version") ? Attribute(node, "version") : std::string("1.0");
        presets[key] = preset;
    });
}

bool ReadAssociations(const wxXmlNode* root, VeloWindowingPresetsController::Associations& associations) {
    return ReadEntries(root, "Associations", "keyApplicationMode",
                       [&](const std::string& mode, const wxXmlNode* node) {
                           // Unlike the other two tables this is a multimap: a repeated mode adds
                           // an entry, and equal keys keep their insertion order. The "first
                           // default" and "first association" rules used throughout depend on that
                           // order.
                           associations.emplace(mode, WindowingPresetAssociation{Attribute(node, "keyVOILut"),
                                                                                 Flag(node, "default"),
                                                                                 Flag(node, "favorite")});
                       });
}

// The parsed document of a readable file whose root is "WindowingPresets" of a supported version; the
// root's version in `version`.
std::unique_ptr<wxXmlDocument> Parse(const std::string& path, std::string& version) {
    auto document = std::make_unique<wxXmlDocument>();
    if (!PresetXml::Load(path, *document))
        return nullptr;
    const wxXmlNode* root = document->GetRoot();
    if (root->GetName() != "WindowingPresets" || !root->HasAttribute("version"))
        return nullptr;
    // The version is only handed back here. Both callers test it with IsSupportedVersion, so a
    // document returned by this function may still be of a version they refuse.
    version = Attribute(root, "version");
    return document;
}

wxXmlNode* Element(wxXmlNode* parent, const char* name) {
    return PresetXml::AddElement(*parent, name);
}

} // namespace

VeloWindowingPresetsController& VeloWindowingPresetsController::GetInstance() {
    std::unique_ptr<VeloWindowingPresetsController>& instance = Instance();
    // The constructor is private, so std::make_unique could not reach it; the object is created
    // here and handed to the owning pointer at once. The check and the creation are not
    // synchronised, which fits use from one thread.
    if (!instance)
        instance.reset(new VeloWindowingPresetsController());
    return *instance;
}

void VeloWindowingPresetsController::DestroyInstance() {
    Instance().reset();
}

bool VeloWindowingPresetsController::HasInstance() {
    return Instance() != nullptr;
}

VeloWindowingPresetsController::VeloWindowingPresetsController() {
    ResetState();
}

void VeloWindowingPresetsController::SetConfigPath(const std::string& path) {
    m_ConfigPath = path;
}

bool VeloWindowingPresetsController::IsSupportedVersion(const std::string& version) {
    return version == "1.0";
}

// The config path, the application mode key and the observers survive, so a reload goes on
// answering for the same mode and notifying the same listeners.
void VeloWindowingPresetsController::Clear() {
    m_Modes.clear();
    m_Presets.clear();
    m_Associations.clear();
    m_Loaded = false;
    ResetState();
}

void VeloWindowingPresetsController::ResetState() {
    m_PresetsId = "0000";
    // Only the flags are lowered; the stored adjustment and temporary windows keep their old
    // values, which the getters refuse to hand out until the flag is set again.
    m_HasCurrentAdjustment = false;
    m_PresetFromFile.set = false;
    m_Analysis.set = false;
    m_PresetFromFileFavorite = true;
}

bool VeloWindowingPresetsController::IsConfigFileWritable() const {
    // Needs an existing file, whereas Save also accepts a path where nothing exists yet and
    // creates the file there.
    PresetFileAccess& files = PresetFileAccess::Current();
    return files.IsFile(m_ConfigPath) && files.IsWritable(m_ConfigPath);
}

bool VeloWindowingPresetsController::Load() {
    if (!PresetFileAccess::Current().IsReadableFile(m_ConfigPath))
        return false;
    // Comes after the readability check, so an unreadable path leaves the previous tables in
    // place. From here on any failure leaves the old content gone and the loaded flag false.
    Clear();
    std::string version;
    const std::unique_ptr<wxXmlDocument> document = Parse(m_ConfigPath, version);
    if (!document)
        return false;
    m_FileVersion = version;
    if (!IsSupportedVersion(version))
        return false;
    const wxXmlNode* root = document->GetRoot();
    // Drops the "0000" that Clear has just set: a file without a "VOILutsID" entry ends up with an
    // empty identifier, and Save would write that empty value back. The first matching entry wins.
    m_PresetsId.clear();
    if (const wxXmlNode* defaults = Section(root, "Defaults")) {
        for (const wxXmlNode* child = defaults->GetChildren(); child != nullptr; child = child->GetNext()) {
            if (child->GetType() == wxXML_ELEMENT_NODE &&
                child->GetAttribute("name", wxString()) == "VOILutsID") {
                m_PresetsId = Attribute(child, "value");
                break;
            }
        }
    }
    // The && chain stops at the first section that fails, so later tables stay empty while earlier
    // ones keep what was read. The loaded flag is what tells such a partial state from a full one,
    // and MergeOldFile relies on it.
    m_Loaded =
        ReadModes(root, m_Modes) && ReadPresets(root, m_Presets) && ReadAssociations(root, m_Associations);
    return m_Loaded;
}

bool VeloWindowingPresetsController::Save() {
    PresetFileAccess& files = PresetFileAccess::Current();
    if (files.Exists(m_ConfigPath) && !files.IsWritable(m_ConfigPath))
        return false;
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "WindowingPresets");
    // The document owns the root from here on and frees the whole tree when it goes out of scope,
    // so no node is deleted by hand.
    document.SetRoot(root);
    root->AddAttribute("version", "1.0");
    wxXmlNode* modes = Element(root, "ApplicationModes");
    for (const auto& [key, id] : m_Modes) {
        wxXmlNode* mode = Element(modes, "ApplicationMode");
        mode->AddAttribute("key", Wide(key));
        mode->AddAttribute("IdApplicationMode", Wide(id));
    }
    wxXmlNode* presets = Element(root, "VOILuts");
    for (const auto& [key, preset] : m_Presets) {
        wxXmlNode* node = Element(presets, "VOILut");
        node->AddAttribute("key", Wide(key));
        node->AddAttribute("WindowCenter", FormatNumber(preset.windowCentre));
        node->AddAttribute("WindowWidth", FormatNumber(preset.windowWidth));
        node->AddAttribute("issystem", preset.system ? "1" : "0");
        node->AddAttribute("label", Wide(preset.label));
        node->AddAttribute("version", Wide(preset.version));
    }
    wxXmlNode* associations = Element(root, "Associations");
    // Walking the multimap writes the associations grouped by mode identifier, with the order
    // inside one mode unchanged. Which default comes first therefore survives a save and reload.
    for (const auto& [mode, association] : m_Associations) {
        wxXmlNode* node = Element(associations, "Association");
        node->AddAttribute("keyApplicationMode", Wide(mode));
        node->AddAttribute("default", association.isDefault ? "1" : "0");
        node->AddAttribute("favorite", association.isFavorite ? "1" : "0");
        node->AddAttribute("keyVOILut", Wide(association.presetKey));
    }
    wxXmlNode* defaults = Element(root, "Defaults");
    wxXmlNode* identifier = Element(defaults, "Default");
    identifier->AddAttribute("name", "VOILutsID");
    identifier->AddAttribute("value", Wide(m_PresetsId));
    return PresetXml::Save(document, m_ConfigPath);
}

void VeloWindowingPresetsController::SetApplicationMode(const std::string& key) {
    m_ApplicationMode = key;
}

bool VeloWindowingPresetsController::GetApplicationModeId(std::string& id) const {
    // The output is emptied before the lookup, so on failure the caller's string is blank, not
    // untouched as with most other getters here.
    id.clear();
    // Translates the mode key into the identifier used by the associations. With a mode entry of
    // key "CT" and identifier "3", setting "CT" makes the queries look up associations under "3".
    const auto found = m_Modes.find(m_ApplicationMode);
    if (m_ApplicationMode.empty() || found == m_Modes.end())
        return false;
    id = found->second;
    return true;
}

bool VeloWindowingPresetsController::IsApplicationModeKnown() const {
    std::string id;
    return GetApplicationModeId(id);
}

std::vector<std::string> VeloWindowingPresetsController::GetVOILutKeys() const {
    std::vector<std::string> keys;
    std::string mode;
    if (!GetApplicationModeId(mode))
        return keys;
    const auto [first, last] = m_Associations.equal_range(mode);
    for (auto entry = first; entry != last; ++entry)
        keys.push_back(entry->second.presetKey);
    return keys;
}

std::vector<WindowingPreset> VeloWindowingPresetsController::GetVOILuts() const {
    std::vector<WindowingPreset> presets;
    for (const std::string& key : GetVOILutKeys()) {
        WindowingPreset preset;
        // The result is ignored on purpose: an association whose key names no preset still adds a
        // default record (window 0/0), which keeps this list aligned by position with
        // GetVOILutKeys and GetAssociations.
        GetVOILut(key, preset);
        presets.push_back(preset);
    }
    return presets;
}

std::vector<WindowingPresetAssociation> VeloWindowingPresetsController::GetAssociations() const {
    std::vector<WindowingPresetAssociation> associations;
    for (const std::string& key : GetVOILutKeys()) {
        WindowingPresetAssociation association{key, false, false};
        // Flags are looked up by key, not taken from the entry itself. If a mode lists the same
        // preset twice, both results carry the flags of the first association.
        IsDefaultVOILut(key, association.isDefault);
        IsFavoriteVOILut(key, association.isFavorite);
        associations.push_back(association);
    }
    return associations;
}

const WindowingPresetAssociation*
VeloWindowingPresetsController::FindAssociation(const std::string& key) const {
    std::string mode;
    if (!GetApplicationModeId(mode))
        return nullptr;
    // The returned pointer refers into the association table. It stays valid while other entries
    // are added or removed, but not once its own entry is erased or the table is cleared by a
    // load.
    const auto [first, last] = m_Associations.equal_range(mode);
    for (auto entry = first; entry != last; ++entry)
        if (entry->second.presetKey == key)
            return &entry->second;
    return nullptr;
}

bool VeloWindowingPresetsController::IsDefaultVOILut(const std::string& key, bool& isDefault) const {
    const WindowingPresetAssociation* association = FindAssociation(key);
    if (association == nullptr)
        return false;
    isDefault = association->isDefault;
    return true;
}

bool VeloWindowingPresetsController::IsFavoriteVOILut(const std::string& key, bool& isFavorite) const {
    const WindowingPresetAssociation* association = FindAssociation(key);
    if (association == nullptr)
        return false;
    isFavorite = association->isFavorite;
    return true;
}

bool VeloWindowingPresetsController::HasVOILutWithWindow(const WindowingPreset& preset) const {
    for (const WindowingPreset& candidate : GetVOILuts())
        if (candidate.windowCentre == preset.windowCentre && candidate.windowWidth == preset.windowWidth)
            return true;
    return false;
}

bool VeloWindowingPresetsController::GetVOILut(const std::string& key, WindowingPreset& preset) const {
    const auto found = m_Presets.find(key);
    if (found == m_Presets.end())
        return false;
    // Copied field by field so that the caller's version stays as it was; assigning the whole
    // record would overwrite it.
    preset.label = found->second.label;
    preset.windowCentre = found->second.windowCentre;
    preset.windowWidth = found->second.windowWidth;
    preset.system = found->second.system;
    return true;
}

// Returns the favourite flag to store: true for a default whatever was asked, otherwise the value
// passed in. Must run before the new default flag is written, because it clears the first default
// it meets, which could then be the new one.
bool VeloWindowingPresetsController::PrepareDefault(bool isDefault, bool isFavorite) {
    if (!isDefault)
        return isFavorite;
    std::string current;
    // The key itself is not used; the call only tells whether there is a default to clear. The
    // empty string makes ClearDefault fall back to the current mode.
    if (GetDefaultVOILutKey(current))
        ClearDefault(std::string());
    return true;
}

bool VeloWindowingPresetsController::AddVOILut(const WindowingPreset& preset, bool isDefault,
                                               bool isFavorite) {
    std::string mode;
    if (!GetApplicationModeId(mode))
        return false;
    const bool favorite = PrepareDefault(isDefault, isFavorite);
    const std::u16string uid = VeloCore::GenerateUID();
    // Each UTF-16 unit is narrowed to one char, which keeps the text intact only for ASCII
    // characters.
    const std::string key(uid.begin(), uid.end());
    m_Presets[key] = preset;
    // Inserting into the multimap puts the entry after the mode's existing ones, so a new preset
    // shows up last in the mode's lists.
    m_Associations.emplace(mode, WindowingPresetAssociation{key, isDefault, favorite});
    return true;
}

bool VeloWindowingPresetsController::UpdateVOILut(const std::string& key, const WindowingPreset& preset,
                                                  bool isDefault, bool isFavorite) {
    const auto found = m_Presets.find(key);
    if (found == m_Presets.end())
        return false;
    const bool favorite = PrepareDefault(isDefault, isFavorite);
    found->second.label = preset.label;
    found->second.windowCentre = preset.windowCentre;
    found->second.windowWidth = preset.windowWidth;
    found->second.system = preset.system;
    std::string mode;
    if (!GetApplicationModeId(mode))
        return false;
    // FindAssociation is const and returns a pointer to const, but this method is not const and
    // the table entry is not a const object, so writing through the cast is well defined. Only the
    // flags change; the table's order depends on the mode identifier alone.
    if (auto* association = const_cast<WindowingPresetAssociation*>(FindAssociation(key))) {
        association->isDefault = isDefault;
        association->isFavorite = favorite;
    }
    return true;
}

bool VeloWindowingPresetsController::RemoveVOILut(const std::string& key) {
    const auto found = m_Presets.find(key);
    std::string mode;
    if (found == m_Presets.end() || found->second.system || !GetApplicationModeId(mode))
        return false;
    auto remembered = m_Associations.end();
    bool otherMode = false;
    // All modes are scanned, not just the current one, to learn whether the preset is still in use
    // elsewhere. For a user preset listed under "1" and "2", removal in "1" drops that association
    // and keeps the preset; a later removal in "2" drops both.
    for (auto entry = m_Associations.begin(); entry != m_Associations.end(); ++entry) {
        if (entry->second.presetKey != key)
            continue;
        if (entry->first == mode)
            remembered = entry;
        else
            otherMode = true;
    }
    // Erasing waits until the scan is over, since erasing the current entry inside the loop would
    // invalidate the iterator it advances.
    if (remembered != m_Associations.end())
        m_Associations.erase(remembered);
    if (!otherMode)
        m_Presets.erase(found);
    return true;
}

wxString VeloWindowingPresetsController::GetPresetFromFileLabel() {
    return wxGetTranslation("Preset from File");
}

wxString VeloWindowingPresetsController::GetAnalysisLabel() {
    return wxGetTranslation("Analysis");
}

void VeloWindowingPresetsController::TemporaryPreset::Set(const wxString& label, double centre,
                                                          double width) {
    // The label is stored as text already translated, so a language change shows only once the
    // preset is set again.
    preset.label = Utf8(label);
    preset.windowCentre = centre;
    preset.windowWidth = width;
    preset.system = true;
    set = true;
}

bool VeloWindowingPresetsController::TemporaryPreset::Get(WindowingPreset& out) const {
    if (set)
        out = preset;
    return set;
}

void VeloWindowingPresetsController::SetPresetFromFile(double centre, double width) {
    m_PresetFromFile.Set(GetPresetFromFileLabel(), centre, width);
}

void VeloWindowingPresetsController::SetVolumeWindow(double centre, double width) {
    // Also replaces a "Preset from File" window that was already there. The favourite flag for
    // that preset is kept separately and does not change with a new volume.
    SetPresetFromFile(centre, width);
    ClearAnalysisPreset();
}

void VeloWindowingPresetsController::SetAnalysisPreset(double centre, double width) {
    m_Analysis.Set(GetAnalysisLabel(), centre, width);
}

void VeloWindowingPresetsController::SetCurrentAdjustment(const VeloParamImageAdjustment& adjustment) {
    m_CurrentAdjustment = adjustment;
    m_HasCurrentAdjustment = true;
}

bool VeloWindowingPresetsController::GetCurrentAdjustment(VeloParamImageAdjustment& adjustment) const {
    if (!m_HasCurrentAdjustment)
        return false;
    adjustment = m_CurrentAdjustment;
    return true;
}

void VeloWindowingPresetsController::AddObserver(IObserverWindowingController* observer) {
    m_Observers.Add(observer);
}

void VeloWindowingPresetsController::RemoveObserver(IObserverWindowingController* observer) {
    m_Observers.Remove(observer);
}

// No edit, load or merge in this class calls this, so whoever changes the presets must call it
// afterwards for the observers to hear of it.
void VeloWindowingPresetsController::NotifyObservers() {
    m_Observers.Notify([](IObserverWindowingController& observer) { observer.OnPresetsChanged(); });
}

bool VeloWindowingPresetsController::GetDefaultAdjustment(VeloParamImageAdjustment& adjustment) const {
    std::string key;
    WindowingPreset preset;
    // Both lookups must succeed: a default association whose key names no preset gives false, not
    // an adjustment with a 0/0 window.
    if (!GetDefaultVOILutKey(key) || !GetVOILut(key, preset))
        return false;
    adjustment = VeloParamImageAdjustment(0.5, 0.5, false, preset.windowCentre, preset.windowWidth, true, 2,
                                          preset.label, false);
    return true;
}

bool VeloWindowingPresetsController::GetDefaultVOILutKey(std::string& key) const {
    std::string mode;
    if (!GetApplicationModeId(mode))
        return false;
    const auto [first, last] = m_Associations.equal_range(mode);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second.isDefault) {
            key = entry->second.presetKey;
            return true;
        }
    }
    return false;
}

bool VeloWindowingPresetsController::GetVOILutWindow(const std::string& key, double& centre,
                                                     double& width) const {
    const auto found = m_Presets.find(key);
    if (found == m_Presets.end())
        return false;
    centre = found->second.windowCentre;
    width = found->second.windowWidth;
    return true;
}

bool VeloWindowingPresetsController::IsLabelUsed(const std::string& label) const {
    // Looks through the presets of all modes, system ones included, and compares byte for byte, so
    // "Bone" and "bone" are different labels.
    for (const auto& [key, preset] : m_Presets)
        if (preset.label == label)
            return true;
    return false;
}

bool VeloWindowingPresetsController::ClearDefault(const std::string& modeId) {
    std::string mode = modeId;
    // A non-empty identifier skips the lookup and is used as given. It must be the mode's
    // identifier, not the key passed to SetApplicationMode, and an identifier without associations
    // still returns true.
    if (mode.empty() && !GetApplicationModeId(mode))
        return false;
    ClearFirstDefault(mode);
    return true;
}

void VeloWindowingPresetsController::ClearFirstDefault(const std::string& modeId) {
    const auto [first, last] = m_Associations.equal_range(modeId);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second.isDefault) {
            entry->second.isDefault = false;
            // Stops after one entry, so if a file marks two defaults for a mode, the second keeps
            // its flag and becomes the one GetDefaultVOILutKey finds.
            break;
        }
    }
}

bool VeloWindowingPresetsController::SetAssociationFlags(const std::string& modeId, bool isDefault,
                                                         bool isFavorite, const std::string& key) {
    const auto [first, last] = m_Associations.equal_range(modeId);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second.presetKey == key) {
            entry->second.isDefault = isDefault;
            entry->second.isFavorite = isFavorite;
            break;
        }
    }
    // Tells whether the mode has any association, not whether the key was found: true can also
    // mean that nothing was changed.
    return first != last;
}

bool VeloWindowingPresetsController::GetAssociationFlags(const std::string& modeId, bool& isDefault,
                                                         bool& isFavorite, const std::string& key) const {
    const auto [first, last] = m_Associations.equal_range(modeId);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second.presetKey == key) {
            isDefault = entry->second.isDefault;
            isFavorite = entry->second.isFavorite;
            break;
        }
    }
    // As in SetAssociationFlags, true does not mean the key was found. The outputs are untouched
    // in that case, so callers must initialise them.
    return first != last;
}

bool VeloWindowingPresetsController::MergeOldFile(const std::string& path) {
    if (!m_Loaded)
        return false;
    std::string version;
    const std::unique_ptr<wxXmlDocument> document = Parse(path, version);
    if (!document || !IsSupportedVersion(version))
        return false;
    const wxXmlNode* root = document->GetRoot();
    // The old file is read into local tables first, so a missing section found halfway leaves the
    // controller's own tables as they were.
    Modes oldModes;
    Presets oldPresets;
    Associations oldAssociations;
    if (!ReadModes(root, oldModes) || !ReadPresets(root, oldPresets) ||
        !ReadAssociations(root, oldAssociations))
        return false;
    MergeVOILuts(oldPresets, oldAssociations);
    Save();
    return true;
}

void VeloWindowingPresetsController::MergeVOILuts(const Presets& oldPresets,
                                                  const Associations& oldAssociations) {
    for (const auto& [key, oldPreset] : oldPresets) {
        if (oldPreset.system) {
            // A system preset the current file no longer has is not brought back, and its old
            // associations are dropped with it.
            if (m_Presets.count(key) == 0)
                continue;
            for (const auto& [mode, association] : oldAssociations) {
                if (association.presetKey != key)
                    continue;
                bool isDefault = association.isDefault;
                if (isDefault) {
                    // The mode's current default gives way before the flags are set below. If this
                    // preset was that default it loses the flag here and regains it in
                    // SetAssociationFlags.
                    ClearFirstDefault(mode);
                } else {
                    bool currentDefault = false;
                    bool currentFavorite = false;
                    // An old choice of "not default" does not take the flag away: if the preset is
                    // the current default of the mode it remains so, while its favourite flag
                    // still follows the old file. The locals start as false because the call
                    // leaves them alone when the key is not found.
                    GetAssociationFlags(mode, currentDefault, currentFavorite, key);
                    isDefault = currentDefault;
                }
                SetAssociationFlags(mode, isDefault, association.isFavorite, key);
            }
            continue;
        }
        WindowingPreset carried = oldPreset;
        // Tested before the preset enters the table, as it would otherwise find its own label. An
        // old user preset "Bone" meeting an existing "Bone" is carried over as "Bone#"; its window
        // and key stay the same.
        if (IsLabelUsed(carried.label))
            carried.label += "#";
        m_Presets[key] = carried;
        for (const auto& [mode, association] : oldAssociations) {
            if (association.presetKey != key)
                continue;
            // Has to precede the insertion: the carried association lands behind the mode's
            // existing ones, so an earlier default left in place would still be the first one
            // found and would hide it.
            if (association.isDefault)
                ClearFirstDefault(mode);
            m_Associations.emplace(mode, association);
        }
    }
}
