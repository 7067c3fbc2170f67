// Cross sections on the file system: x-ray cross sections with localizers, the secondary-capture cross
// section that belongs to one, their updates and their removal.
#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/FilePathManager.h"
#include "FileSystemSourceFixture.h"

#include <gtest/gtest.h>

using namespace FileSystemTest;
using DataSourceTest::Wx;
using IOWrapper::ClientDataPtr;
using IOWrapper::DataCrossSectionSC;
using IOWrapper::DataCrossSectionXray3D;
using IOWrapper::IOFSWrapper;

namespace {

// Stores image payloads through one file-system source and checks the outcome twice: through the
// source's own reads and through the files found in the volume's Captures folder. SetUp opens the
// source and makes the analysis under which the tests store. The payload helpers write source
// images and wrap them as an x-ray or a secondary-capture cross section. A secondary capture needs
// the UID of an x-ray cross section already stored, so the x-ray one is always created first.
// Expected file names are derived from the UIDs given to the helpers.
class CrossSections : public FileSystemSource {
protected:
    void SetUp() override {
        FileSystemSource::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this test the set-up would go on after a skip.
        if (IsSkipped())
            return;
        source = std::make_unique<IOFSWrapper>(Volume(), "V", "1");
        // A fatal failure here keeps the test body from running, so the tests may use the analysis
        // UID without checking it.
        ASSERT_TRUE(NewAnalysis(*source, analysis));
    }
    wxFileName File(const std::string& path) { return wxFileName(Wx(path)); }
    std::string Captures(const std::string& name) { return volumeFolder + "/Captures/" + name; }
    // Counts the entries of the source's file table. Tests compare it with an earlier count, so
    // entries made during set-up do not matter.
    size_t Registered() { return source->GetFileTable().GetFileTable().size(); }
    // An x-ray cross section of series 3.2 with localizers of series 3.4 and 3.6 when asked.
    ClientDataPtr Xray(int localizers) {
        // The typed pointer is kept for the setters, which the handle returned to the caller does
        // not offer directly.
        auto* xray = new DataCrossSectionXray3D();
        ClientDataPtr payload(xray);
        xray->SetImageFileName(File(Image("in/slice.dcm", "3.1", "3.2")));
        xray->SetImageOverlay(Portability::XmlStream("<image/>"));
        // The two conditions build on each other: 0 sets no localizer, 1 sets the first alone, and
        // 2 passes both tests and sets both.
        if (localizers > 0) {
            xray->SetLocalizer1FileName(File(Image("in/loc1.dcm", "3.3", "3.4")));
            xray->SetLocalizer1Overlay(Portability::XmlStream("<first/>"));
        }
        if (localizers > 1) {
            xray->SetLocalizer2FileName(File(Image("in/loc2.dcm", "3.5", "3.6")));
            xray->SetLocalizer2Overlay(Portability::XmlStream("<second/>"));
        }
        return payload;
    }
    // Secondary-capture slices 5.1 and 5.2 and localizer files 5.3 and 5.4, all of the given series.
    ClientDataPtr Sc(const wxString& xrayUid, const std::string& series = "5.0") {
        // The x-ray cross section's UID goes in at construction and is what ties the capture to
        // its parent. The instance UIDs are fixed while the series can vary, so a second payload
        // yields the same stored names with different content.
        auto* sc = new DataCrossSectionSC(xrayUid);
        ClientDataPtr payload(sc);
        sc->SetFiles({File(Image("sc/s1.dcm", "5.1", series)), File(Image("sc/s2.dcm", "5.2", series))});
        sc->SetLocalizer1File(File(Image("sc/l1.dcm", "5.3", series)));
        sc->SetLocalizer2File(File(Image("sc/l2.dcm", "5.4", series)));
        return payload;
    }
    // Reads the series UID from the file's content. Stored captures are named by instance UID, so
    // their names cannot tell an old file from its replacement.
    std::string SeriesOf(const std::string& path) {
        wxString series;
        IOWrapper::ReadSeriesUid(File(path), series);
        return series.utf8_string();
    }

    // Built in SetUp, after the base has run, because it opens the volume the base provides.
    std::unique_ptr<IOFSWrapper> source;
    wxString analysis;
};

TEST_F(CrossSections, XrayCrossSectionWithTwoLocalizersIsStoredLoadedUpdatedAndRemovedWhole) {
    const size_t before = Registered();
    wxString xray;
    ASSERT_TRUE(source->CreateCrossSection(analysis, Xray(2), xray));
    // Three images, each with an overlay, give 3 x 2 = 6 new entries.
    EXPECT_EQ(before + 6, Registered());
    // An x-ray image takes its series UID as its name, not its instance UID: the slice with
    // instance 3.1 and series 3.2 becomes 3.2.dcm, with its overlay in 3.2.xml.
    for (const char* name : {"3.2.dcm", "3.2.xml", "3.4.dcm", "3.4.xml", "3.6.dcm", "3.6.xml"})
        EXPECT_TRUE(OrvaneTest::FileExists(Captures(name))) << name;
    EXPECT_FALSE(OrvaneTest::FileExists(root.File("in/loc1.dcm"))) << "stored files are moved";

    ClientDataPtr loaded;
    ASSERT_TRUE(source->GetCrossSection(xray, loaded));
    DataCrossSectionXray3D* read = loaded.As<DataCrossSectionXray3D>();
    // Fatal, because the pointer is dereferenced from here on.
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(Wx(Captures("3.4.dcm")), read->GetLocalizer1FileName().GetFullPath());
    EXPECT_EQ(Wx(Captures("3.6.dcm")), read->GetLocalizer2FileName().GetFullPath());
    EXPECT_EQ("<first/>", read->GetLocalizer1Overlay().GetText());
    EXPECT_EQ("<second/>", read->GetLocalizer2Overlay().GetText());

    // New overlays are written over the stored ones; a secondary-capture payload is the wrong kind.
    read->SetImageOverlay(Portability::XmlStream("<image2/>"));
    read->SetLocalizer1Overlay(Portability::XmlStream("<first2/>"));
    read->SetLocalizer2Overlay(Portability::XmlStream("<second2/>"));
    // The payload passed is the loaded one, so its image names already point at the stored files
    // and just the overlays differ.
    ASSERT_TRUE(source->UpdateCrossSection(xray, read));
    EXPECT_EQ("<image2/>", OrvaneTest::ReadFile(Captures("3.2.xml")));
    EXPECT_EQ("<first2/>", OrvaneTest::ReadFile(Captures("3.4.xml")));
    EXPECT_EQ("<second2/>", OrvaneTest::ReadFile(Captures("3.6.xml")));
    // It carries a valid x-ray UID, so the payload's kind is what the update has to refuse.
    ClientDataPtr wrongKind(new DataCrossSectionSC(xray));
    EXPECT_FALSE(source->UpdateCrossSection(xray, wrongKind.Get()));

    IOWrapper::FileNameList removed;
    ASSERT_TRUE(source->RemoveCrossSection(xray, removed));
    // The list names the images without their overlays, slice first and then the localizers in
    // order: three names, although six table entries go. The size check is fatal because the
    // elements are indexed below.
    ASSERT_EQ(3u, removed.size());
    EXPECT_EQ(Wx(Captures("3.2.dcm")), removed[0].GetFullPath());
    EXPECT_EQ(Wx(Captures("3.4.dcm")), removed[1].GetFullPath());
    EXPECT_EQ(Wx(Captures("3.6.dcm")), removed[2].GetFullPath());
    EXPECT_EQ(before, Registered());
    EXPECT_FALSE(OrvaneTest::FileExists(volumeFolder + "/Captures")) << "the emptied folder goes too";
}

// Creating with a single localizer succeeds, but loading gives back the slice and its overlay with
// no first localizer: its file name is not valid, even though the payload had set one.
TEST_F(CrossSections, XrayCrossSectionWithOneLocalizerLoadsWithoutLocalizers) {
    wxString xray;
    ASSERT_TRUE(source->CreateCrossSection(analysis, Xray(1), xray));
    ClientDataPtr loaded;
    ASSERT_TRUE(source->GetCrossSection(xray, loaded));
    ASSERT_NE(nullptr, loaded.As<DataCrossSectionXray3D>());
    EXPECT_EQ("<image/>", loaded.As<DataCrossSectionXray3D>()->GetImageOverlay().GetText());
    EXPECT_FALSE(loaded.As<DataCrossSectionXray3D>()->GetLocalizer1FileName().IsOk());
}

TEST_F(CrossSections, SecondaryCaptureBelongsToItsXrayCrossSectionAndIsReplacedAndRemovedByFolder) {
    wxString xray;
    ASSERT_TRUE(source->CreateCrossSection(analysis, Xray(2), xray));
    wxString child = "none";
    ASSERT_FALSE(source->GetCrossSectionChild(xray, child)) << "no .sc folder yet";

    wxString sc;
    ASSERT_TRUE(source->CreateCrossSection(analysis, Sc(xray), sc));
    // The folders take the names of the x-ray images: slices go below 3.2.sc, the first localizer
    // below 3.4.sc and the second below 3.6.sc. Files inside are named by instance UID, since the
    // four share series 5.0 and would collide under a series name.
    for (const char* name : {"3.2.sc/5.1.dcm", "3.2.sc/5.2.dcm", "3.4.sc/5.3.dcm", "3.6.sc/5.4.dcm"})
        EXPECT_TRUE(OrvaneTest::FileExists(Captures(name))) << name;
    ASSERT_TRUE(source->GetCrossSectionChild(xray, child));
    EXPECT_EQ(sc, child);
    IOWrapper::UidList listed;
    ASSERT_TRUE(source->GetCrossSectionUIDList(analysis, listed));
    // The capture is listed under the analysis beside its parent, and the comparison also fixes
    // the order: x-ray first.
    EXPECT_EQ((IOWrapper::UidList{xray, sc}), listed);
    wxString second;
    EXPECT_FALSE(source->CreateCrossSection(analysis, Sc(xray), second)) << "one secondary capture per x-ray";

    ClientDataPtr loaded;
    ASSERT_TRUE(source->GetCrossSection(sc, loaded));
    const DataCrossSectionSC* read = loaded.As<DataCrossSectionSC>();
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(xray, read->GetXrayUid());
    ASSERT_EQ(2u, read->GetFiles().size());
    EXPECT_EQ(Wx(Captures("3.2.sc/5.1.dcm")), read->GetFiles()[0].GetFullPath());
    EXPECT_EQ(Wx(Captures("3.2.sc/5.2.dcm")), read->GetFiles()[1].GetFullPath());
    EXPECT_EQ(Wx(Captures("3.4.sc/5.3.dcm")), read->GetLocalizer1File().GetFullPath());
    EXPECT_EQ(Wx(Captures("3.6.sc/5.4.dcm")), read->GetLocalizer2File().GetFullPath());

    // Slices made again (same instance UIDs, new series) replace the folders' files under the same names.
    ASSERT_TRUE(source->UpdateCrossSection(sc, Sc(xray, "5.9").Get()));
    // The names are the same before and after the update, so the series inside, 5.9 instead of
    // 5.0, is the proof that the content was replaced.
    for (const char* name : {"3.2.sc/5.1.dcm", "3.2.sc/5.2.dcm", "3.4.sc/5.3.dcm", "3.6.sc/5.4.dcm"})
        EXPECT_EQ("5.9", SeriesOf(Captures(name))) << name;
    // No folder with this suffix may remain beside the real one once the update has ended.
    EXPECT_FALSE(OrvaneTest::FileExists(Captures("3.2.sc_updated")));
    EXPECT_FALSE(source->UpdateCrossSection(sc, Xray(0).Get())) << "an x-ray payload for a secondary capture";

    IOWrapper::FileNameList removed;
    ASSERT_TRUE(source->RemoveCrossSection(sc, removed));
    // Four files were stored but three names are returned. The test fixes the count and the first
    // name, and checks the removal itself by the folders.
    ASSERT_EQ(3u, removed.size());
    EXPECT_EQ(Wx(Captures("3.2.sc/5.1.dcm")), removed[0].GetFullPath());
    for (const char* folder : {"3.2.sc", "3.4.sc", "3.6.sc"})
        EXPECT_FALSE(OrvaneTest::FileExists(Captures(folder))) << folder;
    EXPECT_TRUE(OrvaneTest::FileExists(Captures("3.2.dcm"))) << "the x-ray cross section stays";
    child = "";
    // With the folders gone the x-ray cross section has no child again, as before the capture was
    // created.
    EXPECT_FALSE(source->GetCrossSectionChild(xray, child));
}

TEST_F(CrossSections, CopiesOfOneLocalizerInTwoCrossSectionsAreStoredApartAndOutliveEachOther) {
    // Each cross section of a request gets its own copy of the shared localizer: same series, same bytes.
    const auto store = [this](const std::string& name, const std::string& slice, wxString& uid) {
        auto* xray = new DataCrossSectionXray3D();
        ClientDataPtr payload(xray);
        // The slice's series differs per call, for example 4.2 with instance 4.2.1, while the
        // localizers below repeat 3.4 and 3.6. The source files need separate names because
        // storing moves them away.
        xray->SetImageFileName(File(Image("in/" + name + ".dcm", slice + ".1", slice)));
        xray->SetImageOverlay(Portability::XmlStream("<image/>"));
        xray->SetLocalizer1FileName(File(Image("in/" + name + "-axial.dcm", "3.3", "3.4")));
        // The name becomes the overlay's tag, so a loaded overlay shows which cross section it
        // came from.
        xray->SetLocalizer1Overlay(Portability::XmlStream("<" + name + "/>"));
        xray->SetLocalizer2FileName(File(Image("in/" + name + "-pano.dcm", "3.5", "3.6")));
        xray->SetLocalizer2Overlay(Portability::XmlStream("<second/>"));
        return source->CreateCrossSection(analysis, payload, uid);
    };
    wxString first, second;
    // The order matters: the first one stored gets the plain name 3.4.dcm, which is checked below.
    ASSERT_TRUE(store("left", "4.2", first));
    ASSERT_TRUE(store("right", "4.4", second));
    ClientDataPtr loadedFirst, loadedSecond;
    ASSERT_TRUE(source->GetCrossSection(first, loadedFirst));
    ASSERT_TRUE(source->GetCrossSection(second, loadedSecond));
    const DataCrossSectionXray3D* a = loadedFirst.As<DataCrossSectionXray3D>();
    const DataCrossSectionXray3D* b = loadedSecond.As<DataCrossSectionXray3D>();
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    // The first copy keeps the series' name, as stored cross sections always had it.
    EXPECT_EQ(Wx(Captures("3.4.dcm")), a->GetLocalizer1FileName().GetFullPath());
    // The second copy's name is not fixed here, just required to differ from the first's.
    EXPECT_NE(a->GetLocalizer1FileName().GetFullPath(), b->GetLocalizer1FileName().GetFullPath());
    EXPECT_NE(a->GetLocalizer2FileName().GetFullPath(), b->GetLocalizer2FileName().GetFullPath());
    EXPECT_EQ("<left/>", a->GetLocalizer1Overlay().GetText());
    EXPECT_EQ("<right/>", b->GetLocalizer1Overlay().GetText()) << "each copy keeps its own overlay";

    // Each has its own secondary-capture set, in folders of its own.
    wxString scFirst, scSecond;
    ASSERT_TRUE(source->CreateCrossSection(analysis, Sc(first), scFirst));
    // Both sets use the same instance UIDs, so series 5.8 marks the second. Had they shared a
    // folder, 3.4.sc/5.3.dcm would now read 5.8 instead of 5.0.
    ASSERT_TRUE(source->CreateCrossSection(analysis, Sc(second, "5.8"), scSecond));
    EXPECT_EQ("5.0", SeriesOf(Captures("3.4.sc/5.3.dcm"))) << "the second set did not replace the first's files";

    IOWrapper::FileNameList removed;
    ASSERT_TRUE(source->RemoveCrossSection(first, removed));
    ClientDataPtr again;
    // Loaded afresh, so the names and overlay checked below come from the source after the removal
    // and not from the earlier payload.
    ASSERT_TRUE(source->GetCrossSection(second, again));
    const DataCrossSectionXray3D* kept = again.As<DataCrossSectionXray3D>();
    ASSERT_NE(nullptr, kept);
    EXPECT_TRUE(kept->GetLocalizer1FileName().FileExists()) << kept->GetLocalizer1FileName().GetFullPath();
    EXPECT_TRUE(kept->GetLocalizer2FileName().FileExists()) << kept->GetLocalizer2FileName().GetFullPath();
    EXPECT_EQ("<right/>", kept->GetLocalizer1Overlay().GetText());
}

} // namespace
