// The rendering configuration as start-up checks it, and the annotation presets file.
#include "Core/Presets/AnnotationPresetsManager.h"
#include "Core/Presets/VeloRenderingManager.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>

using OrvaneTest::ScopedTempDir;

namespace {

const char* const Catalogue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<RenderingParameters version=\"3.0\">\n"
                              " <Directories/>\n <ManufacturerAkas/>\n <Manufacturers/>\n <ColorSets/>\n"
                              " <Associations/>\n <Defaults/>\n</RenderingParameters>\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

} // namespace

TEST(RenderingConfiguration, ReadsOnlyACatalogueOfItsVersionWithItsFourSections) {
    ScopedTempDir dir;
    const std::string path = dir.File("RenderingConfigParameters.xml");
    const struct Case {
        const char* what;
        std::string text;
        bool loads;
    } cases[] = {
        {"a catalogue", Catalogue, true},
        {"another version", Replaced(Catalogue, "3.0", "2.0"), false},
        {"another root",
         Replaced(Replaced(Catalogue, "<RenderingParameters", "<Rendering"), "</RenderingParameters",
                  "</Rendering"),
         false},
        {"no colour sets", Replaced(Catalogue, " <ColorSets/>\n", ""), false},
        {"no XML", "RenderingParameters", false},
    };
    for (const Case& c : cases) {
        OrvaneTest::WriteFile(path, c.text);
        VeloRenderingManager::GetInstance().SetConfigFile(path);
        EXPECT_EQ(VeloRenderingManager::GetInstance().Load(), c.loads) << c.what;
    }
    VeloRenderingManager::GetInstance().SetConfigFile(dir.File("missing.xml"));
    EXPECT_FALSE(VeloRenderingManager::GetInstance().Load());
    VeloRenderingManager::DestroyInstance();
    EXPECT_FALSE(VeloRenderingManager::HasInstance());
}

TEST(AnnotationPresets, ReadsTheValidPresetsUpToTheFirstThatIsNot) {
    ScopedTempDir dir;
    const std::string path = dir.File("AnnotationPresets.xml");
    OrvaneTest::WriteFile(path,
                          "<?xml version=\"1.0\"?>\n<AnnotationPresets version=\"1.0\">\n <Annotations>\n"
                          "  <Annotation name=\"Caries\" caption=\"Caries{-cr-}{-eof-}distal\"/>\n"
                          "  <Annotation name=\"Root\" caption=\"Root canal\"/>\n"
                          "  <Annotation name=\"\" caption=\"no name\"/>\n"
                          "  <Annotation name=\"Late\" caption=\"never read\"/>\n"
                          " </Annotations>\n</AnnotationPresets>\n");
    AnnotationPresetsManager& manager = AnnotationPresetsManager::GetInstance();
    manager.SetFileName(path);
    manager.Read();
    ASSERT_EQ(manager.GetAnnotations().size(), 2u);
    EXPECT_EQ(manager.GetAnnotations()[0].caption, "Caries\r\ndistal");
    EXPECT_EQ(manager.GetAnnotations()[1].name, "Root");

    OrvaneTest::WriteFile(path, "<AnnotationPresets version=\"2.0\"><Annotations>"
                                "<Annotation name=\"A\" caption=\"B\"/></Annotations></AnnotationPresets>");
    manager.Read();
    EXPECT_TRUE(manager.GetAnnotations().empty());
    manager.SetFileName(dir.File("missing.xml"));
    manager.Read();
    EXPECT_TRUE(manager.GetAnnotations().empty());
}
