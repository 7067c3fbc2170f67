#pragma once

#include "DataTypes/DirectoryRecordType.h"

namespace Orvane {
namespace DataModule {
class InstanceDataRow;
namespace DataAdapterModule {
namespace DicomCodecModule {

class VantelDirectoryRecord;

// The record types that fill an instance row of their own: IMAGE, RAW DATA and ENCAP DOC.
bool HasInstanceRowReader(DirectoryRecordType::Enum type);

// The keys of an instance record of that type into a row of the matching kind (an image, a raw
// data or an encapsulated document row). Keys absent or empty leave the row's fields as they were,
// except that an image without Number of Frames has one frame. False for a record without an item
// or a row of another kind.
bool ReadImageRecord(const VantelDirectoryRecord& record, InstanceDataRow& row);
bool ReadRawDataRecord(const VantelDirectoryRecord& record, InstanceDataRow& row);
bool ReadEncapsulatedDocumentRecord(const VantelDirectoryRecord& record, InstanceDataRow& row);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
