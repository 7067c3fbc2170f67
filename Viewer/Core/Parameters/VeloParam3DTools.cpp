/*
 * Keeps one visibility switch and leaves its storage and XML work to the ToolVisibility functions,
 * passing itself along to supply the section name and path. Saving loads the stored switch into a
 * second object first and writes only when the two differ.
 */
#include "Core/Parameters/VeloParam3DTools.h"

#include "Core/Config/NumberForms.h"
#include "Core/Parameters/ToolVisibility.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/xml/xml.h>

using VeloKeys::Tools3D::Visibility;

VeloParam3DTools::VeloParam3DTools() : VeloParameter(wxS("VeloParam3DTools")) {}

VeloParam3DTools::VeloParam3DTools(bool visible)
    : VeloParameter(wxS("VeloParam3DTools")), m_Visible(visible) {}

VeloParam3DTools::VeloParam3DTools(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParam3DTools*>(&other)) {
        m_Visible = same->m_Visible;
    }
}

bool VeloParam3DTools::Load(const wxString& suffix) {
    // The member is passed by reference and is overwritten even when the answer is false: a
    // missing key makes it visible.
    return ToolVisibility::Load(*this, Visibility, suffix, m_Visible);
}

bool VeloParam3DTools::Save(const wxString& suffix) {
    VeloParam3DTools stored;
    stored.Load(suffix);
    // With no stored key the loaded object is visible, so the comparison is then made against
    // true.
    if (stored == *this) {
        return false;
    }
    return FinishSave(ToolVisibility::Write(*this, Visibility, suffix, m_Visible));
}

wxString VeloParam3DTools::ToString() const {
    return TextEntry(Visibility, FormatSwitch(m_Visible)) + wxS("\n");
}

void VeloParam3DTools::SetDefaults() {
    m_Visible = true;
}

void VeloParam3DTools::ReadXml(const wxXmlNode* element) {
    SetDefaults();
    // A null element or one with another name gives visible; an attribute of 0 in the right
    // element gives hidden.
    m_Visible = ToolVisibility::ReadXml(*this, Visibility, element);
}

std::unique_ptr<wxXmlNode> VeloParam3DTools::WriteXml() const {
    return ToolVisibility::WriteXml(*this, Visibility, m_Visible);
}
