/*
 * Carries an action together with the kind of object it applies to, and recovers both and the two
 * flags by runtime type. The values in SetDefaults repeat the member initialisers and must stay
 * equal to them.
 */
#include "Core/Parameters/VeloParamInteractionMode.h"

namespace {
const wxString SectionName = wxS("InteractionMode");
}

VeloParamInteractionMode::VeloParamInteractionMode() : VeloParameter(SectionName) {}

// Both parameters are int, so swapped arguments compile unnoticed: the object type comes first,
// although the action is the first member.
VeloParamInteractionMode::VeloParamInteractionMode(int objectType, int action)
    : VeloParameter(SectionName), m_Action(action), m_ObjectType(objectType) {}

VeloParamInteractionMode::VeloParamInteractionMode(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamInteractionMode*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

void VeloParamInteractionMode::SetDefaults() {
    m_Action = 4;
    m_ObjectType = 0;
    m_FromTool = false;
    m_Repeat = false;
}

bool VeloParamInteractionMode::operator==(const VeloParamInteractionMode& other) const {
    return m_Action == other.m_Action && m_ObjectType == other.m_ObjectType &&
           m_FromTool == other.m_FromTool && m_Repeat == other.m_Repeat;
}
