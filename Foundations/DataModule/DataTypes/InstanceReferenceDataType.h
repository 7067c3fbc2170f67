#pragma once

#include <string>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/UIDDataType.h"

namespace Orvane::DataModule {

// A reference to one SOP instance and, optionally, some of its frames.
class InstanceReferenceDataType {
public:
    InstanceReferenceDataType() = default;
    InstanceReferenceDataType(const InstanceReferenceDataType& other);
    InstanceReferenceDataType& operator=(const InstanceReferenceDataType& other);
    virtual ~InstanceReferenceDataType();

    // SOP class and instance both missing; the frames are not looked at.
    bool IsNull() const;
    bool IsModified() const;
    // The SOP class and instance only; the frame list keeps its flag.
    void SetModified(bool modified);
    void Clear();
    std::string ToString() const { return "WIP...."; }
    std::string ToDisplayString() const { return ToString(); }
    // The frame list holds the number at one of the positions 0 .. count-1.
    bool ReferencesFrame(int frame) const;

    CodedStringDataType<SOPClass::Enum> m_SOPClass;
    UIDDataType m_SOPInstanceUID;
    MultiCodedStringDataType<NumberDataType<unsigned int>, unsigned int> m_FrameNumbers;
};

} // namespace Orvane::DataModule
