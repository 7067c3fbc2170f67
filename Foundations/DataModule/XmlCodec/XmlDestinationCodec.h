#pragma once

#include "DataTypes/DicomServerDataType.h"
#include "DataTypes/FileRepositoryDataType.h"
#include "XmlCodec/IXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// A transfer destination's settings as one element ("dicomserver", "filerepository") with
// "version" "1.0", holding a "string", "number" or "boolean" value element per field that has a
// value. The run-time flag of a DICOM server is neither written nor read. False only when an
// element cannot be made.
bool WriteDicomServerToXml(const DicomServerDataType& server, IXmlElement& parent);
bool WriteFileRepositoryToXml(const FileRepositoryDataType& repository, IXmlElement& parent);
// The settings are cleared, then each child whose "key" names a field (in any case) gives it its
// "value": texts as UTF-8, flags in any of the boolean words, numbers as decimal (0 when the text
// is none). Other children are passed over. Always true.
bool ReadDicomServerFromXml(IXmlElement& element, DicomServerDataType& server);
bool ReadFileRepositoryFromXml(IXmlElement& element, FileRepositoryDataType& repository);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
