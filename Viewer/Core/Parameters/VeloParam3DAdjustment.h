#pragma once

#include "Core/Config/VeloParameter.h"
#include "Core/Parameters/AnatomicClassSetting.h"

#include <vector>

// The colour set applied to the 3D rendering ("3DAdjustment"): its label and UID, its anatomic
// classes, opacity, gradient and four light values (-1: not set). A notification payload only
// (parameter-set code 1; notifications 58 and 68): neither stored nor written to XML.
class VeloParam3DAdjustment : public VeloParameter {
public:
    VeloParam3DAdjustment();
    VeloParam3DAdjustment(const std::vector<AnatomicClassSetting>& classes, double opacity, double gradient,
                          const wxString& label, const wxString& uid, double ambient, double diffuse,
                          double specular, double superSpecular);
    // The section name of the other; its values when it is a 3D adjustment, else the defaults.
    explicit VeloParam3DAdjustment(const VeloParameter& other);

    // Label, UID, opacity and gradient, one pair after the other with no line break.
    wxString ToString() const override;
    void SetDefaults() override;

    // Opacity and gradient within the double epsilon, the same classes in the same order, the same
    // label and UID, and exactly the same light values.
    bool operator==(const VeloParam3DAdjustment& other) const;
    bool operator!=(const VeloParam3DAdjustment& other) const { return !(*this == other); }

    wxString m_Label;
    wxString m_Uid;
    // The colour set's own name and id (its file's "Name" and "Id"), carried so that the set shown,
    // edited and saved again keeps them; empty when not known. Not compared: the catalogue's label and
    // key name the entry.
    wxString m_ColorSetName;
    wxString m_ColorSetId;
    std::vector<AnatomicClassSetting> m_Classes;
    double m_Opacity = 1.0;
    double m_Gradient = 0.0;
    double m_Ambient = -1.0;
    double m_Diffuse = -1.0;
    double m_Specular = -1.0;
    double m_SuperSpecular = -1.0;
};
