#pragma once

#include "DataSet/PatientDataSet.h"
#include "Mesh/MeshNode.h"

#include <string>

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

// A new instance of the class under a new patient, study, series and equipment of the data set; null
// when a row cannot be made or linked.
Orvane::DataModule::InstanceDataRow* AddLinkedInstance(Orvane::DataModule::PatientDataSet& dataSet,
                                                       Orvane::DataModule::SOPClass::Enum sopClass);

} // namespace MeshTest
