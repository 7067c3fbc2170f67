#pragma once

#include <string>

#include "DataTypes/PageBoxDataType.h"

namespace Orvane::DataModule {

// A text box of a report page (kind 2). A box is never null, so a list of boxes is null only
// when it is empty.
class TextBoxDataType : public PageBoxDataType {
public:
    TextBoxDataType() { m_Kind = 2; }
    // Carries the source's kind: a copy of a cleared box has kind 0.
    TextBoxDataType(const TextBoxDataType& other) : PageBoxDataType(other) {}
    ~TextBoxDataType() override = default;

    TextBoxDataType& operator=(const TextBoxDataType& other) {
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
