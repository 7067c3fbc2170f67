#pragma once

#include "DataSet/DataRow.h"
#include "DataSet/DicomServerDataRow.h"
#include "DataSet/FileRepositoryDataRow.h"
#include "XmlCodec/IXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// A whole row written into (or filled from) an element of the suite's documents, by the row's
// category: patient, study, series, equipment, the instance family (full form), DICOM servers and
// file repositories, transfers. Any other row (reports, implant rows, none) has no mapping: false,
// and nothing is appended or changed.
bool WriteRowToXml(const DataRow& row, IXmlElement& parent);
bool ReadRowFromXml(IXmlElement& element, DataRow& row);

// The destination rows' own elements, for the lists of servers and repositories.
bool WriteDicomServerRowToXml(const DicomServerDataRow& row, IXmlElement& parent);
bool WriteFileRepositoryRowToXml(const FileRepositoryDataRow& row, IXmlElement& parent);
bool ReadDicomServerRowFromXml(IXmlElement& element, DicomServerDataRow& row);
bool ReadFileRepositoryRowFromXml(IXmlElement& element, FileRepositoryDataRow& row);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
