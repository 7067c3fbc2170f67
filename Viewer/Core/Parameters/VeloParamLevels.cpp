#include "Core/Parameters/VeloParamLevels.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/xml/xml.h>

using namespace VeloKeys::Levels;

namespace {

const wxString SectionName = wxS("Levels");

void ReadLevel(const wxXmlNode* element, const VeloKeyword& key, double& level) {
    double number = 0.0;
    if (VeloParameter::GetXmlValue(element, key.GetKey(), number, true)) {
        level = number;
    }
}

} // namespace

VeloParamLevels::VeloParamLevels() : VeloParameter(SectionName) {}

VeloParamLevels::VeloParamLevels(double levelMin, double levelMax)
    : VeloParameter(SectionName), m_LevelMin(levelMin), m_LevelMax(levelMax) {}

VeloParamLevels::VeloParamLevels(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamLevels*>(&other)) {
        m_LevelMin = same->m_LevelMin;
        m_LevelMax = same->m_LevelMax;
    }
}

bool VeloParamLevels::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    const bool haveMax = paths.ReadDouble(LevelMax.GetKey(), m_LevelMax, true);
    const bool haveMin = paths.ReadDouble(LevelMin.GetKey(), m_LevelMin, true);
    if (!haveMax || !haveMin) {
        SetDefaults();
        return false;
    }
    return true;
}

bool VeloParamLevels::Save(const wxString& suffix) {
    VeloParamLevels stored;
    stored.Load(suffix);
    if (stored == *this) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteDouble(LevelMax.GetKey(), m_LevelMax, true);
    written = paths.WriteDouble(LevelMin.GetKey(), m_LevelMin, true) && written;
    return FinishSave(written);
}

wxString VeloParamLevels::ToString() const {
    return TextEntry(LevelMax, FormatNumber(m_LevelMax)) + wxS("\n") +
           TextEntry(LevelMin, FormatNumber(m_LevelMin)) + wxS("\n");
}

void VeloParamLevels::SetDefaults() {
    m_LevelMin = 1.0;
    m_LevelMax = 0.0;
}

void VeloParamLevels::ReadXml(const wxXmlNode* element) {
    SetDefaults();
    if (element == nullptr || element->GetName() != SectionName) {
        return;
    }
    ReadLevel(element, LevelMin, m_LevelMin);
    ReadLevel(element, LevelMax, m_LevelMax);
}

std::unique_ptr<wxXmlNode> VeloParamLevels::WriteXml() const {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, SectionName);
    AddXmlValue(element.get(), LevelMin.GetKey(), m_LevelMin, true);
    AddXmlValue(element.get(), LevelMax.GetKey(), m_LevelMax, true);
    return element;
}

bool VeloParamLevels::operator==(const VeloParamLevels& other) const {
    return m_LevelMin == other.m_LevelMin && m_LevelMax == other.m_LevelMax;
}
