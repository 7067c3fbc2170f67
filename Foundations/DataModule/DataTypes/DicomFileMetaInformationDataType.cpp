/*
 * Builds, copies, clears and checks the group of attributes that stands before a DICOM data set.
 * An object either starts null and is filled by a reader, or is built complete for a file about to
 * be written. Assignment is a clear followed by a member copy, and the completeness check covers
 * just the three members that describe the stored object.
 */
#include "DataTypes/DicomFileMetaInformationDataType.h"

#include "DataTypes/UIDGenerator.h"

namespace Orvane::DataModule {

namespace {
// The implementation UID of our files. The generator refuses (empty text) a UID that would not be
// well formed, and the root is checked when it is set, so no UID of ours starts with a dot;
// should it ever be refused, the member stays null rather than carrying a broken UID.
void SetImplementationUid(UIDDataType& member) {
    // Both implementation members are filled through here with the same generator type and suffix.
    const std::string uid = UIDGenerator::NewUID(UIDGenerator::FileMetaInformation,
                                                 DicomFileMetaInformationDataType::ImplementationClassSuffix);
    if (!uid.empty()) {
        member.SetValue(uid);
    }
}
} // namespace

// The members start out null, so a null UID that CopyFrom does not take over stays null here too.
DicomFileMetaInformationDataType::DicomFileMetaInformationDataType(
    const DicomFileMetaInformationDataType& other) {
    CopyFrom(other);
}

// The source application title and the private information are not set here and stay null.
DicomFileMetaInformationDataType::DicomFileMetaInformationDataType(
    const CodedStringDataType<SOPClass::Enum>& sopClass, const UIDDataType& sopInstanceUid,
    const TransferSyntax::Enum& transferSyntax) {
    // Two separate bytes, 00 first and 01 second; the order is part of the value.
    FileMetaInformationVersion[0].SetValue(0x00);
    FileMetaInformationVersion[1].SetValue(0x01);
    MediaStorageSOPClassUID = sopClass;
    MediaStorageSOPInstanceUID = sopInstanceUid;
    TransferSyntaxUID.SetValue(transferSyntax);
    SetImplementationUid(ImplementationClassUID);
    ImplementationVersionName.SetValue(ImplementationVersion);
    SetImplementationUid(PrivateInformationCreatorUID);
}

DicomFileMetaInformationDataType::~DicomFileMetaInformationDataType() {
    Clear();
}

DicomFileMetaInformationDataType&
DicomFileMetaInformationDataType::operator=(const DicomFileMetaInformationDataType& other) {
    // Without this check, assigning an object to itself would clear the source before it is
    // copied.
    if (this != &other) {
        Clear();
        CopyFrom(other);
    }
    return *this;
}

// Copies onto whatever the target holds; assignment clears beforehand to get an exact copy. A new
// member must be added both here and in Clear.
void DicomFileMetaInformationDataType::CopyFrom(const DicomFileMetaInformationDataType& other) {
    if (this == &other) {
        return;
    }
    FileMetaInformationVersion = other.FileMetaInformationVersion;
    MediaStorageSOPClassUID = other.MediaStorageSOPClassUID;
    MediaStorageSOPInstanceUID = other.MediaStorageSOPInstanceUID;
    TransferSyntaxUID = other.TransferSyntaxUID;
    ImplementationClassUID = other.ImplementationClassUID;
    ImplementationVersionName = other.ImplementationVersionName;
    SourceApplicationEntityTitle = other.SourceApplicationEntityTitle;
    PrivateInformationCreatorUID = other.PrivateInformationCreatorUID;
    PrivateInformation = other.PrivateInformation;
}

void DicomFileMetaInformationDataType::Clear() {
    FileMetaInformationVersion.Clear();
    MediaStorageSOPClassUID.SetNull();
    MediaStorageSOPInstanceUID.SetNull();
    TransferSyntaxUID.SetNull();
    ImplementationClassUID.SetNull();
    ImplementationVersionName.SetNull();
    SourceApplicationEntityTitle.SetNull();
    PrivateInformationCreatorUID.SetNull();
    PrivateInformation.Clear();
}

// The version and the implementation members are not looked at, so an implementation UID refused
// by the generator does not make the information incomplete.
bool DicomFileMetaInformationDataType::IsIncomplete() const {
    return MediaStorageSOPClassUID.IsNull() || MediaStorageSOPInstanceUID.IsNull() ||
           TransferSyntaxUID.IsNull();
}

} // namespace Orvane::DataModule
