#pragma once

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/StringDataType.h"
#include "DataTypes/TransferSyntax.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// The file meta information (group 0002) that precedes the data set of a DICOM file. The
// members are the group's attributes, in dictionary order; the element codec reads and writes
// them one by one.
class DicomFileMetaInformationDataType {
public:
    using ByteList = CoreMultiDataType<NumberDataType<unsigned char>, unsigned int>;

    // The version name and the implementation class UID suffix every file of ours carries.
    static constexpr const char* ImplementationVersion = "NxPelagor";
    static constexpr const char* ImplementationClassSuffix = "7.0.0.0";

    // Every member null, filled later by the reader.
    DicomFileMetaInformationDataType() = default;
    DicomFileMetaInformationDataType(const DicomFileMetaInformationDataType& other);
    // The meta information of a file about to be written: version 00 01, the object's SOP class
    // and instance, the transfer syntax and our implementation's identity. The implementation
    // class UID lies under the configured organisation root and is the same for every file.
    DicomFileMetaInformationDataType(const CodedStringDataType<SOPClass::Enum>& sopClass,
                                     const UIDDataType& sopInstanceUid,
                                     const TransferSyntax::Enum& transferSyntax);
    virtual ~DicomFileMetaInformationDataType();

    // Clears first, so a null UID of the source leaves the target's UID null.
    DicomFileMetaInformationDataType& operator=(const DicomFileMetaInformationDataType& other);
    // Member by member; a null UID of the source leaves the target's UID as it was.
    void CopyFrom(const DicomFileMetaInformationDataType& other);
    // Every member null (the transfer syntax back to its default, implicit little endian).
    void Clear();
    // The SOP class, the SOP instance UID or the transfer syntax is missing.
    bool IsIncomplete() const;

    ByteList FileMetaInformationVersion;
    CodedStringDataType<SOPClass::Enum> MediaStorageSOPClassUID;
    UIDDataType MediaStorageSOPInstanceUID;
    CodedStringDataType<TransferSyntax::Enum> TransferSyntaxUID;
    UIDDataType ImplementationClassUID;
    WStringDataType ImplementationVersionName;
    StringDataType SourceApplicationEntityTitle;
    UIDDataType PrivateInformationCreatorUID;
    ByteList PrivateInformation;
};

} // namespace Orvane::DataModule
