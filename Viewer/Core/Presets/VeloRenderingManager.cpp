#include "Core/Presets/VeloRenderingManager.h"

#include <sys/stat.h>

#include <wx/log.h>
#include <wx/xml/xml.h>

namespace {

std::unique_ptr<VeloRenderingManager>& Instance() {
    static std::unique_ptr<VeloRenderingManager> instance;
    return instance;
}

const wxXmlNode* FirstChild(const wxXmlNode* parent, const wxString& name) {
    for (const wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

} // namespace

VeloRenderingManager& VeloRenderingManager::GetInstance() {
    std::unique_ptr<VeloRenderingManager>& instance = Instance();
    if (!instance)
        instance.reset(new VeloRenderingManager());
    return *instance;
}

void VeloRenderingManager::DestroyInstance() {
    Instance().reset();
}

bool VeloRenderingManager::HasInstance() {
    return Instance() != nullptr;
}

void VeloRenderingManager::SetConfigFile(const std::string& path) {
    m_ConfigFile = path;
}

bool VeloRenderingManager::Load() {
    struct stat status {};
    if (::stat(m_ConfigFile.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    wxLogNull quiet;
    wxXmlDocument document;
    if (!document.Load(wxString::FromUTF8(m_ConfigFile), "UTF-8") || document.GetRoot() == nullptr)
        return false;
    const wxXmlNode* root = document.GetRoot();
    if (root->GetName() != "RenderingParameters" || root->GetAttribute("version") != "3.0")
        return false;
    for (const char* section : {"ManufacturerAkas", "ColorSets", "Manufacturers", "Associations"})
        if (FirstChild(root, section) == nullptr)
            return false;
    return true;
}
