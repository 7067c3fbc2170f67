#include "DataTypes/DicomServerDataType.h"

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

DicomServerDataType::DicomServerDataType()
    : Guid(UIDGenerator::DicomServer, std::string()), Enabled(BooleanRepresentation::TrueFalse),
      VerificationSupported(BooleanRepresentation::TrueFalse),
      VerificationRequired(BooleanRepresentation::TrueFalse),
      ModalityWorklistSupported(BooleanRepresentation::TrueFalse),
      QueryRetrieveSupported(BooleanRepresentation::TrueFalse),
      StorageSupported(BooleanRepresentation::TrueFalse),
      InDistributionList(BooleanRepresentation::TrueFalse), XRay3DSupported(BooleanRepresentation::TrueFalse),
      RunTimeFlag(BooleanRepresentation::YesNo), VerboseTracing(BooleanRepresentation::TrueFalse),
      DebugTracing(BooleanRepresentation::TrueFalse) {}

DicomServerDataType::DicomServerDataType(const DicomServerDataType& other)
    : Enabled(BooleanRepresentation::YesNo), VerificationSupported(BooleanRepresentation::YesNo),
      VerificationRequired(BooleanRepresentation::YesNo),
      ModalityWorklistSupported(BooleanRepresentation::YesNo),
      QueryRetrieveSupported(BooleanRepresentation::YesNo), StorageSupported(BooleanRepresentation::YesNo),
      InDistributionList(BooleanRepresentation::YesNo), XRay3DSupported(BooleanRepresentation::YesNo),
      RunTimeFlag(BooleanRepresentation::YesNo), VerboseTracing(BooleanRepresentation::YesNo),
      DebugTracing(BooleanRepresentation::YesNo) {
    CopyFrom(other);
}

DicomServerDataType::~DicomServerDataType() {
    Clear();
}

DicomServerDataType& DicomServerDataType::operator=(const DicomServerDataType& other) {
    if (this != &other) {
        Clear();
        CopyFrom(other);
    }
    return *this;
}

void DicomServerDataType::CopyFrom(const DicomServerDataType& other) {
    if (this == &other) {
        return;
    }
    Guid = other.Guid;
    UserName = other.UserName;
    Description = other.Description;
    Enabled = other.Enabled;
    CallingAeTitle = other.CallingAeTitle;
    CalledAeTitle = other.CalledAeTitle;
    CalledHostName = other.CalledHostName;
    CalledPortNumber = other.CalledPortNumber;
    VerificationSupported = other.VerificationSupported;
    VerificationRequired = other.VerificationRequired;
    ModalityWorklistSupported = other.ModalityWorklistSupported;
    QueryRetrieveSupported = other.QueryRetrieveSupported;
    StorageSupported = other.StorageSupported;
    InDistributionList = other.InDistributionList;
    XRay3DSupported = other.XRay3DSupported;
    RunTimeFlag = other.RunTimeFlag;
    VerboseTracing = other.VerboseTracing;
    DebugTracing = other.DebugTracing;
    ConnectionTimeout = other.ConnectionTimeout;
    ResponseTimeout = other.ResponseTimeout;
}

void DicomServerDataType::Clear() {
    Guid.SetNull();
    UserName.SetNull();
    Description.SetNull();
    Enabled.SetNull();
    CallingAeTitle.SetNull();
    CalledAeTitle.SetNull();
    CalledHostName.SetNull();
    CalledPortNumber.SetNull();
    VerificationSupported.SetNull();
    VerificationRequired.SetNull();
    ModalityWorklistSupported.SetNull();
    QueryRetrieveSupported.SetNull();
    StorageSupported.SetNull();
    InDistributionList.SetNull();
    XRay3DSupported.SetNull();
    RunTimeFlag.SetNull();
    VerboseTracing.SetNull();
    DebugTracing.SetNull();
    ConnectionTimeout.SetNull();
    ResponseTimeout.SetNull();
}

bool DicomServerDataType::operator==(const DicomServerDataType& other) const {
    return SameMember(Guid, other.Guid) && SameMember(UserName, other.UserName) &&
           SameMember(Description, other.Description) && SameMember(Enabled, other.Enabled) &&
           SameMember(CallingAeTitle, other.CallingAeTitle) &&
           SameMember(CalledAeTitle, other.CalledAeTitle) &&
           SameMember(CalledHostName, other.CalledHostName) &&
           SameMember(CalledPortNumber, other.CalledPortNumber) &&
           SameMember(VerificationSupported, other.VerificationSupported) &&
           SameMember(VerificationRequired, other.VerificationRequired) &&
           SameMember(ModalityWorklistSupported, other.ModalityWorklistSupported) &&
           SameMember(QueryRetrieveSupported, other.QueryRetrieveSupported) &&
           SameMember(StorageSupported, other.StorageSupported) &&
           SameMember(InDistributionList, other.InDistributionList) &&
           SameMember(XRay3DSupported, other.XRay3DSupported) &&
           SameMember(VerboseTracing, other.VerboseTracing) && SameMember(DebugTracing, other.DebugTracing) &&
           SameMember(ConnectionTimeout, other.ConnectionTimeout) &&
           SameMember(ResponseTimeout, other.ResponseTimeout);
}

bool DicomServerDataType::IsIncomplete(bool requireIdentity) const {
    if (CallingAeTitle.IsNull() || CalledAeTitle.IsNull() || CalledHostName.IsNull() ||
        CalledPortNumber.IsNull()) {
        return true;
    }
    return requireIdentity && (Guid.IsNull() || UserName.IsNull());
}

std::string DicomServerDataType::ToString() const {
    return TextOf(UserName) + " ('" + TextOf(CalledAeTitle) + "' on '" + TextOf(CalledHostName) + "' / " +
           CalledPortNumber.ToString() + ")";
}

} // namespace Orvane::DataModule
