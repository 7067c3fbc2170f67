/*
 * Resets and compares the base record of a medical object, and decides from its maker, equipment
 * and region codes whether the automatic arch line is offered. The codes must be filled in before
 * that question is asked; a fresh or reset record answers no.
 */
#include "Core/MedicalObjects/VeloMedicalObject.h"

VeloMedicalObject::VeloMedicalObject() = default;

VeloMedicalObject::~VeloMedicalObject() = default;

// Assigns a default-built record, so the member initialisers are the one place that defines the
// reset state. On a derived object only this base part changes.
void VeloMedicalObject::Reset() {
    *this = VeloMedicalObject();
}

bool VeloMedicalObject::operator==(const VeloMedicalObject& other) const {
    return m_PatientName == other.m_PatientName && m_PatientId == other.m_PatientId &&
           m_PhysicianName == other.m_PhysicianName && m_AcquisitionDateTime == other.m_AcquisitionDateTime &&
           m_StudyDateTime == other.m_StudyDateTime && m_StudyId == other.m_StudyId &&
           m_StudyDescription == other.m_StudyDescription && m_SeriesUid == other.m_SeriesUid &&
           m_RegionCode == other.m_RegionCode && m_MakerCode == other.m_MakerCode &&
           m_EquipmentCode == other.m_EquipmentCode && m_TubeVoltage == other.m_TubeVoltage &&
           m_TubeCurrent == other.m_TubeCurrent && m_ExposureTime == other.m_ExposureTime &&
           m_Dose == other.m_Dose && m_WindowCenter == other.m_WindowCenter &&
           m_WindowWidth == other.m_WindowWidth && m_RescaleIntercept == other.m_RescaleIntercept &&
           m_RescaleSlope == other.m_RescaleSlope;
}

bool VeloMedicalObject::SupportsAutomaticArch(int& variant) const {
    // Set before the first return, so the caller gets a defined variant even when the answer is
    // false.
    variant = 0;
    if (m_MakerCode != 1) {
        return m_MakerCode == 2 && m_EquipmentCode == 3;
    }
    bool supported = m_EquipmentCode == 1;
    if (m_EquipmentCode == 2) {
        supported = true;
        variant = 1;
    }
    // These two families depend on the region: equipment 4 with "T-D1100" gives true and variant
    // 1, with an empty region false and variant 0.
    if ((m_EquipmentCode == 4 || m_EquipmentCode == 5) &&
        (m_RegionCode == "T-D1100" || m_RegionCode == "T-D1213")) {
        supported = true;
        variant = 1;
    }
    if (m_EquipmentCode == 6 &&
        (m_RegionCode == "T-D1213" || m_RegionCode == "T-11180" || m_RegionCode == "T-11170")) {
        supported = true;
        variant = 1;
    }
    return supported;
}

// A 0 can mean variant 0 or no support, so callers that must tell them apart need
// SupportsAutomaticArch.
int VeloMedicalObject::GetArchAlgorithm() const {
    int variant = 0;
    SupportsAutomaticArch(variant);
    return variant;
}
