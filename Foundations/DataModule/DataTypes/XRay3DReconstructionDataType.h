#pragma once

#include <string>

#include "DataTypes/AlgorithmType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One item of the X-Ray 3D Reconstruction Sequence.
class XRay3DReconstructionDataType {
public:
    XRay3DReconstructionDataType() = default;
    XRay3DReconstructionDataType(const XRay3DReconstructionDataType& other);
    XRay3DReconstructionDataType& operator=(const XRay3DReconstructionDataType& other);
    virtual ~XRay3DReconstructionDataType();

    // Every member null; the item is no longer present.
    void SetNull();
    // Null when missing: ApplicationName, ApplicationVersion, ApplicationManufacturer, AlgorithmType.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }
    std::string ToString() const { return "..."; }
    std::string ToDisplayString() const { return ToString(); }

    bool m_Present = false;
    WStringDataType m_ReconstructionDescription;
    WStringDataType m_ApplicationName;
    WStringDataType m_ApplicationVersion;
    WStringDataType m_ApplicationManufacturer;
    CodedStringDataType<AlgorithmType::Enum> m_AlgorithmType;
    WStringDataType m_AlgorithmDescription;
    MultiCodedStringDataType<NumberDataType<int>, unsigned int> m_AcquisitionIndex;
};

} // namespace Orvane::DataModule
