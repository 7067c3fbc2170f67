/*
 * Copies, clears and tests one reconstruction item. SetNull resets all its values and the present
 * flag, whereas IsNull looks at only some of the values, so a null item is not necessarily an
 * empty one.
 */
#include "DataTypes/XRay3DReconstructionDataType.h"

namespace Orvane::DataModule {

XRay3DReconstructionDataType::XRay3DReconstructionDataType(const XRay3DReconstructionDataType& other)
    : m_Present(other.m_Present), m_ReconstructionDescription(other.m_ReconstructionDescription),
      m_ApplicationName(other.m_ApplicationName), m_ApplicationVersion(other.m_ApplicationVersion),
      m_ApplicationManufacturer(other.m_ApplicationManufacturer), m_AlgorithmType(other.m_AlgorithmType),
      m_AlgorithmDescription(other.m_AlgorithmDescription), m_AcquisitionIndex(other.m_AcquisitionIndex) {}

XRay3DReconstructionDataType&
XRay3DReconstructionDataType::operator=(const XRay3DReconstructionDataType& other) {
    // Guards the SetNull below, which would otherwise erase the source when an item is assigned to
    // itself.
    if (this != &other) {
        SetNull();
        m_Present = other.m_Present;
        m_ReconstructionDescription = other.m_ReconstructionDescription;
        m_ApplicationName = other.m_ApplicationName;
        m_ApplicationVersion = other.m_ApplicationVersion;
        m_ApplicationManufacturer = other.m_ApplicationManufacturer;
        m_AlgorithmType = other.m_AlgorithmType;
        m_AlgorithmDescription = other.m_AlgorithmDescription;
        m_AcquisitionIndex = other.m_AcquisitionIndex;
    }
    return *this;
}

XRay3DReconstructionDataType::~XRay3DReconstructionDataType() = default;

void XRay3DReconstructionDataType::SetNull() {
    m_ReconstructionDescription.SetNull();
    m_ApplicationName.SetNull();
    m_ApplicationVersion.SetNull();
    m_ApplicationManufacturer.SetNull();
    m_AlgorithmType.SetNull();
    m_AlgorithmDescription.SetNull();
    m_AcquisitionIndex.Clear();
    // Clearing also ends the item's presence, so assignment sets the flag again from the source
    // after this call.
    m_Present = false;
}

bool XRay3DReconstructionDataType::IsNull() const {
    // Only the application's name, version and manufacturer and the algorithm type decide. An item
    // with just a description or an acquisition index is null.
    return m_ApplicationName.IsNull() && m_ApplicationVersion.IsNull() &&
           m_ApplicationManufacturer.IsNull() && m_AlgorithmType.IsNull();
}

} // namespace Orvane::DataModule
