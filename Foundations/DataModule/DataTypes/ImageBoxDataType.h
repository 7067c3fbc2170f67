#pragma once

#include <string>

#include "DataTypes/PageBoxDataType.h"

namespace Orvane::DataModule {

// A image box of a report page (kind 1). A box is never null, so a list of boxes is null only
// when it is empty.
class ImageBoxDataType : public PageBoxDataType {
public:
    ImageBoxDataType() { m_Kind = 1; }
    // Carries the source's kind: a copy of a cleared box has kind 0.
    ImageBoxDataType(const ImageBoxDataType& other) : PageBoxDataType(other) {}
    ~ImageBoxDataType() override = default;

    ImageBoxDataType& operator=(const ImageBoxDataType& other) {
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
