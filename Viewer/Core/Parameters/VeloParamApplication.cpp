#include "Core/Parameters/VeloParamApplication.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ParameterKeys.h"

using namespace VeloKeys::Application;

namespace {

const char* const BusinessModes[] = {"Dental", "ENT", "Imaging Center"};

} // namespace

wxString BusinessModeToString(int type) {
    return type >= 0 && type <= 2 ? wxString(BusinessModes[type]) : wxString("UnDef");
}

int StringToBusinessMode(const wxString& key) {
    for (int type = 0; type <= 2; ++type)
        if (key == BusinessModes[type])
            return type;
    return 3;
}

VeloParamApplication::VeloParamApplication() : VeloParameter(wxS("Application")) {
    SetDefaults();
}

void VeloParamApplication::SetDefaults() {
    m_BusinessMode = 0;
    m_EasyMode = true;
    m_StandAlone = false;
    m_DefaultTab = GetTabKeyword(0);
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(wxString()), false);
    wxString text;
    if (paths.ReadString(BusinessMode.GetKey(), text, false))
        m_BusinessMode = StringToBusinessMode(text);
    if (paths.ReadString(EasyMode.GetKey(), text, false))
        m_EasyMode = SwitchFromText(text);
}

bool VeloParamApplication::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    if (paths.ReadString(EasyMode.GetKey(), text, true))
        m_EasyMode = SwitchFromText(text);
    if (paths.ReadString(StandAlone.GetKey(), text, true))
        m_StandAlone = SwitchFromText(text);
    if (paths.ReadString(DefaultTab.GetKey(), text, true))
        m_DefaultTab = text;
    if (m_DefaultTab == GetTabKeyword(4))
        m_DefaultTab = GetTabKeyword(0);
    return true;
}
