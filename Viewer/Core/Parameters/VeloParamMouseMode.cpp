#include "Core/Parameters/VeloParamMouseMode.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

using namespace VeloKeys::MouseMode;

VeloParamMouseMode::VeloParamMouseMode() : VeloParameter(wxS("MouseMode")) {
    SetDefaults();
}

void VeloParamMouseMode::SetDefaults() {
    m_Left = 1;
    m_Right = 4096;
    m_Wheel = 16;
}

bool VeloParamMouseMode::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool whole = true;
    for (auto [key, value] : {std::make_pair(&Left, &m_Left), std::make_pair(&Right, &m_Right),
                              std::make_pair(&Wheel, &m_Wheel)}) {
        wxString text;
        whole = paths.ReadString(key->GetKey(), text, true) && whole;
        if (whole)
            *value = StringToMouseAction(text);
    }
    return whole;
}
