/*
 * Keeps the annotation presets in a list and moves them between that list and an XML file. Read,
 * CanSave and Write take their path from m_FileName, so SetFileName has to come first; it neither
 * loads nor clears anything itself. Read and AddAnnotation admit presets through the same validity
 * checks. Write records why it failed in m_WriteFailure, which it empties at the start of each
 * call.
 */
#include "Core/Presets/AnnotationPresetsManager.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Presets/PresetFileAccess.h"
#include "Core/Presets/PresetXml.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <cerrno>
#include <cstring>

namespace {

// The text's length in UTF-16 units.
std::size_t Utf16Length(const wxString& text) {
    // The count is the same whether the string yields whole code points or surrogates: U+1F600
    // adds 2 as one value above 0xFFFF, or 1 + 1 as a pair.
    std::size_t units = 0;
    for (const wxUniChar c : text)
        units += c.GetValue() > 0xFFFF ? 2 : 1;
    return units;
}

// Returns the complaint, or an empty text when the value passes. The maximum itself is allowed:
// with 30, a text of 30 units passes and one of 31 fails. `empty` is the untranslated message,
// looked up only when needed.
wxString Check(const wxString& value, unsigned maximum, const char* empty) {
    if (value.empty())
        return wxGetTranslation(empty);
    if (Utf16Length(value) > maximum)
        return wxString::Format(
            "%s (%u).", wxGetTranslation("The maximum number of characters has been reached"), maximum);
    return wxString();
}

// The file and the system's words for an error, else why the file or its folder refuses changes.
wxString Refusal(const std::string& path, int error) {
    // Error 0 means that no system error is known, so the path itself is examined. If that gives
    // no reason either, the message is the path alone, without a colon.
    const std::string reason = error != 0 ? std::strerror(error) : VeloConfigPaths::WhyUnwritable(path);
    return PresetXml::Wide(path + (reason.empty() ? std::string() : ": " + reason));
}

} // namespace

AnnotationPresetsManager& AnnotationPresetsManager::GetInstance() {
    static AnnotationPresetsManager manager;
    return manager;
}

void AnnotationPresetsManager::SetFileName(const wxString& path) {
    m_FileName = path;
}

wxString AnnotationPresetsManager::CheckName(const wxString& name) {
    return Check(name, GetMaxNameLength(), "Annotation name cannot be empty");
}

wxString AnnotationPresetsManager::CheckCaption(const wxString& caption) {
    return Check(caption, GetMaxCaptionLength(), "Annotation Caption cannot be empty");
}

bool AnnotationPresetsManager::IsNameValid(const wxString& name) {
    return CheckName(name).empty();
}

bool AnnotationPresetsManager::IsCaptionValid(const wxString& caption) {
    return CheckCaption(caption).empty();
}

bool AnnotationPresetsManager::AddAnnotation(const wxString& name, const wxString& caption) {
    if (!IsNameValid(name) || !IsCaptionValid(caption))
        return false;
    // Names are not compared with those already held, so the same name can be appended twice.
    m_Presets.push_back(AnnotationPreset{name, caption});
    return true;
}

bool AnnotationPresetsManager::CanSave() const {
    PresetFileAccess& files = PresetFileAccess::Current();
    const std::string path = PresetXml::Utf8(m_FileName);
    if (files.Exists(path))
        return files.IsWritable(path);
    return files.IsFolderWritable(PresetXml::Utf8(wxFileName(m_FileName).GetPath()));
}

void AnnotationPresetsManager::Read() {
    // Clearing comes before loading, so each early return below leaves an empty list and not the
    // presets of an earlier file.
    m_Presets.clear();
    wxXmlDocument document;
    if (!PresetXml::Load(PresetXml::Utf8(m_FileName), document))
        return;
    const wxXmlNode* root = document.GetRoot();
    if (root->GetName() != "AnnotationPresets" || root->GetAttribute("version", wxString()) != "1.0")
        return;
    // Comments and other nodes that are no element may come before the list.
    const wxXmlNode* list = root->GetChildren();
    while (list != nullptr && list->GetType() != wxXML_ELEMENT_NODE)
        list = list->GetNext();
    if (list == nullptr || list->GetName() != "Annotations")
        return;
    // An entry that is no valid preset is left out alone: stopping there would lose every later preset
    // at the next write.
    for (const wxXmlNode* child = list->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "Annotation")
            continue;
        AnnotationPreset preset{child->GetAttribute("name", wxString()),
                                child->GetAttribute("caption", wxString())};
        // The markers are decoded before the check, so the limit applies to the real text: 159
        // letters and one "{-cr-}" count as 160 and pass, though the stored form has 165
        // characters.
        preset.caption.Replace("{-cr-}", "\r");
        preset.caption.Replace("{-eof-}", "\n");
        if (IsNameValid(preset.name) && IsCaptionValid(preset.caption))
            m_Presets.push_back(preset);
    }
}

wxString AnnotationPresetsManager::WhyCannotSave() const {
    return Refusal(PresetXml::Utf8(m_FileName), 0);
}

bool AnnotationPresetsManager::Write() const {
    PresetFileAccess& files = PresetFileAccess::Current();
    const std::string path = PresetXml::Utf8(m_FileName);
    m_WriteFailure.clear();
    if (path.empty())
        return false;
    // The whole-file writer would replace a file that refuses writes.
    if (files.Exists(path) && !files.IsWritable(path)) {
        m_WriteFailure = Refusal(path, 0);
        return false;
    }
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "AnnotationPresets");
    // The document takes ownership of the root and, through it, of the nodes added below; they
    // must not be deleted here.
    document.SetRoot(root);
    root->AddAttribute("version", "1.0");
    wxXmlNode* list = PresetXml::AddElement(*root, "Annotations");
    for (const AnnotationPreset& preset : m_Presets) {
        // Works on a copy, so the list keeps its real line breaks. An XML parser turns a raw line
        // break in an attribute into a space, hence the markers, which Read reverses: "\r\n" is
        // stored as "{-cr-}{-eof-}".
        wxString caption = preset.caption;
        caption.Replace("\r", "{-cr-}");
        caption.Replace("\n", "{-eof-}");
        wxXmlNode* node = PresetXml::AddElement(*list, "Annotation");
        node->AddAttribute("name", preset.name);
        node->AddAttribute("caption", caption);
    }
    // Successful calls do not reset errno, so an older error could otherwise be reported as the
    // reason for this failure. If it is still 0 after a failed save, Refusal looks at the path
    // instead.
    errno = 0;
    if (PresetXml::Save(document, path))
        return true;
    m_WriteFailure = Refusal(path, errno);
    return false;
}
