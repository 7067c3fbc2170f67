#include "Core/Presets/VeloRenderingParameters.h"

#include "Core/Application/AppManager.h"
#include "Visualization/Realist/R3DContainersXml.h"

#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace {

bool IsReadableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

void LogMissing(const char* text) {
    VeloCore::AppManager::GetInstance().Log(1, text);
}

} // namespace

std::string ReadXmlFileText(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    if (!IsReadableFile(path)) {
        return std::string();
    }
    wxLogNull quiet;
    wxXmlDocument document;
    if (!document.Load(wxString::FromUTF8(path), wxS("UTF-8")) || document.GetRoot() == nullptr) {
        return std::string();
    }
    wxString text;
    wxStringOutputStream stream(&text, wxConvUTF8);
    if (!document.Save(stream, 1)) {
        return std::string();
    }
    return text.utf8_string();
}

std::string ResolveFolder(const std::string& path, const std::string& folderValue) {
    const std::string::size_type slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    const std::string::size_type last = folderValue.rfind('/');
    if (last != std::string::npos) {
        for (std::string::size_type start = 0; start < last;) {
            const std::string::size_type end = folderValue.find('/', start);
            if (end > start) {
                folder += "/" + folderValue.substr(start, end - start);
            }
            start = end + 1;
        }
    }
    return folder;
}

bool VeloRenderingParameters::Load() {
    // The merge of a leftover older catalogue comes with the catalogue's writing side.
    return IsReadableFile(m_ConfigFile) && m_Catalogue.Load(m_ConfigFile);
}

void VeloRenderingParameters::SetManufacturer(const std::string& manufacturer) {
    m_Manufacturer = manufacturer;
    const std::string alias = GetManufacturerAlias();
    if (!m_Catalogue.HasManufacturerAlias(alias)) {
        m_Catalogue.GetOrCreateManufacturerId(alias);
    }
}

std::string VeloRenderingParameters::GetManufacturerAlias() const {
    return m_Model.empty() ? m_Manufacturer : m_Manufacturer + " - " + m_Model;
}

bool VeloRenderingParameters::IsManufacturerKnown() const {
    return m_Catalogue.HasManufacturerAlias(GetManufacturerAlias());
}

std::string VeloRenderingParameters::GetManufacturersFolder() const {
    return ResolveFolder(m_ConfigFile, m_Catalogue.GetManufacturersFolder());
}

std::string VeloRenderingParameters::GetPalettesFolder() const {
    return ResolveFolder(m_ConfigFile, m_Catalogue.GetPalettesFolder());
}

std::string VeloRenderingParameters::GetDefaultColorSetData() const {
    std::string text = ReadXmlFileText(GetPalettesFolder(), m_Catalogue.GetDefaultColorSetFile());
    if (text.empty()) {
        LogMissing("VeloRenderingParameters::GetDefaultColorSetData unable to find default palette");
    }
    return text;
}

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
    if (!found) {
        text = GetDefaultColorSetData();
    }
    if (text.empty()) {
        LogMissing("VeloRenderingParameters::GetDefaultPalette unable to find manufacturer default palette");
    }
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
    if (text.empty()) {
        text = GetDefaultPalette();
    }
    return result;
}

std::string VeloRenderingParameters::GetDefaultColorSetKey() const {
    return m_Catalogue.GetDefaultColorSetKey(GetManufacturerAlias());
}

std::vector<std::string> VeloRenderingParameters::GetColorSetKeys() const {
    return m_Catalogue.GetColorSetKeys(GetManufacturerAlias());
}

bool VeloRenderingParameters::GetColorSetEntry(const std::string& key, ColorSetEntry& entry) const {
    std::string text;
    if (!GetColorSetData(key, text, entry.label, entry.isDefault, entry.favorite, entry.system)) {
        return false;
    }
    entry.key = key;
    R3D::Container::ColorSet colorSet;
    if (!R3D::Container::ColorSetFromXml(text, colorSet)) {
        return false;
    }
    entry.colorSet = colorSet;
    return true;
}

std::vector<ColorSetEntry> VeloRenderingParameters::GetColorSets(bool favouritesOnly) const {
    std::vector<ColorSetEntry> entries;
    for (const std::string& key : GetColorSetKeys()) {
        ColorSetEntry entry;
        if (GetColorSetEntry(key, entry) && (!favouritesOnly || entry.favorite)) {
            entries.push_back(entry);
        }
    }
    return entries;
}
