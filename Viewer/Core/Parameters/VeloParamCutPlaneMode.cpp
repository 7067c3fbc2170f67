/*
 * Converts the cut-plane mode between its number in memory and its key text, for both the
 * configuration store and XML. Both readers pass through StringToCutPlaneMode and both writers
 * through CutPlaneModeToString, so the two forms share one vocabulary.
 */
#include "Core/Parameters/VeloParamCutPlaneMode.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/xml/xml.h>

using VeloKeys::CutPlaneMode::Type;

namespace {
const wxString SectionName = wxS("CutPlaneMode");
}

VeloParamCutPlaneMode::VeloParamCutPlaneMode() : VeloParameter(SectionName) {}

VeloParamCutPlaneMode::VeloParamCutPlaneMode(int mode) : VeloParameter(SectionName), m_Mode(mode) {}

VeloParamCutPlaneMode::VeloParamCutPlaneMode(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamCutPlaneMode*>(&other)) {
        m_Mode = same->m_Mode;
    }
}

bool VeloParamCutPlaneMode::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    const bool found = paths.ReadString(Type.GetKey(), text, true);
    // Runs whether or not the entry was found, so a mode held earlier never survives a load.
    m_Mode = StringToCutPlaneMode(text);
    return found;
}

bool VeloParamCutPlaneMode::Save(const wxString& suffix) {
    VeloParamCutPlaneMode stored;
    // A missing entry loads as 3, so saving an undefined mode over an empty section writes
    // nothing.
    stored.Load(suffix);
    if (stored == *this) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    return FinishSave(paths.WriteString(Type.GetKey(), CutPlaneModeToString(m_Mode), true));
}

wxString VeloParamCutPlaneMode::ToString() const {
    // Shows the number, not the key: mode 1 appears as 1 here but is stored as "Wire".
    return TextEntry(Type, FormatInteger(m_Mode)) + wxS("\n");
}

void VeloParamCutPlaneMode::SetDefaults() {
    m_Mode = 3;
}

void VeloParamCutPlaneMode::ReadXml(const wxXmlNode* element) {
    // Comes before the check, so a null or differently named element leaves mode 3.
    SetDefaults();
    if (element == nullptr || element->GetName() != SectionName) {
        return;
    }
    wxString text;
    GetXmlValue(element, Type.GetKey(), text, false);
    m_Mode = StringToCutPlaneMode(text);
}

// The caller owns the returned element; AddXmlValue only receives a plain pointer to it.
std::unique_ptr<wxXmlNode> VeloParamCutPlaneMode::WriteXml() const {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, SectionName);
    AddXmlValue(element.get(), Type.GetKey(), CutPlaneModeToString(m_Mode), false);
    return element;
}
