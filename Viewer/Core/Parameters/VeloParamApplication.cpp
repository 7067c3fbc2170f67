/*
 * Holds the application type and the start-up choices, drawn from two levels of the store.
 * SetDefaults itself reads the machine-wide entries, so constructing an object already touches the
 * store, and Load then lays the per-user entries on top. Save passes the process-wide store to
 * SaveTo, which can equally write to another one.
 */
#include "Core/Parameters/VeloParamApplication.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ParameterKeys.h"

using namespace VeloKeys::Application;

wxString BusinessModeToString(int type) {
    return ApplicationTypeToString(type);
}

wxString BusinessModeToLabel(int type) {
    return ApplicationTypeToLabel(type);
}

int StringToBusinessMode(const wxString& key) {
    return StringToApplicationType(key);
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
    // The path is built without the suffix given to Load, so the machine-wide values come from the
    // same section for every suffix.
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
    // Has to follow SetDefaults, which leaves the store's path on the machine-wide section.
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    if (paths.ReadString(EasyMode.GetKey(), text, true))
        m_EasyMode = SwitchFromText(text);
    if (paths.ReadString(StandAlone.GetKey(), text, true))
        m_StandAlone = SwitchFromText(text);
    if (paths.ReadString(DefaultTab.GetKey(), text, true))
        m_DefaultTab = text;
    // Applied after the read so that a stored review tab, keyword 4, is replaced by keyword 0, the
    // same tab as the default.
    if (m_DefaultTab == GetTabKeyword(4))
        m_DefaultTab = GetTabKeyword(0);
    return true;
}

bool VeloParamApplication::Save(const wxString& suffix) {
    return SaveTo(VeloConfigPaths::GetInstance(), suffix);
}

bool VeloParamApplication::SaveTo(VeloConfigPaths& store, const wxString& suffix) {
    // The comparison copy always comes from the process-wide store, even when the target is a
    // different one.
    VeloParamApplication stored;
    stored.Load(suffix);
    if (stored == *this)
        return false;
    store.SetPath(GetKeyPath(suffix), false);
    bool written = store.WriteString(EasyMode.GetKey(), SwitchToText(m_EasyMode), true);
    written = store.WriteString(StandAlone.GetKey(), SwitchToText(m_StandAlone), true) && written;
    written = store.WriteString(DefaultTab.GetKey(), m_DefaultTab, true) && written;
    return FinishSave(store, written);
}

wxString VeloParamApplication::ToString() const {
    const wxString end = wxS("\n");
    return TextEntry(EasyMode, FormatSwitch(m_EasyMode)) + end +
           TextEntry(BusinessMode, BusinessModeToString(m_BusinessMode)) + end +
           TextEntry(StandAlone, FormatSwitch(m_StandAlone)) + end + TextEntry(DefaultTab, m_DefaultTab) +
           end;
}

// Not symmetric: a section of type 0 equals one of type 2 on the right if the rest matches, but
// with the sides swapped the types are compared and differ. SaveTo puts the object being saved on
// the right.
bool VeloParamApplication::operator==(const VeloParamApplication& other) const {
    return m_EasyMode == other.m_EasyMode && m_StandAlone == other.m_StandAlone &&
           m_DefaultTab == other.m_DefaultTab &&
           (other.m_BusinessMode == 2 || m_BusinessMode == other.m_BusinessMode);
}
