/*
 * Keeps one mode number in memory and one text key in the store, converting between them on the
 * way in and out. Save first loads what the store holds under the same suffix and compares, so an
 * unchanged mode costs no write.
 */
#include "Core/Parameters/VeloParamWorkingMode.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/ParameterKeys.h"

using VeloKeys::WorkingMode::Specialty;

namespace {
const wxString SectionName = wxS("Speciality");
}

VeloParamWorkingMode::VeloParamWorkingMode() : VeloParameter(SectionName) {}

VeloParamWorkingMode::VeloParamWorkingMode(int mode) : VeloParameter(SectionName), m_Mode(mode) {}

VeloParamWorkingMode::VeloParamWorkingMode(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamWorkingMode*>(&other)) {
        m_Mode = same->m_Mode;
    }
}

bool VeloParamWorkingMode::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    if (!paths.ReadString(Specialty.GetKey(), text, true)) {
        SetDefaults();
        return false;
    }
    m_Mode = StringToWorkingMode(text);
    return true;
}

bool VeloParamWorkingMode::Save(const wxString& suffix) {
    VeloParamWorkingMode stored;
    // With nothing stored, Load leaves mode 0 here, so saving mode 0 into an empty store answers
    // false and writes nothing, while mode 1 goes on to the write.
    stored.Load(suffix);
    if (stored == *this) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    return FinishSave(paths.WriteString(Specialty.GetKey(), WorkingModeToString(m_Mode), true));
}

wxString VeloParamWorkingMode::ToString() const {
    return Specialty.GetKey() + wxS(" : ") + WorkingModeToString(m_Mode);
}

void VeloParamWorkingMode::SetDefaults() {
    m_Mode = 0;
}
