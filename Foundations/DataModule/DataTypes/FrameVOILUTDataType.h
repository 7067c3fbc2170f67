#pragma once

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/VOILUTFunction.h"
#include "DataTypes/WindowDataType.h"

namespace Orvane::DataModule {

// The Frame VOI LUT macro of a functional group: the windows of the frames and their function.
class FrameVOILUTDataType {
public:
    FrameVOILUTDataType() = default;
    FrameVOILUTDataType(const FrameVOILUTDataType& other);
    FrameVOILUTDataType& operator=(const FrameVOILUTDataType& other);
    virtual ~FrameVOILUTDataType();

    // Also forgets that the item was present.
    void SetNull();
    // No window; the function and the present flag do not count.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    bool m_Present = false;
    CoreMultiDataType<WindowDataType, unsigned int> m_Windows;
    CodedStringDataType<VOILUTFunction::Enum> m_Function;
};

} // namespace Orvane::DataModule
