// The elements the sections write, judged by an independent XML checker.
#include "ConfigTestSupport.h"

#include "Core/Parameters/ImplantDimensions.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParameters.h"

#include "ExternalTool.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Decoding as UTF-8 keeps the accented letters in the test texts independent of the locale.
wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// Texts that XML must escape, and characters beyond ASCII.
const char* const Awkward = "Implant <36> & \"left\" 'é' ]]>";

// Each element is turned into text and handed to xmllint on its own, so a failure points to one
// writer. Only well-formedness is judged here, not names or values.
TEST(SectionDocuments, EveryElementWrittenIsWellFormed) {
    if (!OrvaneTest::HaveTool("xmllint")) {
        GTEST_SKIP() << "xmllint is not installed: the written elements are not checked";
    }
    VeloTest::UseColourNames();
    // The awkward text goes into two fields, and the colour has an alpha of 128, so it is not
    // opaque.
    VeloParamImplant implant(12345678, wxColour(10, 20, 30, 128), true, W(Awkward), W(Awkward), W("b"),
                             W("m"), W("v"), ImplantDimensions(4.1, 3.5, 11.5, 13.0), {1.5, 2.0, -3.0});
    VeloParamMeasure measure(4, 3, 0x200008, 2.5, wxColour(0, 255, 0), false, W(Awkward));
    // Points make the measure write its list; a later row covers a measure that has none.
    measure.m_Points = {{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}};
    // The set nests several sections under one root, including the awkward texts of the implant
    // and the measure.
    VeloParameters set;
    set.Add(18, implant, false);
    set.Add(14, measure, false);
    set.Add(8, VeloParamLevels(0.2, 0.8), false);
    set.Add(0, VeloParamImageAdjustment(), false);
    set.Add(15, VeloParamCutPlaneMode(2), false);

    // The functions build their element only when the loop calls them. Those with [&] refer to the
    // locals above, which must therefore outlive the table.
    const struct {
        const char* name;
        std::function<std::unique_ptr<wxXmlNode>()> write;
    } elements[] = {
        {"image adjustment",
         [] { return VeloParamImageAdjustment(0.25, 0.75, true, 0, 0, false, 2, "", false).WriteXml(); }},
        {"crop tool", [] { return VeloParamShowCropTool(false).WriteXml(); }},
        {"3D tools", [] { return VeloParam3DTools(true).WriteXml(); }},
        {"implant", [&] { return implant.WriteXml(); }},
        {"implant dimensions", [] { return ImplantDimensions(4.1, 3.5, 11.5, 13.0).DimensionsToXml(); }},
        {"measure", [&] { return measure.WriteXml(); }},
        {"measure without points", [] { return VeloParamMeasure().WriteXml(); }},
        {"cut-plane mode", [] { return VeloParamCutPlaneMode(1).WriteXml(); }},
        {"levels", [] { return VeloParamLevels(0.2, 0.8).WriteXml(); }},
        {"parameter set", [&] { return set.WriteXml(); }},
        {"empty parameter set", [] { return VeloParameters().WriteXml(); }},
    };
    for (const auto& element : elements) {
        const std::string text = VeloTest::XmlText(element.write());
        const auto lint = OrvaneTest::XmlLint(text, OrvaneTest::ToolErrors::Capture);
        // This has to stop the test, since the next line dereferences the optional.
        ASSERT_TRUE(lint.has_value());
        // The message carries the element's name, its full text and the tool's output, enough to
        // find the bad character without a second run.
        EXPECT_TRUE(lint->Succeeded()) << element.name << ":\n" << text << "\n" << lint->output;
    }
}

} // namespace
