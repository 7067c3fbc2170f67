/*
 * Holds the construction, copying, clearing and comparison of the settings that transfer
 * destinations share. Derived classes call these helpers from their own operations and add their
 * own members. A member added here has to be entered in the copy, clear and comparison helpers
 * alike, or it is silently left out of one of them.
 */
#include "DataTypes/DestinationSettingsDataType.h"

#include "DataTypes/MemberEquality.h"
#include "DataTypes/UIDGenerator.h"

namespace Orvane::DataModule {

DestinationSettingsDataType::DestinationSettingsDataType()
    : DestinationSettingsDataType(UIDGenerator::DicomServer, BooleanRepresentation::TrueFalse) {}

// All three flags take the same representation; the name and description need no argument and are
// default constructed.
DestinationSettingsDataType::DestinationSettingsDataType(std::int32_t identityType, int flagRepresentation)
    : Guid(identityType, std::string()), Enabled(flagRepresentation), InDistributionList(flagRepresentation),
      XRay3DSupported(flagRepresentation) {}

DestinationSettingsDataType::~DestinationSettingsDataType() = default;

// Does not clear the target first. Since a null identity is not copied, a caller that wants an
// exact copy calls ClearSettings before this.
void DestinationSettingsDataType::CopySettings(const DestinationSettingsDataType& other) {
    Guid = other.Guid;
    UserName = other.UserName;
    Description = other.Description;
    Enabled = other.Enabled;
    InDistributionList = other.InDistributionList;
    XRay3DSupported = other.XRay3DSupported;
}

void DestinationSettingsDataType::ClearSettings() {
    Guid.SetNull();
    UserName.SetNull();
    Description.SetNull();
    Enabled.SetNull();
    InDistributionList.SetNull();
    XRay3DSupported.SetNull();
}

bool DestinationSettingsDataType::SameSettings(const DestinationSettingsDataType& other) const {
    return SameMember(Guid, other.Guid) && SameMember(UserName, other.UserName) &&
           SameMember(Description, other.Description) && SameMember(Enabled, other.Enabled) &&
           SameMember(InDistributionList, other.InDistributionList) &&
           SameMember(XRay3DSupported, other.XRay3DSupported);
}

// Either one missing is enough, so a destination with an identity but no name still counts as
// lacking.
bool DestinationSettingsDataType::LacksIdentity() const {
    return Guid.IsNull() || UserName.IsNull();
}

std::string DestinationSettingsDataType::TextOf(const StringDataType& member) {
    return member.IsNull() ? std::string() : member.GetValue();
}

std::string DestinationSettingsDataType::TextOf(const WStringDataType& member) {
    return member.IsNull() ? std::string() : member.GetValue(Encoding::UTF8);
}

} // namespace Orvane::DataModule
