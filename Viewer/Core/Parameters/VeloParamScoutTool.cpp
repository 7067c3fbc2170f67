/*
 * Carries an action and a tool reference, and compares both.
 */
#include "Core/Parameters/VeloParamScoutTool.h"

namespace {
const wxString SectionName = wxS("ScoutTool");
}

VeloParamScoutTool::VeloParamScoutTool() : VeloParameter(SectionName) {}

VeloParamScoutTool::VeloParamScoutTool(int action, int reference)
    : VeloParameter(SectionName), m_Action(action), m_Reference(reference) {}

VeloParamScoutTool::VeloParamScoutTool(const VeloParameter& other) : VeloParameter(other) {
    // Any other kind of section leaves both numbers at the 0 of their initialisers, a value
    // outside the actions 1 to 3.
    if (const auto* same = dynamic_cast<const VeloParamScoutTool*>(&other)) {
        m_Action = same->m_Action;
        m_Reference = same->m_Reference;
    }
}

bool VeloParamScoutTool::operator==(const VeloParamScoutTool& other) const {
    return m_Action == other.m_Action && m_Reference == other.m_Reference;
}
