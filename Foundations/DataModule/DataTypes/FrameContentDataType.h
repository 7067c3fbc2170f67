#pragma once

#include <string>

#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// The Frame Content macro: the frame comments.
class FrameContentDataType {
public:
    FrameContentDataType() = default;
    FrameContentDataType(const FrameContentDataType& other);
    FrameContentDataType& operator=(const FrameContentDataType& other);
    virtual ~FrameContentDataType();

    // Every member null; the item is no longer present.
    void SetNull();
    // Null when every member missing.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    bool m_Present = false;
    WStringDataType m_FrameComments;
};

} // namespace Orvane::DataModule
