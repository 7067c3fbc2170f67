/*
 * Builds the surroundings of the print tests: a patient source on disk with an analysis in it, a
 * registry whose objects report a loaded volume, and a snapshot manager that reports to a
 * recording gallery. SetUp creates them in order of dependency, and skips the test without a
 * display or dump2dcm. TearDown undoes this because the managers are shared instances that would
 * carry state into the next test. RefuseStores swaps in a source whose stores fail with a chosen
 * code, while the remaining methods make images, either through the viewer's image writer or from
 * a text dump.
 */
#include "PrintTestFixture.h"

#include "App/Export/SnapshotManager.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Images/ImageCollectionBuilder.h"
#include "Core/Images/TemporaryFolders.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"

#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/ObjectDescription.h"
#include "DicomDump.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "GuiTest.h"
#include "LayoutImageFixture.h"
#include "Image/NxImage.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VolumeFixtures.h"

#include <gtest/gtest.h>

#include <wx/log.h>
#include <wx/mstream.h>

#include <filesystem>

namespace {

std::string Path(const wxFileName& file) {
    return std::string(file.GetFullPath().utf8_str());
}

// Says that it holds a volume although none was loaded, so code that asks this first can go on
// without real volume data.
class LoadedVolume : public VeloMedicalObject3DInfo {
public:
    bool HoldsVolume() const override { return true; }
};

// The patient's own source, which refuses to store anything and says why.
class RefusingSource : public IOWrapper::IOFSWrapper {
public:
    RefusingSource(const wxString& volume, int code) : IOFSWrapper(wxFileName(volume), "V", "1"), m_Code(code) {}
    bool CreateSnapshot(const wxString&, const wxFileName&, wxString&) override { return Refuse(); }
    bool CreateCrossSection(const wxString&, const IOWrapper::ClientDataPtr&, wxString&) override { return Refuse(); }
    bool UpdateCrossSection(const wxString&, IOWrapper::ClientData*) override { return Refuse(); }

private:
    // The reason travels by the error code alone; the string arguments of the refused calls are
    // left untouched.
    bool Refuse() {
        SetErrorCode(m_Code);
        return false;
    }
    int m_Code;
};

} // namespace

// Each event adds one line, a word and then the paths, so a test can compare both the events and
// their order. The overlay passed here is dropped; OnOverlayChanged is the one event that records
// its text.
void RecordingGallery::OnSnapshotAdded(const wxFileName& file, const Portability::XmlStream&) {
    lines.push_back("added " + Path(file));
}
void RecordingGallery::OnFilesLinked(const wxFileName& image, const wxFileName& localizer) {
    lines.push_back("linked " + Path(image) + " " + Path(localizer));
}
void RecordingGallery::OnSnapshotRemoved(const wxFileName& file) {
    lines.push_back("removed " + Path(file));
}
void RecordingGallery::OnSnapshotsCleared() {
    lines.push_back("cleared");
}
void RecordingGallery::OnReview(const wxFileName& image, const Portability::XmlStream&, const wxFileName& localizer1,
                                const Portability::XmlStream&, const wxFileName& localizer2,
                                const Portability::XmlStream&) {
    lines.push_back("review " + Path(image) + " " + Path(localizer1) + " " + Path(localizer2));
}
void RecordingGallery::OnOverlayChanged(const wxFileName& file, const Portability::XmlStream& overlay) {
    lines.push_back("overlay " + Path(file) + " " + overlay.GetText());
}

void PrintFixture::SetUp() {
    FreshStores::SetUp();
    // The toolkit's log on the standard error: the GUI's log would wait in a dialog at the end.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // A skip returns from SetUp at this point, but GoogleTest still calls TearDown, which
    // therefore has to cope with a registry and a token that were not set.
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no display";
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing: no DICOM fixtures";
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    std::filesystem::create_directories(File("patients/Doe/CT"));
    m_Patient = VolumeLoadingTest::WriteSourceSeries(File("patients/Doe/CT"));
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(m_Patient), "Lumetra", "1.0"));
    const std::string text = "<vantel><VeloContext Uid=\"c\"/></vantel>";
    // The stream reads the string's own buffer without taking it over, so text has to live until
    // the analysis has been created.
    wxMemoryInputStream content(text.data(), text.size());
    ASSERT_TRUE(IOWrapperManager::Instance().GetWrapper()->CreateAnalysis3D(content, IOWrapper::ObjectDescription(),
                                                                            analysis));
    m_Registry = std::make_unique<VeloMedicalObjectRegistry>([] { return std::make_unique<LoadedVolume>(); });
    m_Token = VeloCore::Services::MedicalObjects().Install(m_Registry.get());
    // WriteImages passes the same name, "Volume", to the image builder, so the two have to be
    // changed together.
    ASSERT_NE(m_Registry->GetOrCreate("Volume", 1), nullptr);
    VeloCore::SnapshotManager& manager = VeloCore::SnapshotManager::GetInstance();
    // The manager may still hold snapshots from earlier use, so it is emptied before the new
    // analysis is loaded.
    manager.Clear(false);
    ASSERT_TRUE(manager.Load(analysis));
    // The gallery is attached last, so the clearing and loading above leave no lines in it.
    manager.SetNotificationHandler(&gallery);
}

void PrintFixture::TearDown() {
    // The gallery is detached first; otherwise the clearing that follows would still be reported
    // to it.
    VeloCore::SnapshotManager::GetInstance().SetNotificationHandler(nullptr);
    VeloCore::SnapshotManager::GetInstance().Clear(false);
    IOWrapperManager::Instance().Release();
    // Takes back the maker that RefuseStores may have set, so that later tests do not get the
    // refusing source.
    IOWrapperManager::SetArchiveSourceMaker(nullptr);
    // The token goes before the registry, because the service was given a plain pointer to the
    // registry and must not keep it after the registry is destroyed.
    m_Token.Release();
    m_Registry.reset();
    FreshStores::TearDown();
}

void PrintFixture::RefuseStores(int code) {
    // The maker has to be in place before Create asks for an archive source. It runs after this
    // function's arguments could be gone, so code is captured by value.
    IOWrapperManager::SetArchiveSourceMaker([code](const wxString& reference, const wxString&, const wxString&) {
        return std::make_unique<RefusingSource>(reference, code);
    });
    int32_t mode = IOWrapperManager::ArchiveServer;
    ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(m_Patient), "V", "1"));
}

VisuImageContainer PrintFixture::Slice(int pipeline, int group, bool reference, const std::string& overlay) {
    constexpr int side = 16;
    auto pixels = std::make_shared<NxImage>();
    pixels->Create(NxBuffer2DInfo(side, side, 1, 12, true));
    for (int y = 0; y < side; ++y) {
        // Rows are reached through the pitch, since a row may take more bytes than its 16 pixels
        // of two bytes each.
        auto* row = reinterpret_cast<uint16_t*>(pixels->GetPlane(0) + y * pixels->GetPitch());
        // The group shifts every pixel, so slices of different groups differ. The largest value is
        // 15 * 200 + 15 * 30 = 3450 plus the group, so the 12-bit mask wraps nothing up to group
        // 645.
        for (int x = 0; x < side; ++x)
            row[x] = static_cast<uint16_t>((x * 200 + y * 30 + group) & 0xFFF);
    }
    return LayoutImage(std::move(pixels), pipeline, group, reference, overlay);
}

VeloCore::PrintImageMap PrintFixture::WriteImages(const std::vector<std::pair<int, bool>>& pipelines,
                                                  bool crossSectionOutput) {
    VisuImageCollection collection;
    // Groups count up from 1 in the order given, so three pipelines become groups 1, 2 and 3.
    int group = 1;
    for (const auto& [pipeline, reference] : pipelines)
        collection.push_back(Slice(pipeline, group++, reference));
    VeloCore::ImageCollectionBuilder builder(crossSectionOutput);
    return builder.WriteImageFiles("Volume", "", VeloCore::TemporaryFolders::ScreenshotsFolder(), collection, false,
                                   0.5, 0.5, 0.5);
}

std::string PrintFixture::ScFile(const std::string& name, const std::string& instance, const std::string& series) {
    const std::string path = File(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Patient and study are the same in every file, so files differ just by the instance and
    // series passed in. Two calls with one series give two instances of that series.
    const std::string dump = "(0008,0016) UI =SecondaryCaptureImageStorage\n(0008,0018) UI [" + instance +
                             "]\n(0008,0060) CS [OT]\n(0010,0020) LO [P1]\n(0020,000d) UI [1.2.3]\n(0020,000e) UI [" +
                             series + "]\n";
    // A failed write is recorded as a test failure, but the path is returned all the same.
    EXPECT_TRUE(OrvaneTest::WriteDicomFromDump(path, dump));
    return path;
}
