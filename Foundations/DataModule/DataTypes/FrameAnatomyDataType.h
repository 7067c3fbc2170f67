#pragma once

#include <string>

#include "DataTypes/AnatomicElementDataType.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/ToothNumber.h"

namespace Orvane::DataModule {

// The Frame Anatomy macro: laterality, anatomic region and the teeth (primary anatomic structures).
class FrameAnatomyDataType {
public:
    FrameAnatomyDataType() = default;
    FrameAnatomyDataType(const FrameAnatomyDataType& other);
    FrameAnatomyDataType& operator=(const FrameAnatomyDataType& other);
    virtual ~FrameAnatomyDataType();

    // Every member null; the item is no longer present.
    void SetNull();
    // Null when missing: FrameLaterality, AnatomicRegion.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    bool m_Present = false;
    CodedStringDataType<Laterality::Enum> m_FrameLaterality;
    AnatomicElementDataType<AnatomicRegion> m_AnatomicRegion;
    CoreMultiDataType<AnatomicElementDataType<ToothCodeSequenceTable>, unsigned int>
        m_PrimaryAnatomicStructures;
};

} // namespace Orvane::DataModule
