#include "DataTypes/FileRepositoryDataType.h"

#include "DataTypes/MemberEquality.h"

namespace Orvane::DataModule {

FileRepositoryDataType::FileRepositoryDataType() = default;

FileRepositoryDataType::FileRepositoryDataType(const FileRepositoryDataType& other)
    : FileRepositoryDataType() {
    CopyFrom(other);
}

FileRepositoryDataType::~FileRepositoryDataType() {
    Clear();
}

FileRepositoryDataType& FileRepositoryDataType::operator=(const FileRepositoryDataType& other) {
    if (this != &other) {
        Clear();
        CopyFrom(other);
    }
    return *this;
}

void FileRepositoryDataType::CopyFrom(const FileRepositoryDataType& other) {
    if (this == &other) {
        return;
    }
    CopySettings(other);
    Location = other.Location;
}

void FileRepositoryDataType::Clear() {
    ClearSettings();
    Location.SetNull();
}

bool FileRepositoryDataType::operator==(const FileRepositoryDataType& other) const {
    return SameSettings(other) && SameMember(Location, other.Location);
}

bool FileRepositoryDataType::IsIncomplete(bool requireIdentity) const {
    if (Location.IsNull()) {
        return true;
    }
    return requireIdentity && LacksIdentity();
}

std::string FileRepositoryDataType::ToString() const {
    return TextOf(UserName) + " ('" + TextOf(Location) + "')";
}

} // namespace Orvane::DataModule
