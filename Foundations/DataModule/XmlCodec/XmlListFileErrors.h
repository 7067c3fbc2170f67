#pragma once

#include "DataSet/DataAdapterError.h"
#include "XmlCodec/XmlFileDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// What the connections of the destination lists report.
inline const XmlFileDataConnection::ErrorCodes kListFileErrors = {
    DataAdapterErrorCode::FileConnectionNotInitialized, DataAdapterErrorCode::FileConnectionFileNotAccessible,
    DataAdapterErrorCode::FileConnectionFolderNotAccessible,
    DataAdapterErrorCode::FileConnectionFolderNotWritable};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
