#pragma once

#include <vector>

#include "DataSet/WorkItemDataRow.h"
#include "DataTypes/DicomServerDataType.h"
#include "DicomServices/NetworkServicesCalls.h"
#include "DicomVendor/DcmScu32.h"

// The byte blocks a worklist query hands to the DICOM network library, and the filling of a work
// item from one of its answers.
namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The peer: host and called AE title (each at most 29 characters), the port.
std::vector<unsigned char> MakeAssociationBlock(const PeerTexts& peer);
// The matching keys: the filter's values that are set, each cut at its field's size.
std::vector<unsigned char> MakeKeyBlock(const WorkItemDataRow& filter);
// The answer's texts into the work item's attributes; a null or empty text sets nothing.
void ReadWorkItemAnswer(const EtDcmWorklistAnswer& answer, WorkItemDataRow& workItem);

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
