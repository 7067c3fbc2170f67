#pragma once

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataCollection.h"
#include "DataSet/InstanceCustomDataType.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataTypes/SOPClass.h"
#include "XmlCodec/IXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// An instance row as an "instance" element appended to the parent.
// Full form: "uid", "class", "transfersyntax", "date", "number", then the "image" element of an
// image row or the "rawdata" element of a raw-data row, then "customdata" when the row has one of
// its items. Short form (the lists of a transfer request): the transfer status as attribute
// "status", then "uid", "class", "syntax" and "file".
bool WriteInstanceToXml(const InstanceDataRow& row, IXmlElement& parent, bool shortForm = false);
// Clears the row and fills it from either form. An "image" child is read into an image row and
// fails any other row; "rawdata" is read into a raw-data row and "customdata" into the custom data.
bool ReadInstanceFromXml(IXmlElement& element, InstanceDataRow& row);

// An "instances" element holding the short form of the row, or of every row of the collection in
// its order (an empty element for an empty collection).
bool WriteInstanceListToXml(const InstanceDataRow& row, IXmlElement& parent);
bool WriteInstanceListToXml(DataCollection<InstanceDataRow*>& rows, IXmlElement& parent);
// Empties the collection, then makes one detached row of the data set (SOP class
// UnknownImageStorage) per "instance" child (the name in any case) and reads it; with firstOnly,
// stops after the first. False when the data set makes no row or a row fails to read.
bool ReadInstanceListFromXml(IXmlElement& element, CorePatientDataSet& dataSet,
                             DataCollection<InstanceDataRow*>& rows, bool firstOnly);
// The SOP class the first "class" child records (children named "image" skipped); Unknown when
// there is none or its UID is not in the table.
SOPClass::Enum ReadInstanceSopClassFromXml(IXmlElement& element);

// The "rawdata" element: the acquisition date (else the content date), then the anatomy.
bool WriteRawDataToXml(const RawDataDataRow& row, IXmlElement& instanceElement);
// "anatomicregion" with its meaning, "anatomicregionmodifiers" (code values and meanings joined
// with "\"), "laterality": from the row class that keeps them.
bool WriteAnatomyToXml(const InstanceDataRow& row, IXmlElement& element);
// One "customdata" element with the known items that hold bytes.
bool WriteCustomDataToXml(IXmlElement& instanceElement, const InstanceCustomDataType& customData);

// The readers of what the two writers above write, into the row class that keeps it.
bool ReadRawDataFromXml(IXmlElement& element, RawDataDataRow& row);
bool ReadCustomDataFromXml(IXmlElement& element, InstanceCustomDataType& customData);
// One anatomy value element (key "anatomicregion", "anatomicregionmodifiers" or "laterality");
// false for a child with another key.
bool ReadAnatomyFromXml(int32_t key, IXmlElement& child, InstanceDataRow& row);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
