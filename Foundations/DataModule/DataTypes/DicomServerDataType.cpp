/*
 * Manages the settings of one DICOM peer on top of those shared by all destinations. Copying,
 * clearing and comparing each handle the shared part through the base class helpers and then the
 * peer's own members. Copy construction and assignment both go through CopyFrom, with assignment
 * clearing the target first. The run-time flag is copied and cleared like the rest but takes no
 * part in equality.
 */
#include "DataTypes/DicomServerDataType.h"

#include "DataTypes/MemberEquality.h"
#include "DataTypes/UIDGenerator.h"

namespace Orvane::DataModule {

// The base is built by its default constructor, which gives the shared flags the same
// "TRUE"/"FALSE" form; the run-time flag alone uses the yes/no form.
DicomServerDataType::DicomServerDataType()
    : VerificationSupported(BooleanRepresentation::TrueFalse),
      VerificationRequired(BooleanRepresentation::TrueFalse),
      ModalityWorklistSupported(BooleanRepresentation::TrueFalse),
      QueryRetrieveSupported(BooleanRepresentation::TrueFalse),
      StorageSupported(BooleanRepresentation::TrueFalse), RunTimeFlag(BooleanRepresentation::YesNo),
      VerboseTracing(BooleanRepresentation::TrueFalse), DebugTracing(BooleanRepresentation::TrueFalse) {}

// The base's copy constructor is deleted, so the base is built with explicit arguments and its
// settings arrive through CopyFrom. A null identity in the source is not copied, which leaves the
// one constructed here.
DicomServerDataType::DicomServerDataType(const DicomServerDataType& other)
    : DestinationSettingsDataType(UIDGenerator::Default, BooleanRepresentation::YesNo),
      VerificationSupported(BooleanRepresentation::YesNo),
      VerificationRequired(BooleanRepresentation::YesNo),
      ModalityWorklistSupported(BooleanRepresentation::YesNo),
      QueryRetrieveSupported(BooleanRepresentation::YesNo), StorageSupported(BooleanRepresentation::YesNo),
      RunTimeFlag(BooleanRepresentation::YesNo), VerboseTracing(BooleanRepresentation::YesNo),
      DebugTracing(BooleanRepresentation::YesNo) {
    CopyFrom(other);
}

DicomServerDataType::~DicomServerDataType() {
    Clear();
}

DicomServerDataType& DicomServerDataType::operator=(const DicomServerDataType& other) {
    // Clearing comes before copying, so an object assigned to itself would lose its settings
    // without this check.
    if (this != &other) {
        Clear();
        CopyFrom(other);
    }
    return *this;
}

// The target is not cleared first: with a null identity in the source, the target keeps its own
// identity while the other settings are replaced.
void DicomServerDataType::CopyFrom(const DicomServerDataType& other) {
    if (this == &other) {
        return;
    }
    CopySettings(other);
    CallingAeTitle = other.CallingAeTitle;
    CalledAeTitle = other.CalledAeTitle;
    CalledHostName = other.CalledHostName;
    CalledPortNumber = other.CalledPortNumber;
    VerificationSupported = other.VerificationSupported;
    VerificationRequired = other.VerificationRequired;
    ModalityWorklistSupported = other.ModalityWorklistSupported;
    QueryRetrieveSupported = other.QueryRetrieveSupported;
    StorageSupported = other.StorageSupported;
    RunTimeFlag = other.RunTimeFlag;
    VerboseTracing = other.VerboseTracing;
    DebugTracing = other.DebugTracing;
    ConnectionTimeout = other.ConnectionTimeout;
    ResponseTimeout = other.ResponseTimeout;
}

// The shared settings are cleared by the base helper, the peer's own members one by one. A member
// missing from this list would survive a reset.
void DicomServerDataType::Clear() {
    ClearSettings();
    CallingAeTitle.SetNull();
    CalledAeTitle.SetNull();
    CalledHostName.SetNull();
    CalledPortNumber.SetNull();
    VerificationSupported.SetNull();
    VerificationRequired.SetNull();
    ModalityWorklistSupported.SetNull();
    QueryRetrieveSupported.SetNull();
    StorageSupported.SetNull();
    RunTimeFlag.SetNull();
    VerboseTracing.SetNull();
    DebugTracing.SetNull();
    ConnectionTimeout.SetNull();
    ResponseTimeout.SetNull();
}

// Two peers that differ just in RunTimeFlag compare equal, so a change of that flag cannot be
// detected with this operator. Two cleared peers are equal as well.
bool DicomServerDataType::operator==(const DicomServerDataType& other) const {
    return SameSettings(other) && SameMember(CallingAeTitle, other.CallingAeTitle) &&
           SameMember(CalledAeTitle, other.CalledAeTitle) &&
           SameMember(CalledHostName, other.CalledHostName) &&
           SameMember(CalledPortNumber, other.CalledPortNumber) &&
           SameMember(VerificationSupported, other.VerificationSupported) &&
           SameMember(VerificationRequired, other.VerificationRequired) &&
           SameMember(ModalityWorklistSupported, other.ModalityWorklistSupported) &&
           SameMember(QueryRetrieveSupported, other.QueryRetrieveSupported) &&
           SameMember(StorageSupported, other.StorageSupported) &&
           SameMember(VerboseTracing, other.VerboseTracing) && SameMember(DebugTracing, other.DebugTracing) &&
           SameMember(ConnectionTimeout, other.ConnectionTimeout) &&
           SameMember(ResponseTimeout, other.ResponseTimeout);
}

// The four connection members are required in both modes. A peer that has them but no user name is
// complete for false and incomplete for true.
bool DicomServerDataType::IsIncomplete(bool requireIdentity) const {
    if (CallingAeTitle.IsNull() || CalledAeTitle.IsNull() || CalledHostName.IsNull() ||
        CalledPortNumber.IsNull()) {
        return true;
    }
    return requireIdentity && LacksIdentity();
}

// For a user name Archive, called title STORE, host server1 and port 104 the line reads: Archive
// ('STORE' on 'server1' / 104). A null name, title or host leaves its place empty while the
// punctuation stays.
std::string DicomServerDataType::ToString() const {
    return TextOf(UserName) + " ('" + TextOf(CalledAeTitle) + "' on '" + TextOf(CalledHostName) + "' / " +
           CalledPortNumber.ToString() + ")";
}

} // namespace Orvane::DataModule
