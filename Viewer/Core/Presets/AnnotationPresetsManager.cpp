#include "Core/Presets/AnnotationPresetsManager.h"

#include <sys/stat.h>

#include <wx/log.h>
#include <wx/xml/xml.h>

AnnotationPresetsManager& AnnotationPresetsManager::GetInstance() {
    static AnnotationPresetsManager manager;
    return manager;
}

void AnnotationPresetsManager::SetFileName(const wxString& path) {
    m_FileName = path;
}

bool AnnotationPresetsManager::IsNameValid(const wxString& name) {
    return !name.empty() && name.length() <= 30;
}

bool AnnotationPresetsManager::IsCaptionValid(const wxString& caption) {
    return !caption.empty() && caption.length() <= 160;
}

void AnnotationPresetsManager::Read() {
    m_Presets.clear();
    struct stat status {};
    if (::stat(m_FileName.utf8_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    wxLogNull quiet;
    wxXmlDocument document;
    if (!document.Load(m_FileName, "UTF-8", wxXMLDOC_NONE) || document.GetRoot() == nullptr)
        return;
    const wxXmlNode* root = document.GetRoot();
    if (root->GetName() != "AnnotationPresets" || root->GetAttribute("version", wxString()) != "1.0")
        return;
    const wxXmlNode* list = root->GetChildren();
    while (list != nullptr && list->GetType() != wxXML_ELEMENT_NODE)
        list = list->GetNext();
    if (list == nullptr || list->GetName() != "Annotations")
        return;
    for (const wxXmlNode* child = list->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "Annotation")
            break;
        AnnotationPreset preset{child->GetAttribute("name", wxString()),
                                child->GetAttribute("caption", wxString())};
        preset.caption.Replace("{-cr-}", "\r");
        preset.caption.Replace("{-eof-}", "\n");
        if (!IsNameValid(preset.name) || !IsCaptionValid(preset.caption))
            break;
        m_Presets.push_back(preset);
    }
}
