/*
 * Writes rows to XML and reads them back for the codec tests, through a stand-alone parent element
 * held by a Scratch. A round trip writes the source, parses that text into the target and writes
 * the target, so that a test can compare the two texts.
 */
#include "XmlCodecTesting.h"

#include <gtest/gtest.h>

#include "ExternalTool.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::Testing {

LintVerdict LintDocument(const std::string& text) {
    const std::optional<OrvaneTest::ToolResult> result = OrvaneTest::XmlLint(text);
    if (!result) {
        return LintVerdict::ToolMissing;
    }
    return result->Succeeded() ? LintVerdict::WellFormed : LintVerdict::Malformed;
}

std::string WrittenRow(const DataRow& row) {
    Scratch scratch;
    if (!WriteRowToXml(row, scratch.Parent())) {
        return std::string();
    }
    return scratch.Row().ToString();
}

IXmlElement& Scratch::Row() {
    IXmlElement* row = m_Parent->IterateChildren(nullptr);
    if (row == nullptr) {
        ADD_FAILURE() << "nothing was written";
        // A reference has to be returned even after the failure, so the caller gets an empty
        // element to go on with.
        return *m_Parent->CreateElement("missing");
    }
    return *row;
}

IXmlElement& Scratch::Load(const std::string& xml) {
    // The old parent goes away here, so references from an earlier Row or Load must not be used
    // any more.
    m_Parent = std::make_unique<VantelTiXmlElement>("root");
    m_Parent->AddXml(xml);
    return Row();
}

RowMaker::RowMaker() = default;

RoundTrip WriteReadWrite(const DataRow& source, DataRow& target) {
    RoundTrip texts;
    texts.first = WrittenRow(source);
    Scratch scratch;
    EXPECT_TRUE(ReadRowFromXml(scratch.Load(texts.first), target)) << texts.first;
    texts.second = WrittenRow(target);
    return texts;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::Testing
