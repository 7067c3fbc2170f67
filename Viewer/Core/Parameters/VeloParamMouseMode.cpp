#include "Core/Parameters/VeloParamMouseMode.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

using namespace VeloKeys::MouseMode;

namespace {

const wxString SectionName = wxS("MouseMode");

} // namespace

VeloParamMouseMode::VeloParamMouseMode() : VeloParameter(SectionName) {
    SetDefaults();
}

VeloParamMouseMode::VeloParamMouseMode(int left, int right, int wheel)
    : VeloParameter(SectionName), m_Left(left), m_Right(right), m_Wheel(wheel) {}

VeloParamMouseMode::VeloParamMouseMode(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamMouseMode*>(&other))
        *this = *same;
    else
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

bool VeloParamMouseMode::Store(const wxString& suffix) {
    VeloParamMouseMode stored;
    stored.Load(suffix);
    if (stored == *this)
        return false;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteString(Left.GetKey(), MouseActionToString(m_Left), true);
    written = paths.WriteString(Right.GetKey(), MouseActionToString(m_Right), true) && written;
    written = paths.WriteString(Wheel.GetKey(), MouseActionToString(m_Wheel), true) && written;
    return FinishSave(written);
}

bool VeloParamMouseMode::operator==(const VeloParamMouseMode& other) const {
    return m_Left == other.m_Left && m_Right == other.m_Right && m_Wheel == other.m_Wheel;
}
