/*
 * Runs IOTarvosWrapper against the fake archive for the objects kept below an analysis: cross
 * sections, snapshots and meshes. The fixture hangs an analysis under the volume and opens the
 * source on that volume. The tests then create, read, update and remove objects through the
 * source, and compare the requests sent, the state of the archive, the captured log and the import
 * report. Payloads come from Xray and Sc, which write real DICOM files first, and Sent returns the
 * document that a creation request carried.
 */
#include "ArchiveSourceTest.h"

#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/TarvosLog.h"
#include "FileUtils/FileUtilsUTF8.h"

#include <gtest/gtest.h>

using namespace ArchiveSourceTest;
using IOWrapper::ClientDataPtr;
using IOWrapper::DataCrossSectionSC;
using IOWrapper::DataCrossSectionXray3D;

namespace {

// Adds an analysis and an open source to the base fixture. Both depend on the volume, which the
// base SetUp creates only when the DICOM tool is present.
class ArchiveObjects : public ArchiveSource {
protected:
    void SetUp() override {
        ArchiveSource::SetUp();
        // A skip in the base SetUp returns from that function only. Without this check the lines
        // below would go on with an empty m_Volume.
        if (IsSkipped())
            return;
        m_Analysis = m_Archive.AddInstance("Analysis3D", m_Volume);
        m_Source = Open(m_Volume);
    }

    // An x-ray payload of a slice image and two localizers; the second localizer has no overlay.
    ClientDataPtr Xray(const std::string& tag) {
        // The setters belong to the concrete type, so the payload is filled through the raw
        // pointer while ClientDataPtr already wraps it.
        DataCrossSectionXray3D* xray = new DataCrossSectionXray3D();
        ClientDataPtr payload(xray);
        xray->SetImageFileName(wxFileName(W(Dicom(tag + "/slice.dcm", ScClass, "7.1", "7.2"))));
        xray->SetImageOverlay(Portability::XmlStream("<overlay id=\"slice\"/>"));
        // Each of the three images has a series of its own (7.2, 7.4, 7.6), so a series uid found
        // in a request tells which image it was taken from.
        xray->SetLocalizer1FileName(wxFileName(W(Dicom(tag + "/loc1.dcm", ScClass, "7.3", "7.4"))));
        xray->SetLocalizer1Overlay(Portability::XmlStream("<overlay id=\"first\"/>"));
        xray->SetLocalizer2FileName(wxFileName(W(Dicom(tag + "/loc2.dcm", ScClass, "7.5", "7.6"))));
        return payload;
    }
    ClientDataPtr Sc(const std::string& source, const std::string& tag) {
        DataCrossSectionSC* sc = new DataCrossSectionSC(W(source));
        ClientDataPtr payload(sc);
        // Both captures share series 8.2 and the localizer has 8.5. No overlay is set anywhere,
        // unlike in the x-ray payload.
        sc->SetFiles({wxFileName(W(Dicom(tag + "/sc1.dcm", ScClass, "8.1", "8.2"))),
                      wxFileName(W(Dicom(tag + "/sc2.dcm", ScClass, "8.3", "8.2")))});
        sc->SetLocalizer1File(wxFileName(W(Dicom(tag + "/scl.dcm", ScClass, "8.4", "8.5"))));
        return payload;
    }
    // Returns the cross section document of the creation request with that index, counted from 0
    // in the order sent. An index past the last request throws from at() and so fails the test; a
    // request without the member gives an empty string.
    std::string Sent(int index = 0) const {
        const auto requests = RequestsOf("createCrossSection");
        for (const auto& member : requests.at(static_cast<size_t>(index)).members)
            if (member.name == "p02_xmlCrossSectionCompleteInfo")
                return member.text;
        return std::string();
    }

    std::string m_Analysis;
    std::unique_ptr<IOWrapper::IOTarvosWrapper> m_Source;
};

TEST_F(ArchiveObjects, XrayCrossSectionIsSentWhole_AnEmptyLocalizerOverlayAsThePatch) {
    const ClientDataPtr payload = Xray("x");
    wxString uid;
    ASSERT_TRUE(m_Source->CreateCrossSection(W(m_Analysis), payload, uid));
    EXPECT_EQ(m_Archive.Parents(N(uid)), std::vector<std::string>{m_Analysis});
    EXPECT_EQ(MemberOf("createCrossSection", "p01_volumeUID"), m_Volume);
    const std::string sent = Sent();
    // Utc converts the local 08:30 of the files, so the expected text follows the zone of the
    // machine: one hour east of Greenwich it is 2024-01-10T07:30:00+00:00. The second localizer
    // was given no overlay, and the patch text stands in its place.
    const std::pair<const char*, std::string> expected[] = {
        {"presentationstates_classification", "3D"},
        {"slices_dicom_series_instance_uid", "7.2"},
        {"object_creation_date", Utc(2024, 1, 10, 8, 30)},
        {"images_acquisition_date", Utc(2024, 1, 10, 8, 30)}, // none in the header: the creation's
        {"images_modality", "CT"},
        {"first_localizer_dicom_series_instance_uid", "7.4"},
        {"first_localizer_path", m_Root.File("x/loc1.dcm")},
        {"first_localizer_ps_xml_annotation", "<overlay id=\"first\"/>"},
        {"second_localizer_path", m_Root.File("x/loc2.dcm")},
        {"second_localizer_ps_xml_annotation", "sc empty overlay patch"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(ValueOf(sent, "crosssection", key), value) << key;
    EXPECT_EQ(ValuesOf(sent, "slices_ps_xml_annotation_list", "slice_ps_xml_annotation"),
              std::vector<std::string>{"<overlay id=\"slice\"/>"});
    // One entry with an empty value, not an empty list: the slice keeps its place among the
    // thumbnails though it has none.
    EXPECT_EQ(ValuesOf(sent, "slices_ps_thumbnail_path_list", "slice_ps_thumbnail_path"), std::vector<std::string>{""});
    // Each slice is described by the image file information document of its file.
    const std::vector<std::string> described = ValuesOf(sent, "slices_dicom_info_list", "slice_dicom_info");
    ASSERT_EQ(described.size(), 1u);
    EXPECT_NE(described[0].find("imagefileinformation"), std::string::npos) << described[0];
    const std::vector<TarvosLogItem> items = NewReportItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetType(), TarvosLogItem::CrossSection);
    EXPECT_EQ(items[0].GetInstanceInternalID(), uid);

    // Read back: the same files and overlays, the empty one now the patch.
    ClientDataPtr loaded;
    ASSERT_TRUE(m_Source->GetCrossSection(uid, loaded));
    const DataCrossSectionXray3D* xray = loaded.As<DataCrossSectionXray3D>();
    // An assertion that ends the test, since the lines below dereference the pointer.
    ASSERT_NE(xray, nullptr);
    const DataCrossSectionXray3D* given = payload.As<DataCrossSectionXray3D>();
    EXPECT_EQ(xray->GetImageFileName(), given->GetImageFileName());
    EXPECT_EQ(xray->GetImageOverlay().GetText(), given->GetImageOverlay().GetText());
    EXPECT_EQ(xray->GetLocalizer1FileName(), given->GetLocalizer1FileName());
    EXPECT_EQ(xray->GetLocalizer1Overlay().GetText(), given->GetLocalizer1Overlay().GetText());
    EXPECT_EQ(xray->GetLocalizer2Overlay().GetText(), "sc empty overlay patch");
}

TEST_F(ArchiveObjects, CrossSectionStopsBeforeAnyRequestWithoutAReadableSlice) {
    // The file exists but cannot be read as DICOM, which sets this case apart from a missing file.
    OrvaneTest::WriteFile(m_Root.File("broken.dcm"), "not DICOM");
    const struct {
        const char* name;
        std::string slice;
        std::string localizer;
    } cases[] = {{"missing slice", m_Root.File("gone.dcm"), ""},
                 {"slice not DICOM", m_Root.File("broken.dcm"), ""},
                 {"localizer not DICOM", m_Slice, m_Root.File("broken.dcm")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataCrossSectionXray3D* xray = new DataCrossSectionXray3D();
        const ClientDataPtr payload(xray);
        xray->SetImageFileName(wxFileName(W(c.slice)));
        // An empty entry leaves the localizer unset, so that the slice alone decides the first two
        // cases.
        if (!c.localizer.empty())
            xray->SetLocalizer1FileName(wxFileName(W(c.localizer)));
        wxString uid;
        EXPECT_FALSE(m_Source->CreateCrossSection(W(m_Analysis), payload, uid));
    }
    // A localizer that does not exist is left out; another kind of payload is no cross section at all.
    DataCrossSectionXray3D* xray = new DataCrossSectionXray3D();
    const ClientDataPtr payload(xray);
    xray->SetImageFileName(wxFileName(W(m_Slice)));
    xray->SetLocalizer1FileName(wxFileName(W(m_Root.File("gone.dcm"))));
    wxString uid;
    ASSERT_TRUE(m_Source->CreateCrossSection(W(m_Analysis), payload, uid));
    EXPECT_EQ(ValueOf(Sent(), "crosssection", "first_localizer_path"), "");
    const ClientDataPtr other(new IOWrapper::ClientData("other"));
    EXPECT_TRUE(m_Source->CreateCrossSection(W(m_Analysis), other, uid));
    // Counts over the whole test. The three refused payloads sent nothing, the one with the
    // missing localizer sent the single request, and the payload of another kind sent none
    // although the call returned true.
    EXPECT_EQ(m_Archive.Calls("createCrossSection"), 1);
}

TEST_F(ArchiveObjects, SecondaryCaptureBecomesTheOneChildOfItsXrayCrossSection) {
    wxString xray, sc, child;
    // The x-ray section has to come first, because its uid is the source that the secondary
    // capture payload names.
    ASSERT_TRUE(m_Source->CreateCrossSection(W(m_Analysis), Xray("x"), xray));
    EXPECT_FALSE(m_Source->GetCrossSectionChild(xray, child));
    ASSERT_TRUE(m_Source->CreateCrossSection(W(m_Analysis), Sc(N(xray), "s"), sc));
    ASSERT_TRUE(m_Source->GetCrossSectionChild(xray, child));
    EXPECT_EQ(child, sc);
    // Request 0 created the x-ray section, so index 1 is the secondary capture.
    const std::string sent = Sent(1);
    // The slices of a secondary capture carry no annotation entries at all, whereas its localizer
    // without an overlay still gets the patch text.
    EXPECT_TRUE(ValuesOf(sent, "slices_ps_xml_annotation_list", "slice_ps_xml_annotation").empty());
    EXPECT_EQ(ValueOf(sent, "crosssection", "first_localizer_ps_xml_annotation"), "sc empty overlay patch");
    EXPECT_EQ(ValuesOf(sent, "slices_path_list", "slice_path"),
              (std::vector<std::string>{m_Root.File("s/sc1.dcm"), m_Root.File("s/sc2.dcm")}));

    ClientDataPtr loaded;
    ASSERT_TRUE(m_Source->GetCrossSection(sc, loaded));
    const DataCrossSectionSC* read = loaded.As<DataCrossSectionSC>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetXrayUid(), xray);
    EXPECT_EQ(read->GetFiles().size(), 2u);
    EXPECT_EQ(N(read->GetLocalizer1File().GetFullPath()), m_Root.File("s/scl.dcm"));

    // A second one is refused before any creation; the child of a secondary capture is never asked for.
    const int created = m_Archive.Calls("createCrossSection");
    wxString again;
    EXPECT_FALSE(m_Source->CreateCrossSection(W(m_Analysis), Sc(N(xray), "t"), again));
    // An unchanged count shows that the refusal came from the source itself and not as an answer
    // of the archive to a creation.
    EXPECT_EQ(m_Archive.Calls("createCrossSection"), created);
    const int siblingQueries = m_Archive.Calls("listLinkedInstance");
    EXPECT_FALSE(m_Source->GetCrossSectionChild(sc, child));
    EXPECT_EQ(m_Archive.Calls("listLinkedInstance"), siblingQueries);
    // Secondary captures are not updated.
    EXPECT_FALSE(m_Source->UpdateCrossSection(sc, loaded.Get()));
}

// The valid shapes seen in the other tests are one slice with one annotation (x-ray) and two
// slices with none (secondary capture). Two of each fits neither. The document is placed in the
// archive directly, so only reading and updating are tested here.
TEST_F(ArchiveObjects, CrossSectionWithTwoSlicesAndTwoAnnotationsIsInvalid) {
    const std::string invalid = m_Archive.AddInstance(
        "CrossSection", m_Analysis,
        "<vantel><slices_path_list><parameter key=\"slice_path\" value=\"/a\"/><parameter key=\"slice_path\" value=\"/b\"/>"
        "</slices_path_list><slices_ps_xml_annotation_list><parameter key=\"slice_ps_xml_annotation\" value=\"a\"/>"
        "<parameter key=\"slice_ps_xml_annotation\" value=\"b\"/></slices_ps_xml_annotation_list></vantel>");
    ClientDataPtr loaded;
    EXPECT_FALSE(m_Source->GetCrossSection(W(invalid), loaded));
    EXPECT_FALSE(loaded);
    // Counted before the update below, so the one line belongs to the failed read.
    EXPECT_EQ(LinesWith("IOTarvosWrapper::GetCrossSection, getCrossSection error "), 1);
    EXPECT_FALSE(m_Source->UpdateCrossSection(W(invalid), Xray("x").Get()));
}

TEST_F(ArchiveObjects, XrayCrossSectionUpdateReplacesTheThreePresentationStates) {
    wxString uid;
    const ClientDataPtr payload = Xray("x");
    ASSERT_TRUE(m_Source->CreateCrossSection(W(m_Analysis), payload, uid));
    std::vector<std::string> images;
    // An update works on the images of the section, so three are added by hand, each with a
    // presentation state to be replaced.
    for (int i = 0; i < 3; ++i) {
        images.push_back(m_Archive.AddInstance("Image", N(uid)));
        m_Archive.AddPresentationState(images.back(), true);
    }
    // The order matters: the slice comes first, which is why images[0] is expected to hold the
    // slice overlay further down.
    m_Archive.SetCrossSectionImages(N(uid), images[0], images[1], images[2]);
    ASSERT_TRUE(m_Source->UpdateCrossSection(uid, payload.Get()));
    // Three requests, although the payload has only two overlays: the second localizer is updated
    // as well.
    EXPECT_EQ(m_Archive.Calls("setPresentationState"), 3);
    EXPECT_EQ(m_Archive.Value(m_Archive.PresentationStates(images[0]).front(), "presentationstate", "annotation.xml"),
              "<overlay id=\"slice\"/>");
    // The payload must be of the same kind as the stored section; a secondary capture cannot
    // update an x-ray section.
    EXPECT_FALSE(m_Source->UpdateCrossSection(uid, Sc(N(uid), "s").Get()));
}

TEST_F(ArchiveObjects, RemovingACrossSectionListsTheImageFilesThatAreGone) {
    wxString uid;
    ASSERT_TRUE(m_Source->CreateCrossSection(W(m_Analysis), Xray("x"), uid));
    // The files are deleted before the section is removed, because the returned list names those
    // no longer on disk. The first localizer, loc1.dcm, stays and is therefore absent from the
    // expected names.
    FileUtilsUTF8::RemoveFile(m_Root.File("x/slice.dcm"));
    FileUtilsUTF8::RemoveFile(m_Root.File("x/loc2.dcm"));
    IOWrapper::FileNameList removed;
    ASSERT_TRUE(m_Source->RemoveCrossSection(uid, removed));
    std::vector<std::string> names;
    for (const wxFileName& file : removed)
        names.push_back(N(file.GetFullPath()));
    EXPECT_EQ(names, (std::vector<std::string>{m_Root.File("x/slice.dcm"), m_Root.File("x/loc2.dcm")}));
    EXPECT_FALSE(m_Archive.Exists(N(uid)));
    // The section is gone from the archive by now, so a second removal fails.
    EXPECT_FALSE(m_Source->RemoveCrossSection(uid, removed));
}

TEST_F(ArchiveObjects, SnapshotTakesTheVolumeAcquisitionDateAndIsReportedEvenWhenRefused) {
    // The analysis also sits under m_Volume, whose document has no acquisition date. The date
    // found in the snapshot can therefore only come from this second volume, the one the source is
    // opened on.
    m_Archive.AddInstance("Volume", "", Document("volume", {{"images_acquisition_date", "2024-03-04T05:06:07+00:00"}}),
                          "dated");
    m_Archive.Link("dated", m_Analysis);
    const auto dated = Open("dated");
    const std::string image = m_Root.File("shot.png");
    // The content does not matter for a snapshot: the creation below succeeds with a file that is
    // no image.
    OrvaneTest::WriteFile(image, "not really an image");
    wxString uid;
    ASSERT_TRUE(dated->CreateSnapshot(W(m_Analysis), wxFileName(W(image)), uid));
    EXPECT_EQ(m_Archive.Value(N(uid), "image", "acquisition_date"), "2024-03-04T05:06:07+00:00");
    EXPECT_EQ(m_Archive.Value(N(uid), "image", "path"), image);
    wxFileName file;
    ASSERT_TRUE(dated->GetSnapshotFileName(uid, file));
    EXPECT_EQ(N(file.GetFullPath()), image);
    IOWrapper::UidList snapshots;
    ASSERT_TRUE(dated->GetSnapshotUIDList(W(m_Analysis), snapshots));
    EXPECT_EQ(snapshots, IOWrapper::UidList{uid});

    // From here the archive answers createImage with this error, and its code and message must
    // reach the report item unchanged. Deletion is another request and still works below.
    m_Archive.Refuse("createImage", 3010, "No space left on archive");
    wxString refused;
    EXPECT_FALSE(dated->CreateSnapshot(W(m_Analysis), wxFileName(W(image)), refused));
    EXPECT_TRUE(refused.empty());
    const std::vector<TarvosLogItem> items = NewReportItems();
    // Item 0 belongs to the snapshot that was stored, item 1 to the refused one.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].GetType(), TarvosLogItem::Image);
    EXPECT_EQ(N(items[1].GetErrorCode()), "3010");
    EXPECT_EQ(N(items[1].GetErrorMessage()), "No space left on archive");
    EXPECT_EQ(N(items[1].GetFullPath()), image);

    ASSERT_TRUE(dated->DeleteSnapshot(uid));
    EXPECT_FALSE(dated->DeleteSnapshot(uid));
    EXPECT_EQ(LinesWith("IOTarvosWrapper::DeleteSnapshot, deleteImage error : No Image"), 1);
}

TEST_F(ArchiveObjects, MeshKindsSelectTheirChildVolumes) {
    // Adds a volume below the analysis with the given values plus its SOP class. The values are
    // copied first, so the caller's list stays as it was.
    const auto child = [&](const char* sopClass, const Values& values) {
        Values all = values;
        all.emplace_back("sop_class_uid", sopClass);
        return m_Archive.AddInstance("Volume", m_Analysis, Document("volume", all));
    };
    const std::string guide = child(RawClass, {{"3dfunctionalmode", "Guide"}, {"3dscanobject", "Maxilla"}});
    const std::string bare = child(RawClass, {{"3dfunctionalmode", "Model"}});
    child(CtClass, {{"3dfunctionalmode", "Guide"}}); // not a mesh
    // Kinds 0 and 1 both select the guide and kind 5 the model without a scan object; the other
    // kinds listed find nothing. The CT child is in no result, although its functional mode is
    // "Guide" too.
    const struct {
        int32_t kind;
        std::vector<std::string> selected;
    } cases[] = {{0, {guide}}, {1, {guide}}, {2, {}}, {3, {}}, {4, {}}, {5, {bare}}, {7, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The list starts with a leftover entry to show that it is replaced and not appended to.
        // For kind 2 the result must be empty, not "stale".
        IOWrapper::UidList uids{"stale"};
        ASSERT_TRUE(m_Source->GetGuideUIDList(W(m_Analysis), c.kind, uids));
        EXPECT_EQ(Narrow({uids.begin(), uids.end()}), c.selected);
    }
}

TEST_F(ArchiveObjects, MeshIsFoundByTheInstanceUidOfItsFile) {
    const std::string meshFile = Dicom("mesh/m.dcm", RawClass, "6.1", "6.2");
    // This guide is added first and names a file that does not exist, so the search has to get
    // past it to reach the real mesh.
    const std::string other = m_Archive.AddInstance(
        "Volume", m_Analysis, Document("volume", {{"sop_class_uid", RawClass}, {"3dfunctionalmode", "Guide"}},
                                       {m_Root.File("mesh/missing.dcm")}));
    const std::string mesh = m_Archive.AddInstance(
        "Volume", m_Analysis, Document("volume", {{"sop_class_uid", RawClass}, {"3dfunctionalmode", "Guide"}}, {meshFile}));
    wxString found;
    // The uid 6.1 stands only in the header of the mesh file, not in the archive's document, so a
    // match requires reading the file.
    ASSERT_TRUE(m_Source->GetAnalysis3DOfChild("6.1", 1, found));
    EXPECT_EQ(N(found), mesh);
    EXPECT_FALSE(m_Source->GetAnalysis3DOfChild("6.9", 1, found));
    // The variable still held the mesh found before; a failed search clears it.
    EXPECT_TRUE(found.empty());
    // The same instance uid under another kind finds nothing, because kind 2 does not select a
    // guide.
    EXPECT_FALSE(m_Source->GetAnalysis3DOfChild("6.1", 2, found));
    wxFileName file;
    ASSERT_TRUE(m_Source->GetMeshFileName(W(mesh), file));
    EXPECT_EQ(N(file.GetFullPath()), meshFile);
    EXPECT_FALSE(other.empty());
}

TEST_F(ArchiveObjects, MeshIsStoredAsAVolumeLinkedBelowItsParentAndUnlinkedFromTheCurrentAnalysis) {
    const std::string meshFile = Dicom("mesh/m.dcm", RawClass, "6.1", "6.2");
    wxString mesh;
    IOWrapper::ObjectDescription description;
    description.Name = "Guide";
    ASSERT_TRUE(m_Source->CreateMesh(W(m_Volume), W(m_Analysis), 1, wxFileName(W(meshFile)), description, mesh));
    EXPECT_EQ(m_Archive.Parents(N(mesh)), std::vector<std::string>{m_Analysis});
    // The mesh is linked below the analysis, and its own document names the volume as its parent
    // volume. The two relations are kept separately.
    EXPECT_EQ(m_Archive.Value(N(mesh), "volume", "parent_volume_internal_id"), m_Volume);
    EXPECT_EQ(m_Archive.Calls("createStudy"), 1);

    // No current analysis: nothing is unlinked.
    EXPECT_FALSE(m_Source->UnLinkMesh(mesh));
    // No request went out, so the refusal was decided before the archive was asked to unlink.
    EXPECT_EQ(m_Archive.Calls("unlinkInstance"), 0);
    // UnLinkMesh takes no analysis argument: it unlinks from whichever analysis is current, so one
    // has to be made current first.
    m_Archive.MakeCurrent(m_Analysis);
    ASSERT_TRUE(m_Source->UnLinkMesh(mesh));
    EXPECT_TRUE(m_Archive.Parents(N(mesh)).empty());
    // The two-argument link is the kind-0 link.
    ASSERT_TRUE(m_Source->LinkMesh(W(m_Analysis), mesh));
    EXPECT_EQ(m_Archive.Parents(N(mesh)), std::vector<std::string>{m_Analysis});
    // The mesh is already below this analysis, and a different kind does not make a second link
    // possible.
    EXPECT_FALSE(m_Source->LinkMesh(W(m_Analysis), 3, mesh));
    EXPECT_EQ(LinesWith("IOTarvosWrapper::LinkMesh, linkInstance error : Already linked"), 1);
    ASSERT_TRUE(m_Source->DeleteMesh(mesh));
    EXPECT_FALSE(m_Archive.Exists(N(mesh)));
}

} // namespace
