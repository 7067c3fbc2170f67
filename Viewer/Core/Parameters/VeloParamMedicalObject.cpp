#include "Core/Parameters/VeloParamMedicalObject.h"

#include "Core/Vocabulary/ParameterKeys.h"

VeloParamMedicalObject::VeloParamMedicalObject() : VeloParameter(wxS("MedicalObject")) {}

VeloParamMedicalObject::VeloParamMedicalObject(const wxString& name)
    : VeloParameter(wxS("MedicalObject")), m_ObjectName(name) {}

VeloParamMedicalObject::VeloParamMedicalObject(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamMedicalObject*>(&other)) {
        *this = *same;
    }
}

wxString VeloParamMedicalObject::ToString() const {
    return TextEntry(VeloKeys::MedicalObject::FactoryId, m_ObjectName) + wxS("\n");
}
