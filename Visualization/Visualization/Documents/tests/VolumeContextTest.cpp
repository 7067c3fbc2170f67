/*
 * The tests drive a ContextVolume through Read and Write and check how the XML text of a volume
 * context fills its fields and how the fields come back as text. Older documents, told by their
 * version attribute, restore other values than current ones, and numbers survive with six
 * significant digits. The filter tests go through the CVisuPreferences singleton, which outlives a
 * test, so they set the current filter before they rely on it. The last test covers the current
 * context pointer, which belongs to the process and not to a document.
 */
#include "CommaLocale.h"
#include "ContextTestSupport.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "Common/NumberText.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/FilterType.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/ImageFilter.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using ContextTestSupport::Attribute;
using ContextTestSupport::Count;

class VolumeContextTest : public ContextTestSupport::ContextOverVolume {
protected:
    // A failed write is recorded with EXPECT and the text is returned as it stands, because the
    // ASSERT macros return without a value and so need a void function.
    std::string Written() {
        std::string text;
        EXPECT_TRUE(context->Write(text));
        return text;
    }
};

// Three reads follow each other on one context: no version, 1.04 and 1.1. Each must replace what
// the read before it left, so the order matters for what the later checks prove.
TEST_F(VolumeContextTest, ADocumentWithoutVersionRestoresTheLegacyWindow) {
    ASSERT_TRUE(context->Read("<VolumeContext><Lut2D active='1' windowlevel='900'/>"
                              "<OrientedPositions active='1' rPoint0='4'/></VolumeContext>"));
    EXPECT_EQ(context->lut2D.active, 1);
    EXPECT_TRUE(context->lut2D.legacy);
    // Both legacy levels in this test fit 0.1 + 0.9 * level: with no level given, 0.5 becomes
    // 0.55, and the 0.3 of the next document becomes 0.37. The window is taken over unchanged.
    EXPECT_DOUBLE_EQ(context->lut2D.legacyLevel, 0.55);
    EXPECT_DOUBLE_EQ(context->lut2D.legacyWindow, 0.5);
    // The windowlevel of 900 is ignored in a legacy document, although its active flag is read.
    EXPECT_EQ(context->lut2D.windowLevel, 1024.0);
    // Oriented positions exist from version 1.04 on.
    EXPECT_EQ(context->orientedPositions.active, 0);
    EXPECT_EQ(context->orientedPositions.rotationPoint[0], 0.0);

    ASSERT_TRUE(context->Read("<VolumeContext version='1.04'><Lut2D level='0.3' window='0.8'/>"
                              "<OrientedPositions active='1' rPoint0='4' mat_2_15='9'/></VolumeContext>"));
    EXPECT_DOUBLE_EQ(context->lut2D.legacyLevel, 0.37);
    EXPECT_DOUBLE_EQ(context->lut2D.legacyWindow, 0.8);
    // The second document names no active flag, so the 1 from the first read must not linger.
    EXPECT_EQ(context->lut2D.active, 0);
    EXPECT_EQ(context->orientedPositions.active, 1);
    EXPECT_EQ(context->orientedPositions.rotationPoint[0], 4.0);
    EXPECT_EQ(context->orientedPositions.matrices[2][15], 9.0);
    // Only mat_2_15 is in the document. The first entry of that matrix still reads 1, as on the
    // diagonal of an identity matrix, so missing entries are not zeroed.
    EXPECT_EQ(context->orientedPositions.matrices[2][0], 1.0);

    ASSERT_TRUE(
        context->Read("<VolumeContext version='1.1'><Lut2D active='1' windowlevel='900' windowwidth='3000' "
                      "level='0.1'/></VolumeContext>"));
    EXPECT_FALSE(context->lut2D.legacy);
    EXPECT_EQ(context->lut2D.windowLevel, 900.0);
    EXPECT_EQ(context->lut2D.windowWidth, 3000.0);
    // From 1.1 on the level attribute is not used: neither the 0.1 given here nor the 0.37 of the
    // previous read shows up, just the plain 0.5.
    EXPECT_EQ(context->lut2D.legacyLevel, 0.5);
}

TEST_F(VolumeContextTest, ADocumentWithoutPlanesHidesThemInsteadOfTheConstructionDefaults) {
    // The construction defaults are checked first, since otherwise the read below could pass
    // without having changed anything.
    EXPECT_TRUE(context->planes.planes2D);
    EXPECT_EQ(context->planes.planes3DMode, 1);
    ASSERT_TRUE(context->Read("<VolumeContext version='2'/>"));
    EXPECT_FALSE(context->planes.planes2D);
    EXPECT_FALSE(context->planes.planes3D);
    EXPECT_EQ(context->planes.planes3DMode, 0);
    EXPECT_EQ(context->planes.active, 0);

    // The flags are given as words here, 'true' and 'no', where the other documents use digits.
    ASSERT_TRUE(context->Read("<VolumeContext version='2'><Planes active='1' planes2D='true' planes3D='no' "
                              "planes3Dmode='2'/><OrthoPositions active='1' x='3' z='-4'/>"
                              "<CurvedPositions pano='6'/></VolumeContext>"));
    EXPECT_TRUE(context->planes.planes2D);
    EXPECT_FALSE(context->planes.planes3D);
    EXPECT_EQ(context->planes.planes3DMode, 2);
    EXPECT_EQ(context->orthoPositions.x, 3);
    // The y attribute is missing and reads as 0, while its neighbours keep their own values.
    EXPECT_EQ(context->orthoPositions.y, 0);
    EXPECT_EQ(context->orthoPositions.z, -4);
    // An element that is present but has no active attribute is inactive, yet its other values are
    // read.
    EXPECT_EQ(context->curvedPositions.active, 0);
    EXPECT_EQ(context->curvedPositions.pano, 6);
}

TEST_F(VolumeContextTest, TheFilterBlendIsKeptWithinZeroAndOne) {
    // Besides the two bounds, the cases cover a decimal comma, text that is no number (0) and
    // 1e300, which is beyond the range of float and must still end at 1.
    const std::pair<const char*, float> cases[] = {{"1.7", 1.0f}, {"-0.2", 0.0f}, {"0.25", 0.25f},
                                                   {"0,5", 0.5f}, {"abc", 0.0f},  {"1e300", 1.0f}};
    for (const auto& c : cases) {
        // The same assertions run for each case, so the trace names the blend text that failed.
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(context->Read(
            std::string("<VolumeContext version='2'><Filters><Filter name='FILTER_NONE' blend='") + c.first +
            "'/></Filters></VolumeContext>"));
        // An exact comparison works because 0, 0.25, 0.5 and 1 have exact binary forms.
        EXPECT_EQ(context->filter.blend, c.second);
        EXPECT_EQ(context->filter.type, FilterType::FILTER_NONE);
        EXPECT_EQ(context->filter.parameters, "");
    }
}

TEST_F(VolumeContextTest, TheFilterParametersComeFromTheDocumentOrTheFilterType) {
    ASSERT_TRUE(
        context->Read("<VolumeContext version='2'><Filters><Filter name='FILTER_ANTIGAUSSIAN' blend='0.5'>"
                      "<Params K='2' Sigma='0.75'/></Filter></Filters></VolumeContext>"));
    EXPECT_EQ(context->filter.type, FilterType::FILTER_ANTIGAUSSIAN);
    EXPECT_EQ(Attribute(context->filter.parameters, "/Params", "Sigma"), "0.75");
    // The parameters are XML printed back to text, and a NUL from that printing must not end up
    // inside the string.
    EXPECT_EQ(context->filter.parameters.find('\0'), std::string::npos);

    // Without Params, a type other than the current one takes its own default text; the current one keeps
    // what the context held.
    CVisuPreferences::Instance().SetCurrentFilterType(FilterType::FILTER_NONE);
    // The preferences are set explicitly so that the result does not depend on the filter an
    // earlier test left there.
    CVisuPreferences::Instance().SetCurrentFilterParameters("");
    ASSERT_TRUE(context->Read(
        "<VolumeContext><Filters><Filter name='FILTER_ANTIGAUSSIAN'/></Filters></VolumeContext>"));
    EXPECT_EQ(context->filter.parameters, ImageFilter::GetDefaultParameters(FilterType::FILTER_ANTIGAUSSIAN));
    // Without Filters the context keeps the library's current filter.
    ASSERT_TRUE(context->Read("<VolumeContext><Filter name='FILTER_JIM' blend='0.9'/></VolumeContext>"));
    // This Filter element stands directly under the root and not inside Filters, so neither its
    // name nor its blend of 0.9 is taken.
    EXPECT_EQ(context->filter.type, FilterType::FILTER_NONE);
    EXPECT_EQ(context->filter.blend, 0.0f);

    // Writing takes the library's current filter.
    CVisuPreferences::Instance().SetCurrentFilterType(FilterType::FILTER_ANTIGAUSSIAN);
    CVisuPreferences::Instance().SetCurrentFilterParameters("<Params K='3' Sigma='1.5'/>");
    CVisuPreferences::Instance().SetCurrentFilterBlend(0.3f);
    const std::string text = Written();
    // Write also refreshes the context's own filter from the preferences, so the field and the
    // text agree afterwards.
    EXPECT_EQ(context->filter.blend, 0.3f);
    EXPECT_EQ(Attribute(text, "/VolumeContext/Filters/Filter", "name"), "FILTER_ANTIGAUSSIAN");
    // 0.3f widened to double is about 0.300000012, which six significant digits print as 0.3.
    EXPECT_EQ(Attribute(text, "/VolumeContext/Filters/Filter", "blend"), "0.3");
    EXPECT_EQ(Attribute(text, "/VolumeContext/Filters/Filter/Params", "K"), "3");
}

TEST_F(VolumeContextTest, ValuesComeBackWithSixSignificantDigits) {
    // The global locale uses a decimal comma during this test, so the points expected in the text
    // show that the document does not follow the locale.
    OrvaneTest::GlobalLocale comma(OrvaneTest::CommaLocale(true));
    // The values run from about -1142.857 over 0 at index 8 to 1285.714 at index 17. They cover
    // both signs and have no short decimal form.
    for (size_t i = 0; i < context->cropBox.values.size(); ++i)
        context->cropBox.values[i] = 1000.0 / 7.0 * (double(i) - 8.0);
    context->cropBox.active = 1;
    context->cropBox.enabled = true;
    context->camera.active = 1;
    // The very small and very large values force the exponent form, as in 3e+12 below.
    context->camera.position = {1.23456789, -2e-9, 3e12};
    context->camera.viewUp = {0, 0, 1};
    context->orientedPositions.active = 1;
    context->orientedPositions.rotationPoint = {10.5, 20.25, 30.125};
    // Each entry gets a different value, so a swapped index would show. Entry 3 of matrix 1 is
    // sqrt(19) / 3, about 1.45297.
    for (size_t m = 0; m < 3; ++m)
        for (size_t j = 0; j < 16; ++j)
            context->orientedPositions.matrices[m][j] = std::sqrt(double(m * 16 + j)) / 3.0;
    context->lut2D.active = 1;
    context->lut2D.windowLevel = 1234.5678;
    context->orthoPositions = {1, 10, 20, 30};
    context->curvedPositions = {1, -3, 77};
    context->axialPositionActive = 1;
    context->planes = {1, false, true, 3};
    context->SetModelsText("<R3DModels/>");
    const std::string text = Written();
    EXPECT_EQ(Attribute(text, "/VolumeContext", "version"), "2");
    EXPECT_EQ(Attribute(text, "/VolumeContext/Lut2D", "version"), "1.1");
    EXPECT_EQ(Attribute(text, "/VolumeContext/Lut2D", "windowlevel"), "1234.57");
    EXPECT_EQ(Attribute(text, "/VolumeContext/Camera", "pos2"), "3e+12");
    EXPECT_EQ(Attribute(text, "/VolumeContext/CropBox", "point17"), "1285.71");
    EXPECT_EQ(Attribute(text, "/VolumeContext/OrientedPositions", "mat_1_3"), "1.45297");

    // A second context does the reading, so no value can pass by having stayed in the first one.
    ContextVolume read(*volume);
    ASSERT_TRUE(read.Read(text));
    // Values read back equal the rounded originals and not the originals: 1285.714... comes back
    // as 1285.71. The expected value therefore takes the same way through text.
    auto sixDigits = [](double value) { return std::stod(Foundations::Common::DoubleToString(value, '.')); };
    for (size_t i = 0; i < 18; ++i)
        EXPECT_EQ(read.cropBox.values[i], sixDigits(context->cropBox.values[i])) << i;
    for (size_t m = 0; m < 3; ++m)
        for (size_t j = 0; j < 16; ++j)
            EXPECT_EQ(read.orientedPositions.matrices[m][j],
                      sixDigits(context->orientedPositions.matrices[m][j]));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.camera.position[i], sixDigits(context->camera.position[i]));
        // The view direction and the rotation point compare exactly, as values such as 20.25 and
        // 30.125 fit in six digits.
        EXPECT_EQ(read.camera.viewUp[i], context->camera.viewUp[i]);
        EXPECT_EQ(read.orientedPositions.rotationPoint[i], context->orientedPositions.rotationPoint[i]);
    }
    EXPECT_EQ(read.camera.active, 1);
    EXPECT_EQ(read.cropBox.active, 1);
    EXPECT_TRUE(read.cropBox.enabled);
    EXPECT_EQ(read.orthoPositions.z, 30);
    EXPECT_EQ(read.curvedPositions.oblique, -3);
    EXPECT_EQ(read.axialPositionActive, 1);
    EXPECT_EQ(read.planes.planes3DMode, 3);
    EXPECT_FALSE(read.lut2D.legacy);
    // A context read back writes the same document.
    std::string again;
    // Rounding happens once: a value already cut to six digits prints as the same six digits, so
    // the two texts can be equal character for character.
    ASSERT_TRUE(read.Write(again));
    EXPECT_EQ(again, text);
}

TEST_F(VolumeContextTest, TwoSavesKeepTheRenderingModelSettings) {
    context->SetModelsText(
        "<R3DModels><Rendering3D level='1'/><Model name='Realist' version='2.0'>"
        "<ColorSet name='Bone' opacity='0.8'/></Model><Lut3D/><Rendering3D level='2'/></R3DModels>");
    const std::string first = Written();
    // The second save guards the models document held by the context. If writing moved elements
    // out of it instead of copying them, the ColorSet would be missing here.
    const std::string second = Written();
    EXPECT_EQ(Attribute(first, "/VolumeContext/R3DModels/Model/ColorSet", "opacity"), "0.8");
    // Lut3D does not reach the written R3DModels, and of the two Rendering3D elements the one with
    // level 2 remains.
    EXPECT_EQ(Count(first, "/VolumeContext/R3DModels/Lut3D"), 0u);
    // The first of the legacy elements goes from the models document itself.
    EXPECT_EQ(Attribute(first, "/VolumeContext/R3DModels/Rendering3D", "level"), "2");
    EXPECT_EQ(Count(context->GetModelsText(), "/R3DModels/Rendering3D[@level='1']"), 0u);
    EXPECT_EQ(Attribute(second, "/VolumeContext/R3DModels/Model/ColorSet", "opacity"), "0.8");

    // Read back, the models document holds the saved element.
    ContextVolume read(*volume);
    ASSERT_TRUE(read.Read(first));
    EXPECT_EQ(Attribute(read.GetModelsText(), "/R3DModels/Model", "name"), "Realist");
}

TEST_F(VolumeContextTest, LegacyModelElementsJoinTheModelsDocument) {
    ASSERT_TRUE(
        context->Read("<VolumeContext version='1.1'><Rendering3D a='1'/><Lut3D b='2'/></VolumeContext>"));
    const std::string models = context->GetModelsText();
    // The legacy elements stand beside an empty R3DModels and not inside it, so this text has
    // several top elements and the paths below start at the root.
    EXPECT_EQ(Count(models, "/R3DModels[not(*)]"), 1u);
    EXPECT_EQ(Attribute(models, "/Rendering3D", "a"), "1");
    EXPECT_EQ(Attribute(models, "/Lut3D", "b"), "2");
    // A text that does not parse leaves an empty models element and reads as a legacy document.
    ASSERT_TRUE(context->Read("<<< not a document"));
    EXPECT_EQ(Count(context->GetModelsText(), "/R3DModels[not(*)]"), 1u);
    EXPECT_TRUE(context->lut2D.legacy);
    EXPECT_FALSE(context->Read(""));
    // The empty text is refused, yet the read still has an effect: the legacy flag set by the
    // unparsable text is cleared again.
    EXPECT_FALSE(context->lut2D.legacy);
}

TEST_F(VolumeContextTest, ReadingAppendsTheDocumentsToolsToThoseHeld) {
    CCutPlaneResamplesTool tool;
    tool.active = true;
    tool.type = CutToolType::e_Arch;
    tool.curvePlane.points = {{1, 2, 3}};
    ASSERT_TRUE(context->GetToolList().AddTool(tool));
    const std::string text = Written();
    EXPECT_EQ(Count(text, "/VolumeContext/ResamplesTools/ResamplesTool/Resample/CurveSurface/Point"), 1u);
    // The SegmentsTools element is written although no segment tool was added.
    EXPECT_EQ(Count(text, "/VolumeContext/SegmentsTools"), 1u);
    ASSERT_TRUE(context->Read(text));
    // The context still holds the tool it wrote, so reading its own text back gives 1 + 1 = 2. A
    // caller that wants just the document's tools has to clear the list first.
    EXPECT_EQ(context->GetToolList().GetToolsOfKind(CutToolType::e_Resample).size(), 2u);
    context->GetToolList().Clear();
    EXPECT_TRUE(context->GetToolList().GetToolsOfKind(CutToolType::e_Resample).empty());
}

TEST_F(VolumeContextTest, TheSavedDocumentHasNoTrailingNulAndIsWellFormed) {
    context->SetModelsText("<R3DModels><Model name='Realist'/></R3DModels>");
    const std::string text = Written();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(context->GetModelsText().find('\0'), std::string::npos);
    // The NUL checks come before the skip, so they run on machines without xmllint too.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    OrvaneTest::ScopedTempDir folder;
    // Whatever NULs the library's printing appends, the stored file carries none.
    ASSERT_TRUE(VisuUtils::SaveXmlText(folder.File("context.xml"), text + std::string(2, '\0')));
    const OrvaneTest::ToolResult result =
        OrvaneTest::RunTool({"xmllint", "--noout", folder.File("context.xml")});
    EXPECT_TRUE(result.Succeeded()) << result.output;
    // The file must equal the text without the two added NULs, so saving strips those and changes
    // nothing else.
    EXPECT_EQ(OrvaneTest::ReadFile(folder.File("context.xml")), text);
}

TEST_F(VolumeContextTest, TheCurrentContextIsReachedOnlyWhileItExists) {
    // Clearing the pointer first makes the test independent of any context that was current
    // before.
    SetCurrentContextVolume(nullptr);
    EXPECT_FALSE(HasCurrentContextVolume());
    // A try block is used instead of EXPECT_THROW because the message is checked as well.
    try {
        GetCurrentContextVolume();
        FAIL() << "no exception";
    } catch (const Visualization::CustomException& error) {
        EXPECT_STREQ(error.what(), "invalid ContextVolume pointer");
    }
    SetCurrentContextVolume(context.get());
    EXPECT_EQ(&GetCurrentContextVolume(), context.get());
    // The context is destroyed while it is the current one. Its destruction must withdraw the
    // pointer, or later callers would reach a dead object.
    context.reset();
    EXPECT_FALSE(HasCurrentContextVolume());
}

} // namespace
