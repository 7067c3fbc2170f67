/*
 * Reads XML from a file or a string into a wxXmlDocument and prints one back as UTF-8. File input
 * is checked by the current PresetFileAccess and output is written through it, so an installed
 * access governs both. Save() prints the whole document into memory first, so a document that
 * fails to print never touches the target file.
 */
#include "Core/Presets/PresetXml.h"

#include "Core/Presets/PresetFileAccess.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace PresetXml {

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

wxString Wide(const std::string& text) {
    // The size is passed so that a zero byte inside the text does not cut it short.
    return wxString::FromUTF8(text.c_str(), text.size());
}

const wxXmlNode* Section(const wxXmlNode& node, const char* name) {
    for (const wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

std::string NamedValue(const wxXmlNode& root, const char* section, const char* name) {
    const wxXmlNode* holder = Section(root, section);
    if (holder == nullptr)
        return std::string();
    for (const wxXmlNode* child = holder->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetAttribute("name", wxString()) == name)
            return Utf8(child->GetAttribute("value", wxString()));
    return std::string();
}

wxXmlNode* AddElement(wxXmlNode& parent, const char* name) {
    // The parent owns the node once it is added, so the caller must not delete the answer.
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent.AddChild(node);
    return node;
}

bool Load(const std::string& path, wxXmlDocument& document) {
    if (!PresetFileAccess::Current().IsReadableFile(path))
        return false;
    // Silences the toolkit's logging until the function returns; failure is told by the result
    // alone.
    wxLogNull quiet;
    return document.Load(Wide(path), "UTF-8", wxXMLDOC_NONE) && document.GetRoot() != nullptr;
}

bool Parse(const std::string& text, wxXmlDocument& document) {
    if (text.empty())
        return false;
    wxLogNull quiet;
    wxMemoryInputStream stream(text.data(), text.size());
    return document.Load(stream, "UTF-8", wxXMLDOC_NONE) && document.GetRoot() != nullptr;
}

bool Print(const wxXmlDocument& document, std::string& text) {
    // A document read in another encoding is written back in UTF-8, as its declaration then says.
    wxXmlDocument utf8(document);
    // Set on a copy, because the caller's document is const and must keep its own encoding.
    utf8.SetFileEncoding("UTF-8");
    wxMemoryOutputStream stream;
    if (!utf8.Save(stream, 1))
        return false;
    // CopyTo() fills an existing buffer, so the string gets its full length first.
    text.assign(stream.GetLength(), '\0');
    stream.CopyTo(text.data(), text.size());
    return true;
}

bool Save(const wxXmlDocument& document, const std::string& path) {
    std::string text;
    return Print(document, text) && PresetFileAccess::Current().WriteWhole(path, text);
}

} // namespace PresetXml
