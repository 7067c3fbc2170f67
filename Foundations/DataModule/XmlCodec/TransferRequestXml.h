#pragma once

#include "DataSet/DestinationDataRow.h"
#include "DataSet/TransferDataRow.h"
#include "DataSet/TransferDataSet.h"
#include "XmlCodec/IXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

// The request document of one transfer of the queue, its root's children: "transfer", "patient",
// "study", "series", "equipment", "instances" (the short form of the instance of an instance transfer,
// or of every instance of the series of a series transfer) and the destination ("dicomserver" or
// "filerepository").

// The whole request appended to the root, in that order; false, with nothing appended, when the
// transfer's series, equipment, study, patient or destination (or, for a series transfer, every
// instance) cannot be found. With `replace`, only the root's first "transfer" child is replaced by the
// transfer as it is now, every other child keeping its place and content; false when the root has no
// such child.
bool WriteTransferRequest(TransferDataRow& transfer, DestinationDataRow* destination,
                          XmlCodecModule::IXmlElement& root, bool replace);

// Reads the root's child elements, in any order (others, text and comments are passed over), into new
// rows of the data set, the transfer row and the destination row (made for the document's kind: a
// "dicomserver" in a file copy request, or a "filerepository" in a DICOM store request, fails the
// read), then adds the transfer with its rows (TransferDataSet::AddTransfer): one instance makes an
// instance transfer, none or several a series transfer. With firstInstanceOnly only the first
// "instance" is read. Nothing is added when a read fails.
bool ReadTransferRequest(XmlCodecModule::IXmlElement& root, TransferDataSet& dataSet,
                         TransferDataRow* transfer, DestinationDataRow* destination, bool firstInstanceOnly);

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
