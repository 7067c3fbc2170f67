#include "MeshTestSupport.h"

#include "DataSet/EquipmentDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <iostream>

namespace MeshTest {

using namespace Orvane::ObjectsIO;

std::string XmlLintComplaint(const std::string& text) {
    if (!OrvaneTest::HaveTool("xmllint")) {
        std::cerr << "xmllint is not installed: the well-formedness check is skipped\n";
        return std::string();
    }
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("document.xml");
    OrvaneTest::WriteFile(path, text);
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool({"xmllint", "--noout", path}, OrvaneTest::ToolErrors::Capture);
    return result.Succeeded() ? std::string() : "xmllint: " + result.output;
}

MeshNodePtr Node(MeshPartType part, const std::string& payload, MeshBufferType type) {
    auto node = std::make_shared<MeshNode>(part);
    if (!payload.empty()) {
        node->SetBuffer(std::make_shared<MeshBuffer>(payload.data(), payload.size(), type));
    }
    return node;
}

ProcessingElementPtr Processing(MeshPartType part, const std::string& payload, const std::string& version) {
    auto element = std::make_shared<ProcessingElement>();
    element->SetPart(part);
    element->SetVersion(version);
    element->GetBuffer()->Set(payload.data(), payload.size(), MeshBufferXmlFile);
    return element;
}

std::string PlainData(const MeshBufferPtr& buffer) {
    return buffer ? std::string(buffer->GetData(), buffer->GetSize()) : std::string("<no buffer>");
}

Orvane::DataModule::InstanceDataRow* AddLinkedInstance(Orvane::DataModule::PatientDataSet& dataSet,
                                                       Orvane::DataModule::SOPClass::Enum sopClass) {
    using namespace Orvane::DataModule;
    PatientDataRow* patient = dataSet.NewPatientRow();
    StudyDataRow* study = dataSet.NewStudyRow();
    SeriesDataRow* series = dataSet.NewSeriesRow(sopClass);
    EquipmentDataRow* equipment = dataSet.NewEquipmentRow(sopClass);
    InstanceDataRow* instance = dataSet.NewInstanceRow(sopClass);
    const bool linked = patient && study && series && equipment && instance && dataSet.AddPatient(patient) &&
                        dataSet.AddStudy(patient, study) && dataSet.AddSeries(study, series) &&
                        dataSet.AddEquipment(series, equipment) && dataSet.AddInstance(series, instance);
    return linked ? instance : nullptr;
}

} // namespace MeshTest
