// The print templates the build installs beside the viewer, read by the film composer's own reader as
// the print application reads them: each a template document of the film composer's format (root
// "template" of its namespace, version "1.1.0.0"), well formed for xmllint, its page of A4 filled from
// a series as the viewer prints one (the slices in one file, its two localizers beside) without a
// placeholder, printed on as many sheets as its slices need, and written back by the film composer's
// writer into the same pages and frames.
#include "DicomFile/VantelFileDataAdapter.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Printing/CompositionSerializer.h"
#include "FcLib/Printing/PrintEntry.h"
#include "FcLib/Printing/TemplateFile.h"
#include "XmlCodec/VantelTiXmlDocument.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "MultiFrameDicom.h"
#include "PdfPrinting.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument;

namespace {

std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(ORVANE_BUILD_TEMPLATES))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// A series of thirty slices and its two localizers, in files of the folder.
struct Series {
    std::string slices, first, second;
};

Series WriteSeries(const OrvaneTest::ScopedTempDir& dir) {
    Series series{dir.File("slices.dcm"), dir.File("axial.dcm"), dir.File("panoramic.dcm")};
    EXPECT_TRUE(FcTest::WriteMultiFrameDicom(series.slices, 30, 250, 200));
    EXPECT_TRUE(FcTest::WriteMultiFrameDicom(series.first, 1, 400, 400));
    EXPECT_TRUE(FcTest::WriteMultiFrameDicom(series.second, 1, 600, 300));
    return series;
}

struct Frames {
    int pages = 0;
    int frames = 0;
    std::vector<std::string> sources;
    int multiFrameRequests = 0;
    int sheets = 0;
};

Frames Read(const FcLib::ParameterRoot& root) {
    Frames read;
    for (FcLib::ParameterPage* page : root.GetChildren()) {
        ++read.pages;
        read.sheets += page->GetPageCount();
        for (const FcLib::ParameterFrame* child : page->GetChildren()) {
            ++read.frames;
            const auto* image = dynamic_cast<const FcLib::ParameterFrameImage*>(child);
            if (image == nullptr)
                continue;
            read.multiFrameRequests += image->GetMultiFrameRequest() ? 1 : 0;
            const auto container = image->GetImageContainer();
            read.sources.push_back(container ? container->GetSourcePath().utf8_string() : std::string());
        }
    }
    return read;
}

} // namespace

TEST(ShippedTemplates, TheBuildInstallsTheTemplateOfEveryLayoutTheTemplatesPageAssigns) {
    std::vector<std::string> names;
    for (const std::string& file : ShippedTemplates())
        names.push_back(fs::path(file).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"A4 black - 1to1 - 4views.rpt", "A4 black - 1to1 - Curved.rpt",
                                                "A4 black - 1to1 - Single View.rpt", "A4 white - Custom - Full.rpt"}));
}

// What each template makes of the series of thirty slices of 250 x 200 pixels (0.265 mm each, the
// spacing of files that give none: 66 x 53 mm) and its two localizers: its frames, the image frames'
// sources in the frames' order, and the sheets its print takes. At true size a sheet of the layouts with
// localizers holds two columns of three slices (a frame of 190 x 198 mm), of Single View two columns of
// four (190 x 260 mm); the Custom Slicing tab's fits all thirty on one sheet.
struct Expected {
    const char* name;
    int frames;
    // 's' the slices, 'a' the first localizer, 'p' the second.
    const char* sources;
    int sheets;
};

const Expected Layouts[] = {
    {"A4 black - 1to1 - 4views.rpt", 9, "sap", 5},
    {"A4 black - 1to1 - Curved.rpt", 9, "sap", 5},
    {"A4 black - 1to1 - Single View.rpt", 7, "s", 4},
    {"A4 white - Custom - Full.rpt", 9, "sap", 1},
};

TEST(ShippedTemplates, EachReadsAsATemplateFillsItsFramesFromASeriesAndPrints) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display: text frames take the system font";
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    OrvaneTest::ScopedTempDir dir;
    const Series series = WriteSeries(dir);
    const std::vector<std::string> files = ShippedTemplates();
    ASSERT_EQ(files.size(), std::size(Layouts));
    for (std::size_t t = 0; t < files.size(); ++t) {
        const std::string& file = files[t];
        const Expected& expected = Layouts[t];
        SCOPED_TRACE(file);
        ASSERT_EQ(fs::path(file).filename().string(), expected.name);
        if (OrvaneTest::HaveTool("xmllint")) {
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", file}).Succeeded());
        }
        VantelTiXmlDocument document;
        ASSERT_TRUE(FcLib::ReadTemplateFile(file, document));
        const TiXmlElement* root = document.FirstChildElement();
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(root->Value(), "template");
        EXPECT_STREQ(root->Attribute("xmlns"), "urn:vantel-schema-filmcomposer");
        const TiXmlElement* header = root->FirstChildElement("HEADER");
        ASSERT_NE(header, nullptr);
        ASSERT_NE(header->FirstChildElement("xml_template"), nullptr);
        EXPECT_STREQ(header->FirstChildElement("xml_template")->Attribute("version"), "1.1.0.0");

        // A pool for each document, as a print job has: a pool hands an image out once, then copies.
        const auto pool = [&series] {
            FcLib::FromDataset::Dummy progress;
            return std::make_unique<FcLib::DataObjectPool>(
                std::vector<wxString>{wxString::FromUTF8(series.slices), wxString::FromUTF8(series.first),
                                      wxString::FromUTF8(series.second)},
                std::vector<wxString>(3), progress, false);
        };
        const auto readPool = pool();
        FcLib::ParameterRoot read(&document, readPool.get());
        const Frames frames = Read(read);
        ASSERT_EQ(frames.pages, 1);
        const wxRect sheet = static_cast<const FcLib::ParameterFrame*>(read.GetChildren().front())->GetRect();
        EXPECT_EQ(sheet.GetSize(), wxSize(210, 297)) << "A4";
        // The slices in the one frame of several images; each localizer the layout has once in a frame of
        // its own, none missing.
        EXPECT_EQ(frames.frames, expected.frames);
        EXPECT_EQ(frames.multiFrameRequests, 1);
        std::string sources;
        for (const std::string& source : frames.sources)
            sources += source == series.slices ? 's' : source == series.first ? 'a' : source == series.second ? 'p' : '?';
        EXPECT_EQ(sources, expected.sources);

        // Written back by the film composer's writer, it reads into the same pages and frames.
        FcLib::CompositionSerializer writer(true);
        read.Accept(writer);
        VantelTiXmlDocument written;
        ASSERT_TRUE(written.ParseText(writer.PrintedText()));
        const auto writtenPool = pool();
        const Frames reread = Read(FcLib::ParameterRoot(&written, writtenPool.get()));
        EXPECT_EQ(reread.pages, frames.pages);
        EXPECT_EQ(reread.frames, frames.frames);
        EXPECT_EQ(reread.sources, frames.sources);

        // Printed as the print application prints it: a sheet for each page of slices.
        FcTest::PdfPrintRunner runner(dir.File("printed.pdf"), wxSize(210, 297), 72);
        const Orvane::ServiceToken installed = FcLib::Services::PrintJobRunners().Install(&runner);
        const auto printPool = pool();
        EXPECT_EQ(FcLib::PrintTemplate(document, printPool.get()), FcLib::PrintOutcome::Printed);
        EXPECT_EQ(frames.sheets, expected.sheets);
        EXPECT_EQ(runner.PagesPrinted(), expected.sheets);
    }
}
