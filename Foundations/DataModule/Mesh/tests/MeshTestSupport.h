#pragma once

#include "DataSet/PatientDataSet.h"
#include "Mesh/MeshDataSetHelper.h"
#include "Mesh/MeshNode.h"

#include <string>
#include <vector>

namespace MeshTest {

// xmllint's verdict on a document text: "" when it is well-formed, its complaint otherwise; "" with a
// message when the tool is missing.
std::string XmlLintComplaint(const std::string& text);

// A new node of that part with a payload of the given bytes, or none for an empty text.
Orvane::ObjectsIO::MeshNodePtr Node(Orvane::ObjectsIO::MeshPartType part, const std::string& payload = std::string(),
                                    Orvane::ObjectsIO::MeshBufferType type = Orvane::ObjectsIO::MeshBufferStlFile);
Orvane::ObjectsIO::ProcessingElementPtr Processing(Orvane::ObjectsIO::MeshPartType part, const std::string& payload,
                                                   const std::string& version = "1.0");
std::string PlainData(const Orvane::ObjectsIO::MeshBufferPtr& buffer);

// A jaw (a processing step, a placed matrix) with two teeth, the first tooth standing again under the
// second; and the plain payloads of a tree's positions in pre-order.
Orvane::ObjectsIO::MeshTree SampleTree();
std::vector<std::string> Payloads(const Orvane::ObjectsIO::MeshTree& tree);
// Program UID "1.2.3", 90 kV and a voxel size of 0.2, 0.3, 0.4.
Orvane::ObjectsIO::AcquisitionInformation SampleRecord();
// The sample tree with protected node payloads and the sample record, on a created helper.
bool FillSampleMesh(Orvane::ObjectsIO::MeshDataSetHelper& helper);

// A new instance of the class under a new patient, study, series and equipment of the data set; null
// when a row cannot be made or linked.
Orvane::DataModule::InstanceDataRow* AddLinkedInstance(Orvane::DataModule::PatientDataSet& dataSet,
                                                       Orvane::DataModule::SOPClass::Enum sopClass);

} // namespace MeshTest
