#include "Core/Parameters/VeloParamMPR.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/PairText.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/MedicalObjects/MakerEquipmentTables.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include "Visualization/Preferences/CVisuPreferences.h"

using namespace VeloKeys::MPR;

namespace {

int NumberOf(const wxString& text) {
    double number = 0.0;
    ToDoubleAnySeparator(text, number);
    return TruncateToInt(number);
}

wxString FlagText(bool value) {
    return value ? wxS("true") : wxS("false");
}

} // namespace

VeloParamMPR::VeloParamMPR() : VeloParameter(wxS("MPR")) {
    SetDefaults();
}

VeloParamMPR::VeloParamMPR(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamMPR*>(&other))
        *this = *same;
    else
        SetDefaults();
}

void VeloParamMPR::SetDefaults() {
    m_ReformatActivation = {{0, false}, {1, false}, {2, true},  {3, false},
                            {4, false}, {5, false}, {6, false}, {7, true}};
    m_Spacing = 1000;
    m_AutoComputeArch = true;
    m_AutoClippingThreshold = 30;
}

bool VeloParamMPR::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    bool whole = paths.ReadString(MPRSpacing.GetKey(), text, true);
    if (whole)
        m_Spacing = NumberOf(text);
    whole = paths.ReadString(ReformatActivation.GetKey(), text, true) && whole;
    if (whole)
        for (const auto& [equipment, flag] : SplitPairText(text))
            m_ReformatActivation[EquipmentCodeFromText(equipment)] = flag == wxS("true");
    const bool haveArch = paths.ReadString(AutoComputeArch.GetKey(), text, true);
    if (whole && haveArch)
        m_AutoComputeArch = text != wxS("false");
    const bool haveThreshold = paths.ReadString(AutoClippingThreshold.GetKey(), text, true);
    whole = whole && haveArch && haveThreshold;
    if (whole)
        m_AutoClippingThreshold = NumberOf(text);
    return whole;
}

bool VeloParamMPR::Save(const wxString& suffix) {
    VeloParamMPR stored;
    stored.Load(suffix);
    if (stored == *this)
        return false;
    TextPairs activation;
    for (const auto& [equipment, active] : m_ReformatActivation)
        activation.emplace_back(EquipmentKey(equipment), FlagText(active));
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteString(MPRSpacing.GetKey(), FormatInteger(m_Spacing), true);
    written = paths.WriteString(ReformatActivation.GetKey(), JoinPairText(activation), true) && written;
    written = paths.WriteString(AutoComputeArch.GetKey(), FlagText(m_AutoComputeArch), true) && written;
    written =
        paths.WriteString(AutoClippingThreshold.GetKey(), FormatInteger(m_AutoClippingThreshold), true) &&
        written;
    if (written)
        ApplyClippingThreshold();
    return FinishSave(written);
}

wxString VeloParamMPR::ToString() const {
    const wxString end = wxS("\n");
    return TextEntry(MPRSpacing, FormatInteger(m_Spacing)) + end +
           TextEntry(AutoClippingThreshold, FormatInteger(m_AutoClippingThreshold)) + end;
}

void VeloParamMPR::ApplyClippingThreshold() const {
    CVisuPreferences::Instance().SetAutoClippingThreshold(static_cast<double>(m_AutoClippingThreshold));
}

bool VeloParamMPR::operator==(const VeloParamMPR& other) const {
    return m_Spacing == other.m_Spacing && m_ReformatActivation == other.m_ReformatActivation &&
           m_AutoComputeArch == other.m_AutoComputeArch &&
           m_AutoClippingThreshold == other.m_AutoClippingThreshold;
}
