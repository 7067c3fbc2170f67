#pragma once

#include <string>

#include "DataTypes/NumberDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One VOI window: the values at one position of Window Center, Window Width and their
// explanation.
class WindowDataType {
public:
    WindowDataType() = default;
    WindowDataType(const WindowDataType& other);
    WindowDataType& operator=(const WindowDataType& other);
    virtual ~WindowDataType();

    void SetNull();
    // Center or width missing.
    bool IsNull() const;
    // "WW: <width>, WC: <center>", then " (<explanation>)" when there is one; a missing number
    // reads "(null)".
    std::string ToString() const;
    std::string ToDisplayString() const { return ToString(); }

    NumberDataType<double> m_Center;
    NumberDataType<double> m_Width;
    WStringDataType m_Explanation;
};

} // namespace Orvane::DataModule
