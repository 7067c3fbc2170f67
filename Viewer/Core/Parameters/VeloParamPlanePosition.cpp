/*
 * Carries a view type and its plane position as a payload, with text form, reset and comparison. A
 * caller holding only a base reference recovers the values through the converting constructor.
 */
#include "Core/Parameters/VeloParamPlanePosition.h"

#include "Core/Config/NumberForms.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

using namespace VeloKeys::PlanePosition;

namespace {
const wxString SectionName = wxS("PlanePose");
}

VeloParamPlanePosition::VeloParamPlanePosition() : VeloParameter(SectionName) {}

VeloParamPlanePosition::VeloParamPlanePosition(int viewType, double position)
    : VeloParameter(SectionName), m_ViewType(viewType), m_Position(position) {}

VeloParamPlanePosition::VeloParamPlanePosition(const VeloParameter& other) : VeloParameter(other) {
    // The cast tests the real type of the object, not its section name. The assignment then brings
    // over both values.
    if (const auto* same = dynamic_cast<const VeloParamPlanePosition*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

wxString VeloParamPlanePosition::ToString() const {
    return TextEntry(ViewType, ViewTypeToString(m_ViewType)) + TextEntry(PlanePose, FormatNumber(m_Position));
}

void VeloParamPlanePosition::SetDefaults() {
    m_ViewType = 0;
    m_Position = 0.0;
}

bool VeloParamPlanePosition::operator==(const VeloParamPlanePosition& other) const {
    // No tolerance: 0.1 + 0.2 and 0.3 count as different positions.
    return m_ViewType == other.m_ViewType && m_Position == other.m_Position;
}
