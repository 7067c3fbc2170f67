#pragma once

#include <string>

#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/InstanceReferenceDataType.h"
#include "DataTypes/UIDDataType.h"

namespace Orvane::DataModule {

// A referenced series with the instances referenced in it (presentation states).
class SeriesReferenceDataType {
public:
    SeriesReferenceDataType() = default;
    SeriesReferenceDataType(const SeriesReferenceDataType& other);
    SeriesReferenceDataType& operator=(const SeriesReferenceDataType& other);
    virtual ~SeriesReferenceDataType();

    bool IsNull() const;
    bool IsModified() const;
    void SetModified(bool modified);
    void Clear();
    std::string ToString() const { return "WIP...."; }
    std::string ToDisplayString() const { return ToString(); }

    // An instance at one of the positions 0 .. count-1 has this UID.
    bool ContainsInstance(const UIDDataType& uid) const;
    // An instance with this UID references the frame.
    bool ContainsFrame(const UIDDataType& uid, int frame) const;
    // Appends the reference at the next position; false (and nothing added) when its SOP class or
    // instance is missing or an instance of that UID is already there.
    bool AddInstance(const InstanceReferenceDataType& reference);

    UIDDataType m_SeriesInstanceUID;
    CoreMultiDataType<InstanceReferenceDataType, unsigned int> m_Instances;
};

} // namespace Orvane::DataModule
