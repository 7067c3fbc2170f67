#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"

namespace Orvane::DataModule {

// A box on a report page: its kind (0 plain or cleared, 1 image, 2 text), a flag and a list of
// integers.
class PageBoxDataType {
public:
    using NumberList = MultiCodedStringDataType<NumberDataType<int>, unsigned int>;

    PageBoxDataType() = default;
    PageBoxDataType(const PageBoxDataType& other);
    virtual ~PageBoxDataType();

    PageBoxDataType& operator=(const PageBoxDataType& other);
    // Kind 0, flag false, no integers.
    void Clear();
    // True when the list holds no integer that is set.
    bool IsNull() const;
    std::string ToString() const { return "..."; }

    uint32_t GetKind() const { return m_Kind; }
    bool GetFlag() const { return m_Flag; }
    void SetFlag(bool flag) { m_Flag = flag; }
    NumberList& GetNumbers() { return m_Numbers; }
    const NumberList& GetNumbers() const { return m_Numbers; }

protected:
    uint32_t m_Kind = 0;
    bool m_Flag = false;
    NumberList m_Numbers;
};

} // namespace Orvane::DataModule
