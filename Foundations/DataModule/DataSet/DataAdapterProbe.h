#pragma once

#include <memory>
#include <string>

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterType.h"

namespace Orvane::DataModule::DataAdapterModule {

// Which adapter reads a file, told from its first bytes alone through the file signature table
// (MatchFileSignature): the file name plays no part. At most GetSignatureProbeLength bytes are read.
//
// -1 when the path does not name a regular file that opens for reading, when the file is empty or
// cannot be read, and when no row of the table matches. A row whose offset plus length lies past
// the end of a short file is never matched.
DataAdapterType::Enum ProbeDataAdapterType(const std::string& path);

// The name callers that only need the file's kind use; the same answer.
DataAdapterType::Enum DetectDataAdapterType(const std::string& path);

// The probe recognises the file.
bool IsSupportedDataFile(const std::string& path);

// A new, initialised adapter of the probed type with the path as its connection text; null when
// the probe does not recognise the file or when no adapter of that type can be made (a suite
// document of a kind no adapter reads, a type whose maker is not registered, an adapter whose
// initialisation fails). The caller owns the adapter.
std::unique_ptr<DataAdapter> CreateDataAdapterForFile(const std::string& path);

} // namespace Orvane::DataModule::DataAdapterModule
