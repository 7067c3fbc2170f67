/*
 * Checks the client's image and cross-section requests against a test archive, and the life of the
 * private folder that receives the thumbnails. The fixtures build a small tree of instances, call
 * a request function and compare its status and output with the requests and instances the archive
 * holds afterwards. Refusals set up before a call show where a sequence of requests stops and
 * whose status it returns. The last two tests run a separate probe program, because what happens
 * to a folder when its process ends can only be seen from outside.
 */
#include "ArchiveRequestTest.h"

#include "Codec/Bmp/NxImageCodecBmp.h"
#include "Codec/Png/NxImageCodecPng.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SpawnChild.h"
#include "TarvosClient/ImageThumbnail.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "TarvosClient/TarvosImageRequests.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using namespace TarvosHelper;
using Platform::TarvosServer::RecordedRequest;

// A grey image, black on its left half and white on its right half, saved by the path's extension.
void WriteImage(const std::string& path, int width, int height) {
    NxImage image;
    ASSERT_TRUE(image.Create(width, height, 1, 8));
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the pitch, which may exceed the width where rows are padded. At
        // width 250, columns 0 to 124 are black and 125 to 249 white.
        unsigned char* row = image.GetPlane(0) + y * image.GetPitch();
        for (int x = 0; x < width; ++x)
            row[x] = x < width / 2 ? 0 : 255;
    }
    ASSERT_TRUE(image.Save(path, 0));
}

// Runs for each fixture test and again in a lifetime test, so a repeated registration in one
// process must succeed too.
void RegisterCodecs() {
    ASSERT_TRUE(NxCodecPngRegister());
    ASSERT_TRUE(NxCodecBmpRegister());
}

// Each test starts with a patient, a study, a volume and an analysis linked in that order;
// snapshots and cross-sections go below the analysis. The codecs are registered first because the
// tests save and load images.
class ImageRequests : public ArchiveRequestTest {
protected:
    void SetUp() override {
        RegisterCodecs();
        const std::string study = m_Archive.AddStudy(m_Archive.AddPatient());
        m_Volume = m_Archive.AddVolume(study);
        m_Analysis = m_Archive.AddInstance("Analysis3D", m_Volume);
    }

    // Stores the snapshot of the image file below the analysis.
    StatusInfo StoreSnapshot(const std::string& path, wxString& image) const {
        ImageInfo info;
        info.SetPath(wxFileName(W(path)));
        info.SetPatientInternalId(W("patient"));
        return createImage(W(m_Analysis), info, image);
    }

    // The thumbnail that the snapshot's presentation state names.
    std::string ThumbnailOf(const wxString& image) const {
        // A fatal assertion cannot be used in a function that returns a value, so the empty list
        // is caught by hand before states[0] is read.
        const std::vector<std::string> states = m_Archive.PresentationStates(N(image));
        EXPECT_EQ(states.size(), 1u);
        return states.empty() ? std::string() : m_Archive.Value(states[0], "presentationstate", "thumbnail");
    }

    // Holds the source images only; their thumbnails go to the process's private folder and are
    // not removed with this one.
    OrvaneTest::ScopedTempDir m_Files;
    std::string m_Volume;
    std::string m_Analysis;
};

// The longer side becomes 320 pixels and the aspect ratio stays; the image is read by its content.
TEST_F(ImageRequests, ScaleTheThumbnailSoThatItsLongerSideIs320Pixels) {
    struct Case {
        const char* file;
        int width, height;
        int thumbnailWidth, thumbnailHeight;
    };
    // Smaller images are scaled up as well: 40x30 becomes 320x240. The other side is rounded, 250
    // * 320 / 750 = 106.67 giving 107, but does not drop below one pixel: for 1000x1 it would be
    // 0.32 and stays 1.
    const Case cases[] = {
        {"wide.png", 800, 400, 320, 160},   {"tall.png", 400, 800, 160, 320},
        {"narrow.png", 250, 750, 107, 320}, {"square.png", 300, 300, 320, 320},
        {"small.png", 40, 30, 320, 240},    {"line.png", 1000, 1, 320, 1},
        {"bitmap.bmp", 640, 320, 320, 160},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.file);
        const std::string path = m_Files.File(entry.file);
        WriteImage(path, entry.width, entry.height);
        wxString image;
        ASSERT_TRUE(StoreSnapshot(path, image).IsOk());
        const std::string thumbnail = ThumbnailOf(image);
        NxImage scaled;
        ASSERT_TRUE(scaled.Load(thumbnail, nullptr, nullptr, NxImageFlagByContent)) << thumbnail;
        EXPECT_EQ(scaled.width, entry.thumbnailWidth);
        EXPECT_EQ(scaled.height, entry.thumbnailHeight);
        EXPECT_EQ(scaled.GetPlane(0)[0], 0);
        // The first pixel is black and the last white, so the halves were neither mirrored nor
        // lost. For the 320x1 thumbnail both lie in the same row: (1 - 1) * pitch + 320 - 1 is
        // index 319.
        EXPECT_EQ(scaled.GetPlane(0)[(scaled.height - 1) * scaled.GetPitch() + scaled.width - 1], 255);
        // The format of the extension, as an independent reader sees it.
        if (OrvaneTest::HaveTool("pngcheck") && thumbnail.size() > 4 &&
            thumbnail.compare(thumbnail.size() - 4, 4, ".png") == 0) {
            const OrvaneTest::ToolResult check = OrvaneTest::RunTool({"pngcheck", thumbnail});
            EXPECT_TRUE(check.Succeeded()) << check.output;
            // The bracket and the comma delimit the size, so that an expected "(320x1," is not
            // found inside "(320x160,".
            EXPECT_NE(check.output.find("(" + std::to_string(entry.thumbnailWidth) + "x" +
                                        std::to_string(entry.thumbnailHeight) + ","),
                      std::string::npos)
                << check.output;
        }
    }
}

// The thumbnail goes into a folder of the process's own, never under a name anyone could foresee in the
// shared temporary folder; it stays there for the server to read, and the image itself is left alone.
TEST_F(ImageRequests, MakeTheThumbnailInAPrivateFolderAndLeaveItForTheServer) {
    const std::string path = m_Files.File("snapshot.png");
    WriteImage(path, 200, 100);
    const std::string original = OrvaneTest::ReadFile(path);
    wxString image;
    ASSERT_TRUE(StoreSnapshot(path, image).IsOk());

    const std::string thumbnail = ThumbnailOf(image);
    const std::string folder = PrivateTempFolder::Path();
    EXPECT_EQ(thumbnail, folder + "/snapshot_thumbnail.png");
    EXPECT_TRUE(OrvaneTest::FileExists(thumbnail));
    EXPECT_EQ(OrvaneTest::ReadFile(path), original);

    const std::string shared = PrivateTempFolder::SystemTempFolder();
    // Needs TMPDIR in the test's environment: a std::string must not be compared with the null
    // pointer getenv gives for an unset variable.
    EXPECT_EQ(shared, std::getenv("TMPDIR"));
    ASSERT_GT(folder.size(), shared.size() + 1);
    EXPECT_EQ(folder.substr(0, shared.size() + 1), shared + "/");
    // Together with the prefix check this places the folder directly below the shared one. The
    // prefix includes the slash, so "/tmpx/a" would not pass as lying below "/tmp".
    EXPECT_EQ(folder.find('/', shared.size() + 1), std::string::npos);
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // A second snapshot of the same name replaces the first one's thumbnail.
    WriteImage(path, 100, 200);
    ASSERT_TRUE(StoreSnapshot(path, image).IsOk());
    EXPECT_EQ(ThumbnailOf(image), thumbnail);
    NxImage scaled;
    ASSERT_TRUE(scaled.Load(thumbnail, nullptr, nullptr, NxImageFlagByContent));
    // The second image is 100x200 and scales to 160x320; the first one's thumbnail, left in place,
    // would still be 320 wide.
    EXPECT_EQ(scaled.width, 160);
}

// A snapshot is still stored when no thumbnail can be made; its presentation state then names none.
TEST_F(ImageRequests, StoreTheSnapshotWithAnEmptyThumbnailWhenNoneCanBeMade) {
    const std::string notAnImage = m_Files.File("notes.png");
    OrvaneTest::WriteFile(notAnImage, "not an image at all");
    // Three ways to have no thumbnail: the file does not exist, its content is no image despite
    // the extension, and the ImageInfo carries no path at all.
    const std::string cases[] = {m_Files.File("missing.png"), notAnImage, ""};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        const size_t before = RequestsOf("createPresentationState").size();
        wxString image;
        ImageInfo info;
        if (!path.empty())
            info.SetPath(wxFileName(W(path)));
        ASSERT_TRUE(createImage(W(m_Analysis), info, image).IsOk());
        const std::vector<RecordedRequest> requests = RequestsOf("createPresentationState");
        ASSERT_EQ(requests.size(), before + 1);
        const std::string state = requests.back().members.at(1).text;
        // Exactly one thumbnail value, and an empty one, is expected in the request rather than
        // none.
        EXPECT_EQ(ValuesOf(state, "presentationstate", "thumbnail"), std::vector<std::string>{""});
        EXPECT_EQ(ValueOf(state, "presentationstate", "current"), "true");
        // The image is the newest child of the analysis, so the linking step ran as well.
        EXPECT_EQ(m_Archive.Children(m_Analysis).back(), N(image));
    }
}

// createImage: the image, its current presentation state with the thumbnail, the state's "3D"
// classification and the link below the parent, in this order; the first refused step ends it.
TEST_F(ImageRequests, StoreASnapshotInFourStepsAndStopAtTheFirstRefusal) {
    const std::string path = m_Files.File("shot.png");
    WriteImage(path, 64, 32);
    const char* steps[] = {"createImage", "createPresentationState", "setPresentationStateInfo",
                           "linkInstance"};
    // The counter is the index of the refused step; 4 lies past the last step and stands for the
    // round in which all succeed.
    for (int refused = 0; refused <= 4; ++refused) {
        SCOPED_TRACE(refused < 4 ? steps[refused] : "nothing refused");
        const std::vector<std::string> before = m_Archive.CallLog();
        // Each step gets its own code and message, so the checks below prove that the status
        // returned is the refused step's and not a later or general one.
        if (refused < 4)
            m_Archive.Refuse(steps[refused], 4000 + refused, std::string("refused ") + steps[refused]);
        wxString image = "unchanged";
        const StatusInfo status = StoreSnapshot(path, image);
        const std::vector<std::string> log = m_Archive.CallLog();
        const std::vector<std::string> made(log.begin() + before.size(), log.end());
        // The refused step itself is still logged: refusing step 1 leaves two calls. Refusing the
        // last step and refusing none both leave four, hence the limit.
        EXPECT_EQ(made, std::vector<std::string>(steps, steps + std::min(refused + 1, 4)));
        if (refused < 4) {
            EXPECT_EQ(status.GetCode(), 4000 + refused);
            EXPECT_EQ(N(status.GetMessage()), std::string("refused ") + steps[refused]);
        } else {
            EXPECT_TRUE(status.IsOk());
        }
        // The output is set once the image and its state are stored, whatever the link gave.
        if (refused < 3) {
            EXPECT_EQ(image, "unchanged");
            continue;
        }
        ASSERT_EQ(m_Archive.KindOf(N(image)), "Image");
        const std::vector<std::string> states = m_Archive.PresentationStates(N(image));
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(m_Archive.Value(states[0], "presentationstate", "classification"), "3D");
        // A refused link leaves the image and its state stored but without a parent; nothing is
        // rolled back.
        const bool linked = m_Archive.Parents(N(image)) == std::vector<std::string>{m_Analysis};
        EXPECT_EQ(linked, refused == 4);
    }
}

// setCrossSectionPS: the images list, then for each image its current presentation states and the
// replacement of the first of them.
class CrossSectionStates : public ImageRequests {
protected:
    // The base fixture must be set up first, since the cross-section is added below its analysis.
    void SetUp() override {
        ImageRequests::SetUp();
        m_CrossSection = m_Archive.AddInstance("CrossSection", m_Analysis);
        for (std::string* image : {&m_Slice, &m_First, &m_Second}) {
            *image = m_Archive.AddInstance("Image", m_CrossSection);
            // The state that is not current comes first, so code that took an image's first state
            // without filtering would replace the wrong one. Only the current one's id is kept in
            // m_States.
            m_Archive.AddPresentationState(*image, false);
            m_States.push_back(m_Archive.AddPresentationState(*image, true));
        }
        // Each document gets a different annotation, so one sent to the wrong image shows up in
        // Annotation().
        for (int i = 0; i < 3; ++i)
            m_Documents[i].SetAnnotationXml(
                Portability::XmlStream("<overlay n=\"" + std::to_string(i) + "\"/>"));
    }

    StatusInfo Set() {
        return setCrossSectionPS(W(m_CrossSection), m_Documents[0], m_Documents[1], m_Documents[2]);
    }

    std::string Annotation(int image) const {
        return m_Archive.Value(m_States[image], "presentationstate", "annotation.xml");
    }

    std::string m_CrossSection, m_Slice, m_First, m_Second;
    // Indexed like m_Documents: 0 is the slice, 1 the first localizer and 2 the second, in the
    // order SetUp fills them.
    std::vector<std::string> m_States;
    PresentationStateInfo m_Documents[3];
};

TEST_F(CrossSectionStates, ReplaceTheCurrentStateOfTheSliceAndOfBothLocalizers) {
    struct Case {
        const char* name;
        bool first, second;
        size_t calls;
        bool ok;
    };
    // One request lists the images, then each image takes two, one to list its states and one to
    // replace a state: 1 + 2 = 3 for the slice alone, 1 + 3 * 2 = 7 with both localizers. A first
    // localizer without a second fails right after the listing, with nothing replaced; a second
    // without a first is ignored, and the call succeeds for the slice.
    const Case cases[] = {
        {"slice alone", false, false, 3, true},
        {"both localizers", true, true, 7, true},
        {"a first localizer without a second", true, false, 1, false},
        {"a second localizer without a first", false, true, 3, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        m_Archive.SetCrossSectionImages(m_CrossSection, m_Slice, entry.first ? m_First : "",
                                        entry.second ? m_Second : "");
        const size_t before = m_Server.Requests().size();
        const StatusInfo status = Set();
        EXPECT_EQ(m_Server.Requests().size() - before, entry.calls);
        EXPECT_EQ(status.IsOk(), entry.ok);
        if (!entry.ok) {
            EXPECT_EQ(status.GetCode(), -1);
        }
    }
    // One check after the loop is enough: the case with both localizers wrote all three states,
    // and every round sends the same documents.
    EXPECT_EQ(Annotation(0), "<overlay n=\"0\"/>");
    EXPECT_EQ(Annotation(1), "<overlay n=\"1\"/>");
    EXPECT_EQ(Annotation(2), "<overlay n=\"2\"/>");
    for (const RecordedRequest& listing : RequestsOf("listPresentationState"))
        EXPECT_EQ(ValueOf(listing.members.at(0).text, "filter", "current"), "true");
}

// A refused replacement fails the whole call even when later ones succeed; the later images are still
// updated.
TEST_F(CrossSectionStates, FailWhenAnyReplacementIsRefused) {
    m_Archive.SetCrossSectionImages(m_CrossSection, m_Slice, m_First, m_Second);
    for (int refused = 0; refused < 3; ++refused) {
        SCOPED_TRACE(refused);
        // The last argument moves the refusal from the slice's replacement to the first and then
        // the second localizer's. In the first two rounds a later replacement succeeds and must
        // not overwrite the failed status.
        m_Archive.Refuse("setPresentationState", 5000 + refused, "locked", refused);
        const int before = m_Archive.Calls("setPresentationState");
        const StatusInfo status = Set();
        EXPECT_EQ(status.GetCode(), 5000 + refused);
        EXPECT_EQ(N(status.GetMessage()), "locked");
        // Three calls in each round show that the loop over the images does not end at the
        // refusal.
        EXPECT_EQ(m_Archive.Calls("setPresentationState") - before, 3);
    }
    // A refused listing of the images ends the call with its status at once.
    m_Archive.Refuse("listImagesOfCrossSection", 5100, "busy");
    const size_t before = m_Server.Requests().size();
    EXPECT_EQ(Set().GetCode(), 5100);
    EXPECT_EQ(m_Server.Requests().size() - before, 1u);
}

// An image without a current presentation state leaves nothing to replace: the empty status.
TEST_F(CrossSectionStates, FailForAnImageWithoutACurrentState) {
    const std::string bare = m_Archive.AddInstance("Image", m_CrossSection);
    m_Archive.AddPresentationState(bare, false);
    m_Archive.SetCrossSectionImages(m_CrossSection, m_Slice, m_First, bare);
    const StatusInfo status = Set();
    EXPECT_EQ(status.GetCode(), -1);
    // The slice and the first localizer are replaced before the bare image is found to have
    // nothing to replace. The next call has the bare image as its slice, so the count stays at 2.
    EXPECT_EQ(m_Archive.Calls("setPresentationState"), 2);
    m_Archive.SetCrossSectionImages(m_CrossSection, bare, "", "");
    EXPECT_EQ(Set().GetCode(), -1);
    EXPECT_EQ(m_Archive.Calls("setPresentationState"), 2);
}

// The siblings asked for here are the cross-sections linked below the given one. The function for
// a single sibling succeeds only when there is exactly one; with none or two it returns -1 and
// leaves the output alone, while the list function returns them all.
TEST_F(ImageRequests, FindTheSiblingsOfACrossSection) {
    const std::string crossSection = m_Archive.AddInstance("CrossSection", m_Analysis);
    wxString sibling = "unchanged";
    StatusInfo status = getCrossSectionUIDFromCrossSection(W(crossSection), sibling);
    EXPECT_EQ(status.GetCode(), -1);
    EXPECT_EQ(sibling, "unchanged");

    const std::string first = m_Archive.AddInstance("CrossSection", crossSection);
    // An instance of another kind below the cross-section must not count as a second sibling.
    m_Archive.AddInstance("Image", crossSection);
    EXPECT_TRUE(getCrossSectionUIDFromCrossSection(W(crossSection), sibling).IsOk());
    EXPECT_EQ(sibling, W(first));

    const std::string second = m_Archive.AddInstance("CrossSection", crossSection);
    sibling = "unchanged";
    EXPECT_EQ(getCrossSectionUIDFromCrossSection(W(crossSection), sibling).GetCode(), -1);
    EXPECT_EQ(sibling, "unchanged");
    // The stale entry must be gone afterwards: the list is replaced, not appended to.
    std::list<wxString> siblings = {"stale"};
    EXPECT_TRUE(getCrossSectionUIDListFromCrossSection(W(crossSection), siblings).IsOk());
    EXPECT_EQ(Narrow(siblings), (std::vector<std::string>{first, second}));

    // Both functions must ask with the same filter; its instance type is what limits the answer to
    // cross-sections.
    for (const RecordedRequest& request : RequestsOf("listLinkedInstance")) {
        const std::string filter = request.members.at(0).text;
        EXPECT_EQ(ValueOf(filter, "filter", "current_instance_internal_id"), crossSection);
        EXPECT_EQ(ValueOf(filter, "filter", "link_type"), "sibling");
        EXPECT_EQ(ValueOf(filter, "filter", "instance_type"), "crosssection");
    }
}

TEST_F(ImageRequests, CreateACrossSectionAndLinkItOnlyWhenAccepted) {
    CrossSectionInfo info;
    info.SetName(W("Molar"));
    struct Case {
        const char* refused;
        int code;
        size_t calls;
        bool set;
    };
    // When creation is refused, one request goes out and the output stays. When the link is
    // refused, the call fails with 6002 after two requests, yet the output is set, because the
    // cross-section is already stored by then. The empty name refuses nothing.
    const Case cases[] = {
        {"createCrossSection", 6001, 1, false}, {"linkInstance", 6002, 2, true}, {"", 0, 2, true}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.refused);
        if (*entry.refused != '\0')
            m_Archive.Refuse(entry.refused, entry.code, "no");
        const size_t before = m_Server.Requests().size();
        wxString created = "unchanged";
        const StatusInfo status = CreateCrossSectionProcess(W(m_Analysis), W(m_Volume), info, created);
        EXPECT_EQ(status.GetCode(), entry.code);
        EXPECT_EQ(m_Server.Requests().size() - before, entry.calls);
        if (!entry.set) {
            EXPECT_EQ(created, "unchanged");
            continue;
        }
        EXPECT_EQ(m_Archive.KindOf(N(created)), "CrossSection");
        EXPECT_EQ(m_Archive.Value(N(created), "crosssection", "name"), "Molar");
        const bool linked = m_Archive.Parents(N(created)) == std::vector<std::string>{m_Analysis};
        EXPECT_EQ(linked, entry.code == 0);
    }
    std::list<wxString> crossSections;
    EXPECT_TRUE(getCrossSectionUIDList(W(m_Analysis), crossSections).IsOk());
    // Two rounds stored a cross-section but only the last one linked it, so the analysis lists
    // one.
    ASSERT_EQ(crossSections.size(), 1u);
    CrossSectionInfo read;
    EXPECT_TRUE(getCrossSection(crossSections.front(), read).IsOk());
    wxString name;
    EXPECT_TRUE(read.GetName(name));
    EXPECT_EQ(name, "Molar");
    EXPECT_TRUE(deleteCrossSection(crossSections.front()).IsOk());
    // The list is the test's own copy, so the id can still be looked up after the deletion.
    EXPECT_FALSE(m_Archive.Exists(N(crossSections.front())));
}

TEST_F(ImageRequests, ListReadAndDeleteSnapshots) {
    ImageInfo info;
    // The two bytes C3 A9 are one accented letter in UTF-8; the path must come back unchanged
    // after being stored as XML and read again.
    info.SetPath(wxFileName(W("/data/snapshots/caf\xC3\xA9.png")));
    const std::vector<std::string> images = {m_Archive.AddInstance("Image", m_Analysis, info.ToString()),
                                             m_Archive.AddInstance("Image", m_Analysis)};
    // A child of another kind, which the list of images must leave out.
    m_Archive.AddInstance("CrossSection", m_Analysis);
    std::list<wxString> found = {"stale"};
    EXPECT_TRUE(getImageUIDList(W(m_Analysis), found).IsOk());
    EXPECT_EQ(Narrow(found), images);

    wxString path;
    EXPECT_TRUE(getImage(W(images[0]), path).IsOk());
    EXPECT_EQ(path, W("/data/snapshots/caf\xC3\xA9.png"));

    EXPECT_TRUE(deleteImage(W(images[0])).IsOk());
    EXPECT_EQ(MemberOf("deleteImage", "imageInternalID"), images[0]);
    EXPECT_EQ(ValuesOf(MemberOf("deleteImage", "preferences"), "preferences", "completedFlag"),
              std::vector<std::string>{"true"});
    EXPECT_FALSE(m_Archive.Exists(images[0]));
}

// Without a server every request fails with code -1 and an empty message; outputs read from the answer are
// emptied, those set only after success stay.
TEST_F(ImageRequests, FailWithCodeMinusOneWithoutAServer) {
    PointAtNoServer();
    const wxString id = "x-1";
    wxString text = "stale";
    std::list<wxString> list = {"stale"};
    CrossSectionInfo crossSection;
    crossSection.SetName(W("stale"));
    PresentationStateInfo state;
    struct Case {
        const char* name;
        std::function<StatusInfo()> call;
        bool emptiesText;
        bool emptiesList;
    };
    // The lambdas capture by reference, so each call works on the text and the list as the loop
    // has just reset them. Passing a text output does not mean it is emptied: of the functions
    // here only getImage does that, while the others leave it until they succeed.
    const Case cases[] = {
        {"deleteCrossSection", [&] { return deleteCrossSection(id); }, false, false},
        {"getCrossSection", [&] { return getCrossSection(id, crossSection); }, false, false},
        {"getCrossSectionUIDList", [&] { return getCrossSectionUIDList(id, list); }, false, true},
        {"getCrossSectionUIDListFromCrossSection",
         [&] { return getCrossSectionUIDListFromCrossSection(id, list); }, false, true},
        {"getCrossSectionUIDFromCrossSection", [&] { return getCrossSectionUIDFromCrossSection(id, text); },
         false, false},
        {"deleteImage", [&] { return deleteImage(id); }, false, false},
        {"getImage", [&] { return getImage(id, text); }, true, false},
        {"getImageUIDList", [&] { return getImageUIDList(id, list); }, false, true},
        {"CreateCrossSectionProcess", [&] { return CreateCrossSectionProcess(id, id, crossSection, text); },
         false, false},
        {"createImage", [&] { return createImage(id, ImageInfo(), text); }, false, false},
        {"setCrossSectionPS", [&] { return setCrossSectionPS(id, state, state, state); }, false, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Reset in each round, since an earlier case may have emptied them and a later one would
        // then pass or fail for the wrong reason.
        text = "stale";
        list = {"stale"};
        const StatusInfo status = entry.call();
        EXPECT_EQ(status.GetCode(), -1);
        EXPECT_EQ(status.GetMessage(), "");
        EXPECT_EQ(text, entry.emptiesText ? "" : "stale");
        EXPECT_EQ(list.empty(), entry.emptiesList);
    }
    // The loop's getCrossSection call has cleared the info, so the name set at the start can no
    // longer be read.
    wxString name;
    EXPECT_FALSE(crossSection.GetName(name));
}

// The process's folder goes with the program, thumbnails and all, and only with the program that made it.
TEST(PrivateTempFolderLifetime, RemovesTheFolderWhenTheProgramEnds) {
    // This test has no fixture to register the codecs, and WriteImage needs one to save the file.
    RegisterCodecs();
    const OrvaneTest::ScopedTempDir files;
    const std::string image = files.File("exit.png");
    WriteImage(image, 20, 10);
    const OrvaneTest::ToolResult probe = OrvaneTest::RunTool({PRIVATE_TEMP_FOLDER_PROBE, image});
    ASSERT_TRUE(probe.Succeeded()) << probe.output;
    // The probe's lines: the folder, the thumbnail, and whether the folder outlived a forked child's exit.
    std::vector<std::string> lines;
    // Only text ended by a newline becomes a line: "a\nb\n" gives "a" and "b", and an unfinished
    // rest is dropped. The count below then fails on missing output as well as on extra lines.
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = probe.output.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(probe.output.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u) << probe.output;
    EXPECT_EQ(lines[0].substr(0, PrivateTempFolder::SystemTempFolder().size()),
              PrivateTempFolder::SystemTempFolder());
    EXPECT_EQ(lines[1], lines[0] + "/exit_thumbnail.png");
    // The forked child ends with std::exit, which runs the exit handlers and static destructors it
    // inherited. The cleanup must therefore recognise that it is not in the process that made the
    // folder.
    EXPECT_EQ(lines[2], "kept");
    EXPECT_FALSE(OrvaneTest::FileExists(lines[0]));
}

// A program killed while it runs leaves its folder; a later start removes it, and none of what it cannot
// prove dead: the folder of a program still running, one without the mark of a held folder (an older
// program's, or one not held yet), another user's, a folder of another name.
TEST(PrivateTempFolderLifetime, ALaterStartRemovesOnlyTheFoldersOfKilledProgramsOfThisUsers) {
    const OrvaneTest::ScopedTempDir temporary;
    // Set before the probe is spawned, so that the probe and the calls in this process use the
    // same otherwise empty folder.
    const OrvaneTest::ScopedVariable folder("TMPDIR", temporary.Path().c_str());
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    pid_t running = OrvaneTest::SpawnChild({PRIVATE_TEMP_FOLDER_PROBE, "--hold"}, output[1], -1);
    ::close(output[1]);
    ASSERT_GT(running, 0);
    std::string held;
    char c = 0;
    // Blocks until the probe has printed its line, by which time its folder exists. Because this
    // process has closed its own write end, a probe that dies early brings end of file instead of
    // an endless wait.
    while (::read(output[0], &c, 1) == 1 && c != '\n')
        held += c;
    ::close(output[0]);
    ASSERT_EQ(held.substr(0, temporary.Path().size() + 1), temporary.Path() + "/") << held;
    ASSERT_TRUE(OrvaneTest::FileExists(held + "/.held"));

    // Builds a folder that no running program holds. The file "left" shows later whether the
    // content was spared too.
    const auto make = [&temporary](const std::string& name, bool marked) {
        const std::string path = temporary.File(name);
        EXPECT_EQ(::mkdir(path.c_str(), 0700), 0) << name;
        if (marked)
            OrvaneTest::WriteFile(path + "/.held", "");
        OrvaneTest::WriteFile(path + "/left", "x");
        return path;
    };
    const std::string unmarked = make("orvane-Old123", false);
    // Marked like a dead program's folder, but with eight characters after the dash where the
    // other two have six.
    const std::string named = make("orvane-longer12", true);
    const std::string others = make("orvane-Oth456", true);
    const bool root = ::geteuid() == 0;
    if (root) {
        EXPECT_EQ(::chown(others.c_str(), 4242, 4242), 0);
    }

    // Only root can give a folder to another user. Without root the folder "others" still belongs
    // to this user, is marked and is held by nobody, so it is the one removed; with root it is
    // foreign and nothing may go. The check at the end therefore applies to root only.
    EXPECT_EQ(PrivateTempFolder::RemoveDeadFolders(), root ? 0 : 1);
    EXPECT_TRUE(OrvaneTest::FileExists(held)) << "a running program's folder was removed";

    ::kill(running, SIGKILL);
    int status = 0;
    // SIGKILL gives the probe no chance to clean up. Waiting for it makes sure the process is gone
    // before the next removal looks at its folder.
    ASSERT_EQ(::waitpid(running, &status, 0), running);
    ASSERT_TRUE(OrvaneTest::FileExists(held)) << "the killed program's folder went with it";
    EXPECT_GE(PrivateTempFolder::RemoveDeadFolders(), 1);
    EXPECT_FALSE(OrvaneTest::FileExists(held)) << "the killed program's folder stays";
    for (const std::string& kept : {unmarked, named})
        EXPECT_TRUE(OrvaneTest::FileExists(kept + "/left")) << kept;
    if (root) {
        EXPECT_TRUE(OrvaneTest::FileExists(others + "/left")) << "another user's folder was removed";
    }
}

} // namespace
