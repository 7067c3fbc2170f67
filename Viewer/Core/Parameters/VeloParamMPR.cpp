#include "Core/Parameters/VeloParamMPR.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

using namespace VeloKeys::MPR;

namespace {

int NumberOf(const wxString& text) {
    double number = 0.0;
    ToDoubleAnySeparator(text, number);
    return TruncateToInt(number);
}

} // namespace

VeloParamMPR::VeloParamMPR() : VeloParameter(wxS("MPR")) {
    SetDefaults();
}

void VeloParamMPR::SetDefaults() {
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
    const bool haveArch = paths.ReadString(AutoComputeArch.GetKey(), text, true);
    if (whole && haveArch)
        m_AutoComputeArch = text != "false";
    const bool haveThreshold = paths.ReadString(AutoClippingThreshold.GetKey(), text, true);
    whole = whole && haveArch && haveThreshold;
    if (whole)
        m_AutoClippingThreshold = NumberOf(text);
    return whole;
}
