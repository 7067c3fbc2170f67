#include "Core/Presets/RenderingParametersController.h"

#include "VolumeLoading/DCMReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/xml/xml.h>

namespace {

const char* const Manufacturers = "Manufacturers";
const char* const Palettes = "Palettes";

wxString Wide(const std::string& text) {
    return wxString::FromUTF8(text);
}

std::string Narrow(const wxString& text) {
    return text.utf8_string();
}

const wxXmlNode* Section(const wxXmlNode& root, const char* name) {
    for (const wxXmlNode* child = root.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) {
            return child;
        }
    }
    return nullptr;
}

// The "value" of the section's first child whose "name" is the given one; empty when any part is
// missing (the default is not kept).
std::string NamedValue(const wxXmlNode& root, const char* section, const char* name) {
    const wxXmlNode* holder = Section(root, section);
    if (holder == nullptr) {
        return std::string();
    }
    for (const wxXmlNode* child = holder->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetAttribute(wxS("name")) == Wide(name)) {
            return Narrow(child->GetAttribute(wxS("value")));
        }
    }
    return std::string();
}

bool IsReadableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

} // namespace

RenderingParametersController::RenderingParametersController() {
    SetDefaultLocations();
}

void RenderingParametersController::SetDefaultLocations() {
    m_ManufacturersFolder = "Manufacturers/";
    m_PalettesFolder = "Palettes/";
    m_ManufacturersFilter = "*.*";
    m_PalettesFilter = "*.*";
    m_DefaultManufacturerFile = "constructor_default.xml";
    m_DefaultColorSetFile = "ColorSet_default.xml";
}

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

bool RenderingParametersController::Load(const std::string& path) {
    m_ConfigurationPath = path;
    if (!IsReadableFile(path)) {
        return false;
    }
    Clear();
    wxLogNull quiet;
    wxXmlDocument document;
    if (!document.Load(Wide(path), wxS("UTF-8")) || document.GetRoot() == nullptr) {
        return false;
    }
    const wxXmlNode& root = *document.GetRoot();
    wxString version;
    if (root.GetName() != wxS("RenderingParameters") || !root.GetAttribute(wxS("version"), &version)) {
        return false;
    }
    m_Version = Narrow(version);
    if (!IsSupportedVersion(m_Version)) {
        return false;
    }
    m_ManufacturersFolder = NamedValue(root, "Directories", Manufacturers);
    m_PalettesFolder = NamedValue(root, "Directories", Palettes);
    m_ManufacturersFilter = NamedValue(root, "Filters", Manufacturers);
    m_PalettesFilter = NamedValue(root, "Filters", Palettes);
    m_DefaultManufacturerFile = NamedValue(root, "Defaults", Manufacturers);
    m_DefaultColorSetFile = NamedValue(root, "Defaults", Palettes);

    // Every child that carries the key gives an entry, whatever its element name, holding exactly the
    // section's attributes; a later one with the same key replaces an earlier one, except among the
    // associations, where each one counts.
    struct Table {
        const char* section;
        const char* keyName;
        std::vector<const char*> attributes;
        std::map<std::string, Attributes>* unique;
        std::multimap<std::string, Attributes>* multiple;
    };
    const Table tables[] = {
        {"ManufacturerAkas", "key", {"idManufacturer"}, &m_Aliases, nullptr},
        {"ColorSets", "key", {"filename", "issystem", "label"}, &m_ColorSets, nullptr},
        {"Manufacturers", "key", {"filename"}, &m_Manufacturers, nullptr},
        {"Associations", "keyManufacturer", {"keyColorSet", "default", "favorite"}, nullptr, &m_Associations},
    };
    for (const Table& table : tables) {
        const wxXmlNode* section = Section(root, table.section);
        if (section == nullptr) {
            return false;
        }
        if (table.unique != nullptr) {
            table.unique->clear();
        } else {
            table.multiple->clear();
        }
        for (const wxXmlNode* child = section->GetChildren(); child != nullptr; child = child->GetNext()) {
            wxString key;
            if (child->GetType() != wxXML_ELEMENT_NODE || !child->GetAttribute(Wide(table.keyName), &key)) {
                continue;
            }
            Attributes attributes;
            for (const char* name : table.attributes) {
                attributes[name] = Narrow(child->GetAttribute(Wide(name)));
            }
            if (table.unique != nullptr) {
                (*table.unique)[Narrow(key)] = std::move(attributes);
            } else {
                table.multiple->emplace(Narrow(key), std::move(attributes));
            }
        }
    }
    return true;
}

const std::string* RenderingParametersController::ManufacturerOf(const std::string& alias) const {
    const auto found = m_Aliases.find(alias);
    if (found == m_Aliases.end()) {
        return nullptr;
    }
    return &found->second.at("idManufacturer");
}

const RenderingParametersController::Attributes*
RenderingParametersController::FindAssociation(const std::string& manufacturer,
                                               const std::string& key) const {
    const auto range = m_Associations.equal_range(manufacturer);
    for (auto association = range.first; association != range.second; ++association) {
        if (association->second.at("keyColorSet") == key) {
            return &association->second;
        }
    }
    return nullptr;
}

bool RenderingParametersController::HasManufacturerAlias(const std::string& alias) const {
    return m_Aliases.count(alias) != 0;
}

bool RenderingParametersController::GetManufacturerId(const std::string& alias, std::string& id) const {
    id.clear();
    const std::string* manufacturer = ManufacturerOf(alias);
    if (manufacturer == nullptr) {
        return false;
    }
    id = *manufacturer;
    return true;
}

std::string RenderingParametersController::GetOrCreateManufacturerId(const std::string& alias) {
    std::string id;
    if (GetManufacturerId(alias, id)) {
        return id;
    }
    const std::u16string uid = VeloCore::GenerateUID();
    id.assign(uid.begin(), uid.end());
    m_Manufacturers[id] = Attributes{{"filename", m_DefaultManufacturerFile}};
    m_Aliases[alias] = Attributes{{"idManufacturer", id}};
    for (const auto& colorSet : m_ColorSets) {
        if (colorSet.second.at("filename") == m_DefaultColorSetFile) {
            if (!alias.empty()) {
                m_Associations.emplace(
                    id, Attributes{{"keyColorSet", colorSet.first}, {"default", "1"}, {"favorite", "1"}});
            }
            break;
        }
    }
    return id;
}

bool RenderingParametersController::GetColorSetInfo(const std::string& key, std::string& file,
                                                    std::string& label, bool& isSystem) const {
    file.clear();
    label.clear();
    isSystem = false;
    const auto found = m_ColorSets.find(key);
    if (found == m_ColorSets.end()) {
        return false;
    }
    file = found->second.at("filename");
    label = found->second.at("label");
    isSystem = found->second.at("issystem") == "1";
    return true;
}

bool RenderingParametersController::GetAssociationFlags(const std::string& alias, const std::string& key,
                                                        bool& isDefault, bool& isFavorite) const {
    isDefault = false;
    isFavorite = false;
    if (alias.empty() || key.empty()) {
        return false;
    }
    const std::string* manufacturer = ManufacturerOf(alias);
    const Attributes* association = manufacturer != nullptr ? FindAssociation(*manufacturer, key) : nullptr;
    if (association == nullptr) {
        return false;
    }
    isDefault = association->at("default") == "1";
    isFavorite = association->at("favorite") == "1";
    return true;
}

bool RenderingParametersController::GetColorSet(const std::string& alias, const std::string& key,
                                                std::string& file, std::string& label, bool& isDefault,
                                                bool& isFavorite, bool& isSystem) const {
    if (alias.empty() || key.empty()) {
        return false;
    }
    const bool associated = GetAssociationFlags(alias, key, isDefault, isFavorite);
    const bool known = GetColorSetInfo(key, file, label, isSystem);
    return associated && known;
}

std::vector<std::string> RenderingParametersController::GetColorSetKeys(const std::string& alias) const {
    std::vector<std::string> keys;
    if (const std::string* manufacturer = ManufacturerOf(alias)) {
        const auto range = m_Associations.equal_range(*manufacturer);
        for (auto association = range.first; association != range.second; ++association) {
            keys.push_back(association->second.at("keyColorSet"));
        }
    }
    return keys;
}

std::string RenderingParametersController::GetDefaultColorSetKey(const std::string& alias) const {
    if (const std::string* manufacturer = ManufacturerOf(alias)) {
        const auto range = m_Associations.equal_range(*manufacturer);
        for (auto association = range.first; association != range.second; ++association) {
            if (association->second.at("default") == "1") {
                return association->second.at("keyColorSet");
            }
        }
    }
    return std::string();
}
