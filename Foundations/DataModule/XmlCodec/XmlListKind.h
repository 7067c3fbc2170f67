#pragma once

#include <cstdint>

#include "DataSet/DataSetType.h"
#include "XmlCodec/XmlDocumentType.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlFileDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// What makes a list document of the suite's XML family: the kind of data set it fills, its document
// type (an XmlDocumentType) and the element holding its rows (an XmlElementId), the root's first child.
struct XmlListKind {
    DataSetType::Enum dataSetType;
    int32_t documentType;
    int32_t listElement;
};

inline const XmlListKind kDicomServerList = {DataSetType::DicomServer, XmlDocumentType::DicomServers,
                                             XmlElementId::DicomServers};
inline const XmlListKind kFileRepositoryList = {
    DataSetType::FileRepository, XmlDocumentType::FileRepositories, XmlElementId::FileRepositories};

// What the connections of the lists report.
inline const XmlFileDataConnection::ErrorCodes kListFileErrors = {
    DataAdapterErrorCode::FileConnectionNotInitialized, DataAdapterErrorCode::FileConnectionFileNotAccessible,
    DataAdapterErrorCode::FileConnectionFolderNotAccessible,
    DataAdapterErrorCode::FileConnectionFolderNotWritable};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
