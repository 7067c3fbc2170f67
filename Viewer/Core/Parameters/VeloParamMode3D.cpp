#include "Core/Parameters/VeloParamMode3D.h"

VeloParamMode3D::VeloParamMode3D() : VeloParameter(wxS("Mode3D")) {}

VeloParamMode3D::VeloParamMode3D(int mode, int secondMode, bool flag, bool secondFlag)
    : VeloParameter(wxS("Mode3D")), m_Mode(mode), m_SecondMode(secondMode), m_Flag(flag),
      m_SecondFlag(secondFlag) {}

VeloParamMode3D::VeloParamMode3D(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamMode3D*>(&other)) {
        *this = *same;
    }
}

bool VeloParamMode3D::operator==(const VeloParamMode3D& other) const {
    return m_Mode == other.m_Mode && m_Auxiliary == other.m_Auxiliary && m_SecondMode == other.m_SecondMode &&
           m_Flag == other.m_Flag && m_SecondFlag == other.m_SecondFlag;
}
