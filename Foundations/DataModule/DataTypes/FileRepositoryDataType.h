#pragma once

#include <string>

#include "DataTypes/DestinationSettingsDataType.h"

namespace Orvane::DataModule {

// One configured file repository: a transfer destination that is a storage location. The member
// names are the names under which the configuration is stored.
class FileRepositoryDataType : public DestinationSettingsDataType {
public:
    // Every member null; the identity carries a newly generated default.
    FileRepositoryDataType();
    FileRepositoryDataType(const FileRepositoryDataType& other);
    ~FileRepositoryDataType() override;

    // Clears first, so a null identity of the source leaves the target's identity null.
    FileRepositoryDataType& operator=(const FileRepositoryDataType& other);
    // Member by member; a null identity of the source is not copied.
    void CopyFrom(const FileRepositoryDataType& other);
    void Clear();

    // Member by member: null members are equal whatever they hold.
    bool operator==(const FileRepositoryDataType& other) const;
    bool operator!=(const FileRepositoryDataType& other) const { return !(*this == other); }

    // Without a location the repository cannot be used; with requireIdentity it also needs its
    // identity and its name.
    bool IsIncomplete(bool requireIdentity) const;
    // The text naming the repository: user name ('location').
    std::string ToString() const;

    StringDataType Location;
};

} // namespace Orvane::DataModule
