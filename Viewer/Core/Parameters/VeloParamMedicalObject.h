#pragma once

#include "Core/Config/VeloParameter.h"

// The identity of the displayed medical object (notification 1; parameter-set code 11).
class VeloParamMedicalObject : public VeloParameter {
public:
    VeloParamMedicalObject();
    explicit VeloParamMedicalObject(const wxString& name);
    // The section name of the other; its name when it is a medical-object section, else empty.
    explicit VeloParamMedicalObject(const VeloParameter& other);

    wxString ToString() const override;

    // Same length and characters, case counting.
    bool operator==(const VeloParamMedicalObject& other) const { return m_ObjectName == other.m_ObjectName; }
    bool operator!=(const VeloParamMedicalObject& other) const { return !(*this == other); }

    // The object's identifier, shown as its factory id.
    wxString m_ObjectName;
};
