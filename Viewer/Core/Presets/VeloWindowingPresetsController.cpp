#include "Core/Presets/VeloWindowingPresetsController.h"

#include "Core/Config/NumberForms.h"
#include "Win32/TemporaryFile.h"

#include <charconv>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace {

std::unique_ptr<VeloWindowingPresetsController>& Instance() {
    static std::unique_ptr<VeloWindowingPresetsController> instance;
    return instance;
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString Wide(const std::string& text) {
    return wxString::FromUTF8(text.c_str(), text.size());
}

bool IsReadableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

const wxXmlNode* Section(const wxXmlNode* root, const char* name) {
    for (const wxXmlNode* child = root->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

std::string Attribute(const wxXmlNode* node, const char* name) {
    return Utf8(node->GetAttribute(name, wxString()));
}

bool Flag(const wxXmlNode* node, const char* name) {
    return node->GetAttribute(name, wxString()) == "1";
}

// The decimal number at the start of the text after blanks; 0 when it begins with no number.
double LeadingNumber(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return 0.0;
    if (text[start] == '+')
        ++start;
    double value = 0.0;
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
    for (const wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || !child->HasAttribute(keyAttribute))
            continue;
        take(Attribute(child, keyAttribute), child);
        any = true;
    }
    return any;
}

bool ReadModes(const wxXmlNode* root, VeloWindowingPresetsController::Modes& modes) {
    return ReadEntries(root, "ApplicationModes", "key", [&](const std::string& key, const wxXmlNode* node) {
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
        preset.version = node->HasAttribute("version") ? Attribute(node, "version") : std::string("1.0");
        presets[key] = preset;
    });
}

bool ReadAssociations(const wxXmlNode* root, VeloWindowingPresetsController::Associations& associations) {
    return ReadEntries(root, "Associations", "keyApplicationMode",
                       [&](const std::string& mode, const wxXmlNode* node) {
                           associations.emplace(mode, WindowingPresetAssociation{Attribute(node, "keyVOILut"),
                                                                                 Flag(node, "default"),
                                                                                 Flag(node, "favorite")});
                       });
}

// The parsed document of a readable file whose root is "WindowingPresets" of a supported version; the
// root's version in `version`.
std::unique_ptr<wxXmlDocument> Parse(const std::string& path, std::string& version) {
    if (!IsReadableFile(path))
        return nullptr;
    wxLogNull quiet;
    auto document = std::make_unique<wxXmlDocument>();
    if (!document->Load(Wide(path), "UTF-8", wxXMLDOC_NONE) || document->GetRoot() == nullptr)
        return nullptr;
    const wxXmlNode* root = document->GetRoot();
    if (root->GetName() != "WindowingPresets" || !root->HasAttribute("version"))
        return nullptr;
    version = Attribute(root, "version");
    return document;
}

wxXmlNode* Element(wxXmlNode* parent, const char* name) {
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(node);
    return node;
}

} // namespace

VeloWindowingPresetsController& VeloWindowingPresetsController::GetInstance() {
    std::unique_ptr<VeloWindowingPresetsController>& instance = Instance();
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

void VeloWindowingPresetsController::SetConfigFile(const std::string& path) {
    m_ConfigFile = path;
}

bool VeloWindowingPresetsController::IsSupportedVersion(const std::string& version) {
    return version == "1.0";
}

void VeloWindowingPresetsController::Clear() {
    m_Modes.clear();
    m_Presets.clear();
    m_Associations.clear();
    ResetState();
}

void VeloWindowingPresetsController::ResetState() {
    m_PresetsId = "0000";
}

bool VeloWindowingPresetsController::Load() {
    if (!IsReadableFile(m_ConfigFile))
        return false;
    Clear();
    std::string version;
    const std::unique_ptr<wxXmlDocument> document = Parse(m_ConfigFile, version);
    if (!document)
        return false;
    m_FileVersion = version;
    if (!IsSupportedVersion(version))
        return false;
    const wxXmlNode* root = document->GetRoot();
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
    return ReadModes(root, m_Modes) && ReadPresets(root, m_Presets) && ReadAssociations(root, m_Associations);
}

bool VeloWindowingPresetsController::Save() {
    if (::access(m_ConfigFile.c_str(), F_OK) == 0 && ::access(m_ConfigFile.c_str(), W_OK) != 0)
        return false;
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "WindowingPresets");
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
    wxMemoryOutputStream text;
    if (!document.Save(text, 1))
        return false;
    std::string bytes(text.GetLength(), '\0');
    text.CopyTo(bytes.data(), bytes.size());
    return Platform::Win32::TemporaryFile::WriteWhole(m_ConfigFile, bytes.data(), bytes.size());
}

void VeloWindowingPresetsController::SetApplicationMode(const std::string& key) {
    m_ApplicationMode = key;
}

bool VeloWindowingPresetsController::GetApplicationModeId(std::string& id) const {
    id.clear();
    const auto found = m_Modes.find(m_ApplicationMode);
    if (m_ApplicationMode.empty() || found == m_Modes.end())
        return false;
    id = found->second;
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
    for (const auto& [key, preset] : m_Presets)
        if (preset.label == label)
            return true;
    return false;
}

bool VeloWindowingPresetsController::ClearDefault(const std::string& modeId) {
    std::string mode = modeId;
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
    return first != last;
}

bool VeloWindowingPresetsController::MergeOldFile(const std::string& path) {
    std::string version;
    const std::unique_ptr<wxXmlDocument> document = Parse(path, version);
    if (!document || !IsSupportedVersion(version))
        return false;
    const wxXmlNode* root = document->GetRoot();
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
            if (m_Presets.count(key) == 0)
                continue;
            for (const auto& [mode, association] : oldAssociations) {
                if (association.presetKey != key)
                    continue;
                bool isDefault = association.isDefault;
                if (isDefault) {
                    ClearFirstDefault(mode);
                } else {
                    bool currentDefault = false;
                    bool currentFavorite = false;
                    GetAssociationFlags(mode, currentDefault, currentFavorite, key);
                    isDefault = currentDefault;
                }
                SetAssociationFlags(mode, isDefault, association.isFavorite, key);
            }
            continue;
        }
        WindowingPreset carried = oldPreset;
        if (IsLabelUsed(carried.label))
            carried.label += "#";
        m_Presets[key] = carried;
        for (const auto& [mode, association] : oldAssociations) {
            if (association.presetKey != key)
                continue;
            if (association.isDefault)
                ClearFirstDefault(mode);
            m_Associations.emplace(mode, association);
        }
    }
}
