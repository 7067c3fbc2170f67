/*
 * Builds the sample data shared by the mesh tests and turns trees back into comparable text. Node
 * and Processing make the parts that SampleTree assembles, and FillSampleMesh writes that tree and
 * the sample record through a helper. Payloads reduces a tree to its texts, so a test can compare
 * what it read with a fresh SampleTree.
 */
#include "MeshTestSupport.h"

#include "DataSet/EquipmentDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "ExternalTool.h"

#include <iostream>

namespace MeshTest {

using namespace Orvane::ObjectsIO;

std::string XmlLintComplaint(const std::string& text) {
    const std::optional<OrvaneTest::ToolResult> result =
        OrvaneTest::XmlLint(text, OrvaneTest::ToolErrors::Capture);
    if (!result) {
        std::cerr << "xmllint is not installed: the well-formedness check is skipped\n";
        return std::string();
    }
    // The prefix keeps a failure from looking like success: if the tool fails without printing
    // anything, the result is still not empty.
    return result->Succeeded() ? std::string() : "xmllint: " + result->output;
}

MeshNodePtr Node(MeshPartType part, const std::string& payload, MeshBufferType type) {
    auto node = std::make_shared<MeshNode>(part);
    // An empty payload leaves the buffer pointer null instead of setting a buffer of size 0;
    // PlainData tells these two apart.
    if (!payload.empty()) {
        node->SetBuffer(std::make_shared<MeshBuffer>(payload.data(), payload.size(), type));
    }
    return node;
}

ProcessingElementPtr Processing(MeshPartType part, const std::string& payload, const std::string& version) {
    auto element = std::make_shared<ProcessingElement>();
    element->SetPart(part);
    element->SetVersion(version);
    // Fills the buffer the element made for itself, rather than setting a new one; the payload
    // type is XML here, unlike the STL default of Node.
    element->GetBuffer()->Set(payload.data(), payload.size(), MeshBufferXmlFile);
    return element;
}

std::string PlainData(const MeshBufferPtr& buffer) {
    // Taking the size from the buffer keeps payloads with zero bytes whole, and the marker text
    // distinguishes a missing buffer from an empty one.
    return buffer ? std::string(buffer->GetData(), buffer->GetSize()) : std::string("<no buffer>");
}

MeshTree SampleTree() {
    MeshTree tree;
    const MeshNodePtr jaw = Node(11, std::string(400, 'j'));
    jaw->SetProcessing({Processing(5, "decimate 0.5")});
    // Row 0, column 3 is the element the file test reads back as 12.5.
    jaw->SetMatrixElement(0, 3, 12.5);
    const MeshNodePtr tooth = Node(47, "tooth 38 surface", MeshBufferPlyFile);
    auto* root = tree.InsertRoot(jaw);
    tree.AppendChild(root, tooth);
    tree.AppendChild(root, Node(48, "tooth 37 surface"));
    // The same pointer as the first child, so the tree has four positions but three nodes. In
    // prefix order the payloads are the jaw, tooth 38, tooth 37 and tooth 38 again.
    tree.AppendChild(tree.Root()->Child(1), tooth);
    return tree;
}

std::vector<std::string> Payloads(const MeshTree& tree) {
    std::vector<std::string> payloads;
    for (const auto* position : tree.PrefixOrder()) {
        payloads.push_back(PlainData(position->Value()->GetBuffer()));
    }
    return payloads;
}

AcquisitionInformation SampleRecord() {
    AcquisitionInformation record;
    record.m_ProgramUID = "1.2.3";
    record.m_KVP.SetValue(90);
    record.m_VoxelSize[0].SetValue(0.2);
    record.m_VoxelSize[1].SetValue(0.3);
    record.m_VoxelSize[2].SetValue(0.4);
    return record;
}

bool FillSampleMesh(MeshDataSetHelper& helper) {
    // The chain stops at the first step that fails: protection is only set once the tree is
    // written, and the record only after both.
    return helper.WriteTree(SampleTree()) && helper.SetBufferProtection(true) &&
           helper.SetAcquisitionInformation(SampleRecord());
}

Orvane::DataModule::InstanceDataRow* AddLinkedInstance(Orvane::DataModule::PatientDataSet& dataSet,
                                                       Orvane::DataModule::SOPClass::Enum sopClass) {
    using namespace Orvane::DataModule;
    PatientDataRow* patient = dataSet.NewPatientRow();
    StudyDataRow* study = dataSet.NewStudyRow();
    SeriesDataRow* series = dataSet.NewSeriesRow(sopClass);
    EquipmentDataRow* equipment = dataSet.NewEquipmentRow(sopClass);
    InstanceDataRow* instance = dataSet.NewInstanceRow(sopClass);
    // The null checks come first, so no Add call gets a missing row. The links then run from the
    // top down: patient, study, series, then equipment and instance under the series.
    const bool linked = patient && study && series && equipment && instance && dataSet.AddPatient(patient) &&
                        dataSet.AddStudy(patient, study) && dataSet.AddSeries(study, series) &&
                        dataSet.AddEquipment(series, equipment) && dataSet.AddInstance(series, instance);
    return linked ? instance : nullptr;
}

} // namespace MeshTest
