/*
 * Copies the keys of a directory record's item into the instance row that stands for it.
 * HasInstanceRowReader tells for which record types there is such a reader, and the caller picks
 * the reader and supplies a row of the matching class. The readers share one shape: they cast the
 * row, refuse a mismatch before touching a field, then read key by key, without reporting keys
 * that are missing.
 */
#include "DicomFile/DirectoryInstanceRecords.h"

#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DicomFile/TypedElementValues.h"
#include "DicomFile/VantelDirectoryRecord.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

// Keep this in step with the readers below: a type answered with true here needs a function that
// can fill its row.
bool HasInstanceRowReader(DirectoryRecordType::Enum type) {
    return type == DirectoryRecordType::Image || type == DirectoryRecordType::RawData ||
           type == DirectoryRecordType::EncapDoc;
}

bool ReadImageRecord(const VantelDirectoryRecord& record, InstanceDataRow& row) {
    auto* image = dynamic_cast<ImageDataRow*>(&row);
    // Both tests come before the first read, so a refused row is left unchanged.
    if (record.Item == nullptr || image == nullptr) {
        return false;
    }
    const DicomDataSet& item = *record.Item;
    ImagePixelDataType& pixels = image->m_ImagePixel;
    // Content Date and Content Time are two attributes that fill one field, while Acquisition
    // DateTime is a single attribute holding both parts.
    ReadDateAndTime(Id::ContentDate, Id::ContentTime, DefaultCharacterSets(), item, image->m_ContentDateTime);
    ReadDateTime(Id::AcquisitionDateTime, DefaultCharacterSets(), item, image->m_AcquisitionDateTime);
    ReadInt(Id::NumberOfFrames, DefaultCharacterSets(), item, image->m_NumberOfFrames);
    ReadImageType(Id::ImageType, DefaultCharacterSets(), item, image->m_ImageType);
    ReadText(Id::ImageComments, DefaultCharacterSets(), item, image->m_ImageComments);
    ReadInt(Id::Rows, DefaultCharacterSets(), item, pixels.m_Rows);
    ReadInt(Id::Columns, DefaultCharacterSets(), item, pixels.m_Columns);
    ReadInt(Id::BitsAllocated, DefaultCharacterSets(), item, pixels.m_BitsAllocated);
    ReadInt(Id::BitsStored, DefaultCharacterSets(), item, pixels.m_BitsStored);
    ReadPhotometricInterpretation(Id::PhotometricInterpretation, DefaultCharacterSets(), item,
                                  pixels.m_PhotometricInterpretation);
    // Must follow the read of Number of Frames above. A record that gives 20 keeps 20, and one
    // without the key ends with 1, unless the row already held a value.
    if (image->m_NumberOfFrames.IsNull()) {
        image->m_NumberOfFrames.SetValue(1);
    }
    return true;
}

bool ReadRawDataRecord(const VantelDirectoryRecord& record, InstanceDataRow& row) {
    auto* raw = dynamic_cast<RawDataDataRow*>(&row);
    if (record.Item == nullptr || raw == nullptr) {
        return false;
    }
    const DicomDataSet& item = *record.Item;
    ReadDateAndTime(Id::ContentDate, Id::ContentTime, DefaultCharacterSets(), item, raw->m_ContentDateTime);
    ReadDateTime(Id::AcquisitionDateTime, DefaultCharacterSets(), item, raw->m_AcquisitionDateTime);
    ReadUID(Id::CreatorVersionUID, DefaultCharacterSets(), item, raw->m_CreatorVersionUID);
    return true;
}

bool ReadEncapsulatedDocumentRecord(const VantelDirectoryRecord& record, InstanceDataRow& row) {
    // The cast looks at the class of the row, not at its row type, so any row derived from the
    // encapsulated document row is accepted.
    auto* document = dynamic_cast<EncapsulatedDocumentDataRow*>(&row);
    if (record.Item == nullptr || document == nullptr) {
        return false;
    }
    const DicomDataSet& item = *record.Item;
    ReadDateAndTime(Id::ContentDate, Id::ContentTime, DefaultCharacterSets(), item,
                    document->m_ContentDateTime);
    // Decoded with the character set the row already carries, so the caller has to fill
    // m_SpecificCharacterSet before this call, or a title outside the default repertoire is read
    // wrongly.
    ReadText(Id::DocumentTitle, row.m_SpecificCharacterSet, item, document->m_DocumentTitle);
    ReadText(Id::MIMETypeOfEncapsulatedDocument, row.m_SpecificCharacterSet, item,
             document->m_MIMETypeOfEncapsulatedDocument);
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
