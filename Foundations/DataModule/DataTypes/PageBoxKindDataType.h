#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/PageBoxDataType.h"

namespace Orvane::DataModule {

// A box of a report page of one kind (1 image, 2 text). A box is never null, so a list of boxes is
// null only when it is empty.
template <uint32_t Kind> class PageBoxKindDataType : public PageBoxDataType {
public:
    PageBoxKindDataType() { m_Kind = Kind; }
    // Carries the source's kind: a copy of a cleared box has kind 0.
    PageBoxKindDataType(const PageBoxKindDataType& other) : PageBoxDataType(other) {}
    ~PageBoxKindDataType() override = default;

    PageBoxKindDataType& operator=(const PageBoxKindDataType& other) {
        PageBoxDataType::operator=(other);
        return *this;
    }
    // true clears the box (kind 0); false does nothing.
    void SetNull(bool null) {
        if (null) {
            PageBoxDataType::Clear();
        }
    }
    void Clear() { SetNull(true); }
    bool IsNull() const { return false; }
    std::string ToString() const { return "..."; }
};

} // namespace Orvane::DataModule
