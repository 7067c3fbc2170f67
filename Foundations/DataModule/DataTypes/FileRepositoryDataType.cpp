#include "DataTypes/FileRepositoryDataType.h"

#include "DataTypes/MemberEquality.h"
#include "DataTypes/UIDGenerator.h"

namespace Orvane::DataModule {

namespace {
std::string TextOf(const StringDataType& member) {
    return member.IsNull() ? std::string() : member.GetValue();
}
std::string TextOf(const WStringDataType& member) {
    return member.IsNull() ? std::string() : member.GetValue(Encoding::UTF8);
}
} // namespace

FileRepositoryDataType::FileRepositoryDataType()
    : Guid(UIDGenerator::DicomServer, std::string()), Enabled(BooleanRepresentation::TrueFalse),
      InDistributionList(BooleanRepresentation::TrueFalse),
      XRay3DSupported(BooleanRepresentation::TrueFalse) {}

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
    Guid = other.Guid;
    UserName = other.UserName;
    Description = other.Description;
    Enabled = other.Enabled;
    Location = other.Location;
    InDistributionList = other.InDistributionList;
    XRay3DSupported = other.XRay3DSupported;
}

void FileRepositoryDataType::Clear() {
    Guid.SetNull();
    UserName.SetNull();
    Description.SetNull();
    Enabled.SetNull();
    Location.SetNull();
    InDistributionList.SetNull();
    XRay3DSupported.SetNull();
}

bool FileRepositoryDataType::operator==(const FileRepositoryDataType& other) const {
    return SameMember(Guid, other.Guid) && SameMember(UserName, other.UserName) &&
           SameMember(Description, other.Description) && SameMember(Enabled, other.Enabled) &&
           SameMember(Location, other.Location) && SameMember(InDistributionList, other.InDistributionList) &&
           SameMember(XRay3DSupported, other.XRay3DSupported);
}

bool FileRepositoryDataType::IsIncomplete(bool requireIdentity) const {
    if (Location.IsNull()) {
        return true;
    }
    return requireIdentity && (Guid.IsNull() || UserName.IsNull());
}

std::string FileRepositoryDataType::ToString() const {
    return TextOf(UserName) + " ('" + TextOf(Location) + "')";
}

} // namespace Orvane::DataModule
