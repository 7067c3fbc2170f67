/*
 * Carries a colour set for the 3D rendering as a payload that can be rebuilt from a general
 * section reference, compared and dumped as text. The dynamic type of the source decides whether
 * its values are taken over or the defaults are set.
 */
#include "Core/Parameters/VeloParam3DAdjustment.h"

#include "Core/Config/NumberForms.h"
#include "Core/Vocabulary/ParameterKeys.h"

using namespace VeloKeys::Adjustment3D;

namespace {
const wxString SectionName = wxS("3DAdjustment");
}

VeloParam3DAdjustment::VeloParam3DAdjustment() : VeloParameter(SectionName) {}

// The colour set's name and id are not among the arguments: they start empty and have to be
// assigned afterwards.
VeloParam3DAdjustment::VeloParam3DAdjustment(const std::vector<AnatomicClassSetting>& classes, double opacity,
                                             double gradient, const wxString& label, const wxString& uid,
                                             double ambient, double diffuse, double specular,
                                             double superSpecular)
    : VeloParameter(SectionName), m_Label(label), m_Uid(uid), m_Classes(classes), m_Opacity(opacity),
      m_Gradient(gradient), m_Ambient(ambient), m_Diffuse(diffuse), m_Specular(specular),
      m_SuperSpecular(superSpecular) {}

VeloParam3DAdjustment::VeloParam3DAdjustment(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParam3DAdjustment*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

wxString VeloParam3DAdjustment::ToString() const {
    // The classes, the light values and the colour set's name and id are left out, so two unequal
    // adjustments can give the same text.
    return TextEntry(Label, m_Label) + TextEntry(Uid, m_Uid) + TextEntry(Opacity, FormatNumber(m_Opacity)) +
           TextEntry(Gradient, FormatNumber(m_Gradient));
}

void VeloParam3DAdjustment::SetDefaults() {
    m_Gradient = 0.0;
    m_Opacity = 1.0;
    m_Classes.clear();
    m_Label.clear();
    m_Uid.clear();
    m_ColorSetName.clear();
    m_ColorSetId.clear();
    // A light value of 0 stays distinct from one that is not set.
    m_Ambient = m_Diffuse = m_Specular = m_SuperSpecular = -1.0;
}

bool VeloParam3DAdjustment::operator==(const VeloParam3DAdjustment& other) const {
    // Equal objects can still differ in colour set name and id, so code that skips an assignment
    // on equality keeps the old ones.
    return IsNearlyEqual(m_Opacity, other.m_Opacity) && IsNearlyEqual(m_Gradient, other.m_Gradient) &&
           m_Classes == other.m_Classes && m_Label == other.m_Label && m_Uid == other.m_Uid &&
           m_Ambient == other.m_Ambient && m_Diffuse == other.m_Diffuse && m_Specular == other.m_Specular &&
           m_SuperSpecular == other.m_SuperSpecular;
}
