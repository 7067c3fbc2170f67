/*
 * Reads and writes a single on/off switch for a section that passes itself in with its keyword.
 * The stored form goes through the shared VeloConfigPaths instance, the XML form through an
 * attribute of an element named after the section. The functions keep no state of their own.
 */
#include "Core/Parameters/ToolVisibility.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/VeloKeyword.h"

#include <wx/xml/xml.h>

namespace ToolVisibility {

bool Load(const VeloParameter& section, const VeloKeyword& key, const wxString& suffix, bool& visible) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    // The selected path belongs to the shared instance, so it must be set before the key is read
    // or written; otherwise the key would be taken relative to whichever group was selected last.
    paths.SetPath(section.GetKeyPath(suffix), false);
    wxString text;
    if (!paths.ReadString(key.GetKey(), text, true)) {
        visible = true;
        return false;
    }
    visible = SwitchFromText(text);
    return true;
}

bool Write(const VeloParameter& section, const VeloKeyword& key, const wxString& suffix, bool visible) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(section.GetKeyPath(suffix), false);
    return paths.WriteString(key.GetKey(), SwitchToText(visible), true);
}

bool ReadXml(const VeloParameter& section, const VeloKeyword& key, const wxXmlNode* element) {
    if (element == nullptr || element->GetName() != section.GetName()) {
        return true;
    }
    double number = 0.0;
    VeloParameter::GetXmlValue(element, key.GetKey(), number, true);
    // Only exactly 1 counts, so an attribute of 0.5 or 2 reads as hidden.
    return number == 1.0;
}

std::unique_ptr<wxXmlNode> WriteXml(const VeloParameter& section, const VeloKeyword& key, bool visible) {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, section.GetName());
    VeloParameter::AddXmlValue(element.get(), key.GetKey(), visible ? 1.0 : 0.0, true);
    return element;
}

} // namespace ToolVisibility
