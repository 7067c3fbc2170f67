#pragma once

#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/TransferDataRow.h"
#include "XmlCodec/IXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// One row as one element ("patient", "study", "series", "equipment", "transfer") appended to the
// parent, holding one value element per field that has a value. A writer answers false only when
// an element cannot be made; the partial row element then stays in the tree.
//
// A reader clears the row, then walks the element's child nodes in document order and reads each
// child whose "key" names one of the row element's fields (in any case); every other child is
// skipped. The readers answer true.
bool WritePatientToXml(const PatientDataRow& row, IXmlElement& parent);
bool ReadPatientFromXml(IXmlElement& element, PatientDataRow& row);
bool WriteStudyToXml(const StudyDataRow& row, IXmlElement& parent);
bool ReadStudyFromXml(IXmlElement& element, StudyDataRow& row);
bool WriteSeriesToXml(const SeriesDataRow& row, IXmlElement& parent);
bool ReadSeriesFromXml(IXmlElement& element, SeriesDataRow& row);
// The secondary-capture device of an SC equipment row (and of no other class) is written too.
// The reader also restores the software versions, and for an SC equipment row its device.
bool WriteEquipmentToXml(const EquipmentDataRow& row, IXmlElement& parent);
bool ReadEquipmentFromXml(IXmlElement& element, EquipmentDataRow& row);
bool WriteTransferToXml(const TransferDataRow& row, IXmlElement& parent);
bool ReadTransferFromXml(IXmlElement& element, TransferDataRow& row);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
