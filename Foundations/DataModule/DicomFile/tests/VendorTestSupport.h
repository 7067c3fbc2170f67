#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "Common/TextHelpers.h"
#include "DataSet/DataElementVisitor.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapter.h"

namespace VendorTest {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

// The DICOM file of a dump of the shared fixtures, written by DCMTK's dump2dcm; "" when it could not
// be made (the caller checks for the tool first).
inline std::string MakeFixture(const std::string& dump, const std::string& folder) {
    const std::string name = dump.substr(dump.find_last_of('/') + 1);
    const std::string file = folder + "/" + name.substr(0, name.find('.')) + ".dcm";
    const OrvaneTest::ToolResult made = OrvaneTest::RunTool(
        {"dump2dcm", OrvaneTest::TestDataDir() + "/" + dump, file}, OrvaneTest::ToolErrors::Capture);
    return made.Succeeded() ? file : std::string();
}

// Every element of a walk with its structure marks: kind, tag, VR, value length and value texts
// (the codec's and the one for people). Sequences and items report no length: how a file encodes
// theirs is no part of their content.
class WalkLines : public DataAdapterModule::DataElementVisitor {
public:
    bool Visit(DicomDataElement& element) override {
        const bool structure = element.ElementKind != DataElementKind::Element;
        lines.push_back(Format("%d (%04X,%04X) %d %u ", int(element.ElementKind), element.Group,
                               element.Element, int(element.VR),
                               structure ? 0u : unsigned(element.ValueLength)) +
                        element.GetValueText() + " | " + element.GetDisplayText(Encoding::UTF8));
        return true;
    }
    std::vector<std::string> lines;
};

// Line by line, so that a difference shows as itself.
inline void ExpectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                            const std::string& what) {
    EXPECT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i], expected[i]) << what << ", line " << i;
}

// The walk of an adapter's file.
inline std::vector<std::string> Walk(DicomFileDataAdapter& adapter) {
    WalkLines walk;
    EXPECT_TRUE(adapter.ForEachElement(walk));
    return walk.lines;
}

} // namespace VendorTest
