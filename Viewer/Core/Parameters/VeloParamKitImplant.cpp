#include "Core/Parameters/VeloParamKitImplant.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

VeloParamKitImplant::VeloParamKitImplant() : VeloParameter(wxS("Kit Implant")) {
    SetDefaults();
}

void VeloParamKitImplant::SetDefaults() {
    m_Visibility = 27;
}

bool VeloParamKitImplant::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    double number = 0.0;
    if (paths.ReadDouble(VeloKeys::KitImplant::KitImplantVisibility.GetKey(), number, true))
        m_Visibility = TruncateToInt(number);
    return true;
}
