#pragma once

#include <memory>
#include <string>

#include "DataSet/DataRow.h"
#include "DataSet/PatientDataSet.h"
#include "XmlCodec/VantelTiXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::Testing {

// What an independent XML reader says of a document.
enum class LintVerdict { ToolMissing, WellFormed, Malformed };
LintVerdict LintDocument(const std::string& text);

// The compact XML of the element the row writes, written into a stand-alone parent; "" when the
// writer refuses the row.
std::string WrittenRow(const DataRow& row);

// A parent element that outlives the wrappers handed out while a test writes and reads.
class Scratch {
public:
    Scratch() : m_Parent(std::make_unique<VantelTiXmlElement>("root")) {}
    VantelTiXmlElement& Parent() { return *m_Parent; }
    // The first child of the parent (the row element written into it).
    IXmlElement& Row();
    // Parses the text as the only child of a fresh parent and answers it.
    IXmlElement& Load(const std::string& xml);

private:
    std::unique_ptr<VantelTiXmlElement> m_Parent;
};

// Rows made by a patient data set, detached and owned by it.
class RowMaker {
public:
    RowMaker();
    PatientDataSet& DataSet() { return m_DataSet; }
    template <typename RowT> RowT& Instance(SOPClass::Enum sopClass) {
        return *static_cast<RowT*>(m_DataSet.NewInstanceRow(sopClass));
    }

private:
    PatientDataSet m_DataSet;
};

// Written, read into a fresh row of the same kind, written again: the two texts.
struct RoundTrip {
    std::string first;
    std::string second;
};
RoundTrip WriteReadWrite(const DataRow& source, DataRow& target);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::Testing
