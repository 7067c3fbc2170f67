/*
 * Clears a setting to its unset state, checks its hue, saturation and value against their ranges,
 * and compares two settings field by field, the toolkit colour by its components and the numbers
 * through VeloParameter::IsNearlyEqual.
 */
#include "Core/Parameters/AnatomicClassSetting.h"

#include "Core/Config/VeloParameter.h"

AnatomicClassSetting::AnatomicClassSetting() {
    Reset();
}

void AnatomicClassSetting::Reset() {
    m_Name.clear();
    m_Colour = wxColour();
    m_Hue = m_Saturation = m_Value = -1.0;
    m_Opacity = m_LowerLimit = m_UpperLimit = -1.0;
}

bool AnatomicClassSetting::IsHsvValid() const {
    return m_Hue >= 0.0 && m_Hue <= 360.0 && m_Saturation >= 0.0 && m_Saturation <= 100.0 && m_Value >= 0.0 &&
           m_Value <= 100.0;
}

bool AnatomicClassSetting::operator==(const AnatomicClassSetting& other) const {
    // Unset colours compare equal; a set one only to a colour of the same components.
    const bool sameColour =
        m_Colour.IsOk() == other.m_Colour.IsOk() &&
        (!m_Colour.IsOk() ||
         (m_Colour.Red() == other.m_Colour.Red() && m_Colour.Green() == other.m_Colour.Green() &&
          m_Colour.Blue() == other.m_Colour.Blue() && m_Colour.Alpha() == other.m_Colour.Alpha()));
    if (m_Name != other.m_Name || !sameColour) {
        return false;
    }
    // One unset number, such as a hue of -1, makes the triple invalid on that side and skips this
    // test, so hue, saturation and value cannot then make the settings differ.
    if (IsHsvValid() && other.IsHsvValid() &&
        !(VeloParameter::IsNearlyEqual(m_Hue, other.m_Hue) &&
          VeloParameter::IsNearlyEqual(m_Saturation, other.m_Saturation) &&
          VeloParameter::IsNearlyEqual(m_Value, other.m_Value))) {
        return false;
    }
    // Unset numbers do count here: an opacity of -1 against 0.5 is unequal.
    return VeloParameter::IsNearlyEqual(m_Opacity, other.m_Opacity) &&
           VeloParameter::IsNearlyEqual(m_LowerLimit, other.m_LowerLimit) &&
           VeloParameter::IsNearlyEqual(m_UpperLimit, other.m_UpperLimit);
}
