#pragma once

#include "Core/Config/VeloParameter.h"
#include "Core/Parameters/AnatomicClassSetting.h"

#include <vector>

// The anatomic classes of the 3D rendering alone ("VeloParam3DClasses"): a notification payload
// (parameter-set code 2; notifications 59 and 70), neither stored nor written to XML.
class VeloParam3DClasses : public VeloParameter {
public:
    VeloParam3DClasses();
    explicit VeloParam3DClasses(const std::vector<AnatomicClassSetting>& classes);
    // The section name of the other; its classes when it is a classes section, else none.
    explicit VeloParam3DClasses(const VeloParameter& other);

    // Empties the list.
    void SetDefaults() override;

    bool operator==(const VeloParam3DClasses& other) const { return m_Classes == other.m_Classes; }
    bool operator!=(const VeloParam3DClasses& other) const { return !(*this == other); }

    std::vector<AnatomicClassSetting> m_Classes;
};
