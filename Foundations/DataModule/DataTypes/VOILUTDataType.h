#pragma once

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/LUTDataType.h"
#include "DataTypes/VOILUTFunction.h"
#include "DataTypes/WindowDataType.h"

namespace Orvane::DataModule {

// The VOI transform of an image: look-up tables, windows and the VOI LUT Function.
class VOILUTDataType {
public:
    VOILUTDataType() = default;
    VOILUTDataType(const VOILUTDataType& other);
    VOILUTDataType& operator=(const VOILUTDataType& other);
    virtual ~VOILUTDataType();

    void SetNull();
    // No table and no window; the function alone does not count.
    bool IsNull() const;

    CoreMultiDataType<LUTDataType, unsigned int> m_LUTs;
    CoreMultiDataType<WindowDataType, unsigned int> m_Windows;
    CodedStringDataType<VOILUTFunction::Enum> m_Function;
};

} // namespace Orvane::DataModule
