/*
 * Keeps the crop tool's visibility switch and passes it to and from the store and XML. The
 * ToolVisibility helpers do the reading and writing for the section and key given to them; this
 * class adds the defaults and the test for a change.
 */
#include "Core/Parameters/VeloParamShowCropTool.h"

#include "Core/Config/NumberForms.h"
#include "Core/Parameters/ToolVisibility.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/xml/xml.h>

using VeloKeys::ShowCropTool::Visibility;

VeloParamShowCropTool::VeloParamShowCropTool() : VeloParameter(wxS("VeloParamShowCropTool")) {}

VeloParamShowCropTool::VeloParamShowCropTool(bool visible)
    : VeloParameter(wxS("VeloParamShowCropTool")), m_Visible(visible) {}

VeloParamShowCropTool::VeloParamShowCropTool(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamShowCropTool*>(&other)) {
        m_Visible = same->m_Visible;
    }
}

bool VeloParamShowCropTool::Load(const wxString& suffix) {
    return ToolVisibility::Load(*this, Visibility, suffix, m_Visible);
}

bool VeloParamShowCropTool::Save(const wxString& suffix) {
    VeloParamShowCropTool stored;
    // Whether the key was found is ignored here: only the loaded switch decides if there is
    // something to write.
    stored.Load(suffix);
    if (stored == *this) {
        return false;
    }
    return FinishSave(ToolVisibility::Write(*this, Visibility, suffix, m_Visible));
}

wxString VeloParamShowCropTool::ToString() const {
    return TextEntry(Visibility, FormatSwitch(m_Visible)) + wxS("\n");
}

void VeloParamShowCropTool::SetDefaults() {
    m_Visible = true;
}

void VeloParamShowCropTool::ReadXml(const wxXmlNode* element) {
    SetDefaults();
    // The helper's answer replaces the default in every case, so a null or foreign element does
    // not simply keep it.
    m_Visible = ToolVisibility::ReadXml(*this, Visibility, element);
}

std::unique_ptr<wxXmlNode> VeloParamShowCropTool::WriteXml() const {
    return ToolVisibility::WriteXml(*this, Visibility, m_Visible);
}
