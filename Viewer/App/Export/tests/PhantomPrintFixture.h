#pragma once

// The viewer's printing as it runs: the real canvas over the visualization library on the head phantom
// (an X server of the test's own), the patient's file-system source with one analysis, the print
// program's stand-in and a template folder. What the print program was handed is read back and judged
// by xmllint, dcmdump and dciodvfy.
#include "PrintTestFixture.h"

#include "App/Export/PrintManager.h"
#include "App/Export/SnapshotManager.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Views/VeloCanvas3D.h"

#include "Core/Images/TemporaryFolders.h"

#include "DataSources/IOWrapperManager.h"
#include "DataSources/ObjectDescription.h"
#include "DicomDump.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "Image/NxImage.h"
#include "PhantomInLibrary.h"
#include "RenderingTestSupport.h"
#include "Visualization/Realist/ArchAlgorithms.h"
#include "VisuCore/Layouts/VisuImageContainer.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sizer.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace PrintTest {

namespace fs = std::filesystem;


inline constexpr int Side = 64;

inline int Grey(const RenderingTestSupport::Rgb& rgb) {
    return (rgb[0] + rgb[1] + rgb[2]) / 3;
}

// What the print program was handed: the files its command file names, and how.
struct Handed {
    std::string deleteImages;
    std::vector<std::string> images;
    std::vector<std::string> overlays;
};

class PhantomPrint : public VeloTest::FreshStores {
protected:
    // The phantom's voxels along each axis (0.2 mm each).
    virtual int PhantomSide() const { return Side; }
    void SetUp() override {
        FreshStores::SetUp();
        delete wxLog::SetActiveTarget(new wxLogStderr);
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        RenderingTestSupport::PinGraphicsDriver();
        library = std::make_unique<ViewTest::PhantomInLibrary>();
        ASSERT_TRUE(library->Load(File("patient"), PhantomSide()));
        arch = AutoArch::InstallArchAlgorithms();
        // The phantom's series is the patient of the file-system source, with one analysis.
        int32_t mode = IOWrapperManager::FileSystem;
        ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(File("patient/ct1.dcm")), "Lumetra",
                                                        "1.0"));
        const std::string text = "<vantel><VeloContext Uid=\"c\"/></vantel>";
        wxMemoryInputStream content(text.data(), text.size());
        ASSERT_TRUE(IOWrapperManager::Instance().GetWrapper()->CreateAnalysis3D(
            content, IOWrapper::ObjectDescription(), analysis));
        VeloCore::SnapshotManager& snapshots = VeloCore::SnapshotManager::GetInstance();
        snapshots.Clear(false);
        ASSERT_TRUE(snapshots.Load(analysis));
        snapshots.SetNotificationHandler(&gallery);

        const std::string folder = File("fc");
        fs::create_directories(folder);
        program = folder + "/print-application";
        fs::copy_file(ORVANE_PRINT_APPLICATION, program, fs::copy_options::overwrite_existing);
        Put(false, "FilmComposer/InstallDir", folder);
        Put(false, "FilmComposer/Target", "print-application");
        fs::create_directories(File("templates"));
        Put(false, "Shared/TemplateDir", File("templates"));
        templatePath = File("templates/Layout.rpt");
        OrvaneTest::WriteFile(templatePath, "<template/>");

        frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(900, 700));
        frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        frame->Show();
        canvas = new VeloCanvas3D(frame);
        frame->GetSizer()->Add(canvas, 1, wxEXPAND);
        frame->Layout();
        OrvaneTest::PumpEvents(100);
    }
    void TearDown() override {
        VeloCore::SnapshotManager::GetInstance().SetNotificationHandler(nullptr);
        VeloCore::SnapshotManager::GetInstance().Clear(false);
        if (frame != nullptr)
            frame->Destroy();
        OrvaneTest::PumpEvents(50);
        IOWrapperManager::Instance().Release();
        arch.Release();
        library.reset();
        FreshStores::TearDown();
    }

    // The view's image as the library captures it; empty when it cannot.
    std::shared_ptr<NxImage> Capture(int pipelineType) const {
        auto image = std::make_shared<NxImage>();
        VisuImageContainer container;
        container.SetImage(image);
        if (TheCanvasLibrary().CaptureViewImage(canvas->GetLayoutKey(), container, pipelineType) != 0 ||
            image->width <= 0 || image->height <= 0)
            return nullptr;
        return image;
    }
    // The share of the view's pixels brighter than the grey, over a grid of 32 x 32.
    double LitShare(int pipelineType, int grey) const {
        const std::shared_ptr<NxImage> image = Capture(pipelineType);
        if (image == nullptr)
            return 0.0;
        int lit = 0;
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 32; ++j)
                lit += Grey(RenderingTestSupport::PixelAt(*image, (2 * i + 1) * image->width / 64,
                                                          (2 * j + 1) * image->height / 64)) > grey;
        return lit / 1024.0;
    }
    // The layout shown, once each of its plane views shows the head.
    void Show(int layoutMode, const std::vector<int>& planes, bool sliceMaker = false) {
        canvas->SetLayoutSpec(layoutMode, sliceMaker, false, 0, false, true, true, false);
        ASSERT_TRUE(canvas->HasLayout());
        EXPECT_TRUE(OrvaneTest::PumpEventsUntil(
            [&] {
                for (const int plane : planes)
                    if (LitShare(plane, 12) < 0.2)
                        return false;
                return true;
            },
            20000));
    }

    // The print program's one run so far: its command file's path, once the program has written its run
    // whole (it creates its file of runs before it writes into it).
    std::string CommandFile() const {
        const std::string log = program + ".runs";
        const auto whole = [](const std::string& runs) {
            return runs.size() >= 2 && runs.compare(runs.size() - 2, 2, std::string("\1\0", 2)) == 0;
        };
        std::string runs;
        for (int i = 0; i < 300; ++i) {
            runs = fs::exists(log) ? OrvaneTest::ReadFile(log) : "";
            if (whole(runs))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::vector<std::string> fields;
        for (std::size_t start = 0, end; (end = runs.find('\0', start)) != std::string::npos; start = end + 1)
            fields.push_back(runs.substr(start, end - start));
        // One run: the program, the language, the command file and the run's end.
        EXPECT_EQ(fields.size(), 4u) << runs;
        const std::string option = "--CommandFile=";
        return fields.size() == 4 && fields[2].rfind(option, 0) == 0 ? fields[2].substr(option.size()) : "";
    }
    // The command file as the program reads it, judged by xmllint; every DICOM file by dcmdump and
    // dciodvfy.
    Handed Read(const std::string& command) const {
        Handed handed;
        if (OrvaneTest::HaveTool("xmllint")) {
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", command}).Succeeded()) << command;
        }
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file(command.c_str())) << command;
        const pugi::xml_node root = document.child("FilmComposerCommand");
        EXPECT_EQ(root.child("template").attribute("path").value(), templatePath);
        const pugi::xml_node shots = root.child("screenshots");
        handed.deleteImages = shots.attribute("deleteImages").value();
        EXPECT_STREQ(shots.attribute("deleteOverlayFiles").value(), "true");
        for (const pugi::xml_node shot : shots.children("screenshot")) {
            handed.images.push_back(shot.attribute("dcmfile").value());
            handed.overlays.push_back(shot.attribute("overlayfile").value());
            const std::string& dcm = handed.images.back();
            EXPECT_TRUE(fs::is_regular_file(dcm)) << dcm;
            if (OrvaneTest::HaveTool("dcmdump")) {
                EXPECT_TRUE(OrvaneTest::RunTool({"dcmdump", "-q", "-E", dcm}).Succeeded()) << dcm;
            }
            if (OrvaneTest::HaveTool("dciodvfy")) {
                EXPECT_EQ(OrvaneTest::DciodvfyErrors(dcm), "") << dcm;
            }
            const std::string& overlay = handed.overlays.back();
            EXPECT_TRUE(fs::is_regular_file(overlay)) << "every view image has its overlay file: " << overlay;
            if (OrvaneTest::HaveTool("xmllint") && fs::is_regular_file(overlay)) {
                EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", overlay}).Succeeded()) << overlay;
            }
        }
        return handed;
    }
    static std::vector<std::string> Keys(const VeloCore::PrintImageMap& images) {
        std::vector<std::string> keys;
        for (const auto& [path, entry] : images)
            keys.push_back(path);
        return keys;
    }
    // What is left in the private screenshot folder, at every depth.
    static std::vector<std::string> LeftInScreenshots() {
        std::vector<std::string> left;
        for (const auto& entry :
             fs::recursive_directory_iterator(VeloCore::TemporaryFolders::ScreenshotsFolder()))
            left.push_back(entry.path().string());
        return left;
    }

    std::unique_ptr<ViewTest::PhantomInLibrary> library;
    Orvane::ServiceToken arch;
    RecordingGallery gallery;
    ViewerTest::DialogAnswers dialogs;
    wxString analysis;
    std::string program;
    std::string templatePath;
    wxFrame* frame = nullptr;
    VeloCanvas3D* canvas = nullptr;
};

} // namespace PrintTest
