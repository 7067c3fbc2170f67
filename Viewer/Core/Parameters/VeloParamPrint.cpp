/*
 * Builds, converts, resets and compares the payload of a print request. The default constructor
 * relies on the initialisers in the class, while a reused object goes back to the same values
 * through SetDefaults.
 */
#include "Core/Parameters/VeloParamPrint.h"

#include "Core/Parameters/SameFileEntry.h"

namespace {
const wxString SectionName = wxS("Print");
}

VeloParamPrint::VeloParamPrint() : VeloParameter(SectionName) {}

VeloParamPrint::VeloParamPrint(bool direct) : VeloParameter(SectionName), m_Direct(direct) {}

VeloParamPrint::VeloParamPrint(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamPrint*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

void VeloParamPrint::SetDefaults() {
    // These values repeat the initialisers in the class; change both together, or a new section
    // and a reset one differ.
    m_Direct = false;
    m_Name.clear();
    m_Description.clear();
    m_Extract = false;
    m_ViewType = 0;
    m_Count = 0;
    m_File.Clear();
    m_Selection = false;
    m_Final = true;
}

bool VeloParamPrint::operator==(const VeloParamPrint& other) const {
    // The file comparison goes through IsSameFileEntry, since two paths can be spelled
    // differently.
    return m_Direct == other.m_Direct && m_Name == other.m_Name && m_Description == other.m_Description &&
           m_Extract == other.m_Extract && m_ViewType == other.m_ViewType && m_Count == other.m_Count &&
           IsSameFileEntry(m_File, other.m_File) && m_Selection == other.m_Selection &&
           m_Final == other.m_Final;
}
