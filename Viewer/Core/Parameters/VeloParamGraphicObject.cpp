/*
 * Packs the state of one graphic object into a section that can be passed around as its base type
 * and unpacked again by runtime type. Construction relies on the default member initialisers in
 * the class, and SetDefaults repeats those values for an object that is reused, so the two lists
 * have to change together. The text form is for reading only, as no code here parses it back.
 */
#include "Core/Parameters/VeloParamGraphicObject.h"

#include "Core/Config/NumberForms.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

namespace Keys = VeloKeys::GraphicObject;

namespace {

const wxString SectionName = wxS("GraphicObject");

wxString Line(const VeloKeyword& keyword, const wxString& value) {
    return keyword.GetLabel() + wxS(" : ") + value + wxS("\n");
}

// The 8-bit colour channels widen to int on the way in, so 255 is written as a number and not as a
// character.
wxString Number(int value) {
    return FormatInteger(value);
}

} // namespace

VeloParamGraphicObject::VeloParamGraphicObject() : VeloParameter(SectionName) {}

VeloParamGraphicObject::VeloParamGraphicObject(int id, int type)
    : VeloParameter(SectionName), m_Id(id), m_Type(type) {}

VeloParamGraphicObject::VeloParamGraphicObject(const VeloParameter& other) : VeloParameter(other) {
    // No else branch is needed: for another section type the member initialisers have already
    // supplied the defaults.
    if (const auto* same = dynamic_cast<const VeloParamGraphicObject*>(&other)) {
        *this = *same;
    }
}

wxString VeloParamGraphicObject::ToString() const {
    return Line(Keys::Id, Number(m_Id)) + Line(Keys::Type, Number(m_Type)) +
           Line(Keys::OwnerType, ViewTypeToString(m_OwnerType)) +
           Line(Keys::LayoutType, ViewModeToString(m_LayoutType)) +
           Line(Keys::Visibility, m_Visible ? wxS("True") : wxS("False")) + Line(Keys::ColorR, Number(m_Red)) +
           Line(Keys::ColorG, Number(m_Green)) + Line(Keys::ColorB, Number(m_Blue)) +
           Line(Keys::ColorA, Number(m_Alpha)) + Line(Keys::Offset, Number(m_Offset)) +
           Line(Keys::Radius, FormatNumber(m_Radius)) + Line(Keys::Label, m_Label) + Line(Keys::Caption, m_Caption);
}

void VeloParamGraphicObject::SetDefaults() {
    m_Id = -1;
    m_Type = 0;
    m_OwnerType = 0;
    m_LayoutType = 0;
    m_Visible = true;
    m_Exclusive = false;
    m_Red = 0;
    m_Green = 0;
    m_Blue = 0;
    m_Alpha = 255;
    m_Offset = 0;
    m_Radius = 0.0;
    m_Label.clear();
    m_Caption.clear();
    m_Implant.SetDefaults();
}

// The radius is compared exactly, without tolerance. The implant record compares by identifier
// alone, so two objects whose implants share an identifier but differ in colour or position still
// count as equal here.
bool VeloParamGraphicObject::operator==(const VeloParamGraphicObject& other) const {
    return m_Id == other.m_Id && m_Type == other.m_Type && m_OwnerType == other.m_OwnerType &&
           m_LayoutType == other.m_LayoutType && m_Visible == other.m_Visible && m_Exclusive == other.m_Exclusive &&
           m_Red == other.m_Red && m_Green == other.m_Green && m_Blue == other.m_Blue && m_Alpha == other.m_Alpha &&
           m_Offset == other.m_Offset && m_Radius == other.m_Radius && m_Label == other.m_Label &&
           m_Caption == other.m_Caption && m_Implant == other.m_Implant;
}
