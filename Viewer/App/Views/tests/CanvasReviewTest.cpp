// The review layout's images against a recording of the library: the files of a review with their
// stored annotations handed over once, named by their item, and the annotations read back onto the
// item they belong to.
#include "CanvasFixture.h"
#include "DicomFixtures.h"

#include "Core/Layouts/LayoutManager.h"
#include "Core/Overlays/OverlayReader.h"
#include "Core/Overlays/OverlaySideFile.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Documents/ReviewInfo.h"
#include "Visualization/Layouts/View2DOrientation.h"

#include <wx/image.h>

#include <pugixml.hpp>

#include <cstdint>
#include <iterator>
#include <vector>

namespace {

using CanvasTest::Canvas;

const char* const Instances[] = {"1.2.826.0.1.3680043.2.1143.115.1", "1.2.826.0.1.3680043.2.1143.115.2",
                                 "1.2.826.0.1.3680043.2.1143.115.3"};

class CanvasReview : public Canvas {
protected:
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
    void TearDown() override {
        VeloCore::CanvasLayout::LayoutManager::GetInstance().ApplyReviewLayout(1);
        Canvas::TearDown();
    }
    // The CT slice file of the instance; the test stops when dump2dcm cannot make it.
    std::string Dicom(int index) {
        const std::string path = dir.File("image" + std::to_string(index) + ".dcm");
        if (!OrvaneTest::WriteDicomFromDump(path, ImagesTest::CtDump(Instances[index])))
            ADD_FAILURE() << "dump2dcm could not write " << path;
        return path;
    }
    std::string Png() {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        const std::string path = dir.File("photo.png");
        wxImage picture(4, 3);
        picture.SetRGB(wxRect(0, 0, 4, 3), 10, 20, 30);
        EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
    // The one image the library gets for a review of a stack of one DICOM file written from the dump;
    // null (the test failed) when the file cannot be written or the review hands over another count.
    const VisuImageContainer* ReviewedAlone(VeloCanvas3D* canvas, const std::string& name, const std::string& dump) {
        const std::string path = dir.File(name);
        if (!OrvaneTest::WriteDicomFromDump(path, dump)) {
            ADD_FAILURE() << "dump2dcm could not write " << path;
            return nullptr;
        }
        VeloParamReview review;
        review.AddEntry(path, "", 0x201000);
        library.reviewImages.clear();
        EXPECT_TRUE(canvas->SetImagesForReview(review));
        EXPECT_EQ(library.reviewImages.size(), 1u);
        return library.reviewImages.size() == 1 ? &library.reviewImages[0] : nullptr;
    }
    // The overlay side file of a DICOM file whose one frame has the overlay and the window.
    static std::string Document(const std::string& dicom, const std::string& overlay, double width, double centre) {
        Portability::XmlStream text;
        EXPECT_TRUE(VeloCore::WriteOverlayDocumentForDicom(dicom, text, {overlay}, {""},
                                                           {VeloCore::MakeWindowDocument(width, centre)}));
        return text.GetText();
    }

    OrvaneTest::ScopedTempDir dir;
};

TEST_F(CanvasReview, TheSameReviewTwiceIsHandedToTheLibraryOnce) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing";
    VeloCanvas3D* canvas = MakeCanvas();
    VeloParamReview review;
    review.AddEntry(Dicom(0), "", 0x201000);
    EXPECT_FALSE(canvas->ReviewDiffers(review));
    EXPECT_TRUE(canvas->SetImagesForReview(review));
    EXPECT_FALSE(canvas->SetImagesForReview(review));
    EXPECT_EQ(library.Matching("SetImagesForReview").size(), 1u);
    EXPECT_EQ(Logged("VisuContext::SetImagesForReview"),
              std::vector<std::string>{"VisuContext::SetImagesForReview returns=true"});

    VeloParamReview other = review;
    other.m_Entries[0].viewType = 0x202000;
    EXPECT_TRUE(canvas->ReviewDiffers(other));
    EXPECT_FALSE(canvas->ReviewDiffers(review));
}

TEST_F(CanvasReview, ThreeDicomFilesAreNamedByTheirItemAndShowTheStackWithTwoLocalizers) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing";
    VeloCanvas3D* canvas = MakeCanvas();
    canvas->SetLayoutContextText("stored context");
    VeloParamReview review;
    const std::string first = Dicom(0);
    review.AddEntry(first, Document(first, "<Layers><Layer name=\"stored\"/></Layers>", 400, 40), 0x201000);
    review.AddEntry(Dicom(1), "", 0x202000);
    review.AddEntry(Dicom(2), "", 0x204000);
    ASSERT_TRUE(canvas->SetImagesForReview(review));

    ASSERT_EQ(library.reviewImages.size(), 3u);
    const int pipelines[] = {PipelineType::PL_STACK, PipelineType::PL_LOCALIZER1, PipelineType::PL_LOCALIZER2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const VisuImageContainer& image = library.reviewImages[i];
        EXPECT_EQ(image.GetName(), std::to_string(i));
        EXPECT_EQ(image.GetViewType(), pipelines[i]);
        EXPECT_EQ(image.GetImage()->width, 2);
        EXPECT_EQ(image.GetImagePosition().x, 4);
        EXPECT_EQ(image.GetRowDirection().x, 1);
    }
    // The stored window and overlay of the first file come with its image.
    EXPECT_NE(library.reviewImages[0].GetSecondName().find("stored"), std::string::npos);
    EXPECT_EQ(library.reviewImages[0].GetWindowWidth(), 400);
    EXPECT_EQ(library.reviewImages[0].GetWindowLevel(), 40);
    const wxString layout = VeloCore::CanvasLayout::LayoutManager::GetInstance().GetLayoutDescription(4106);
    EXPECT_TRUE(layout.Contains("PL_LOCALIZER1") && layout.Contains("PL_LOCALIZER2")) << layout;
    // The review layout is built from its description alone.
    EXPECT_TRUE(canvas->GetLayoutContext().IsEmpty());
}

TEST_F(CanvasReview, InAMixedReviewEachOverlayComesBackOnItsOwnImage) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing";
    VeloCanvas3D* canvas = MakeCanvas();
    VeloParamReview review;
    review.AddEntry(Png(), "", 0x201000);
    review.AddEntry(Dicom(0), "", 0x202000);
    review.AddEntry(Dicom(1), "", 0x204000);
    ASSERT_TRUE(canvas->SetImagesForReview(review));
    ASSERT_EQ(library.reviewImages.size(), 3u);
    EXPECT_EQ(library.reviewImages[0].GetName(), "");
    EXPECT_EQ(library.reviewImages[0].GetImage()->width, 4);
    EXPECT_EQ(library.reviewImages[0].GetViewType(), PipelineType::PL_STACK);

    // The library hands back each image with the measure drawn on it.
    const char* const drawn[] = {"", "<Layers><Layer name=\"onFirst\"/></Layers>",
                                 "<Layers><Layer name=\"onSecond\"/></Layers>"};
    for (int i = 0; i < 3; ++i) {
        VisuImageContainer image = library.reviewImages[i];
        image.SetSecondName(drawn[i]);
        image.SetWindow(300 + i, 30 + i);
        library.reviewedImages.push_back(image);
    }
    VeloParamReview reviewed;
    ASSERT_TRUE(canvas->GetReviewedImages(reviewed));
    ASSERT_EQ(reviewed.m_Entries.size(), 3u);
    EXPECT_EQ(reviewed.m_Entries[0].document, "");
    const std::string& first = reviewed.m_Entries[1].document;
    const std::string& second = reviewed.m_Entries[2].document;
    EXPECT_NE(first.find("onFirst"), std::string::npos) << first;
    EXPECT_EQ(first.find("onSecond"), std::string::npos) << first;
    EXPECT_NE(first.find(std::string(Instances[0]) + ".0"), std::string::npos) << first;
    EXPECT_NE(first.find("windowWidth=\"301\""), std::string::npos) << first;
    EXPECT_NE(second.find("onSecond"), std::string::npos) << second;
    EXPECT_NE(second.find(std::string(Instances[1]) + ".0"), std::string::npos) << second;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reviewed.m_Entries[i].imagePath, review.m_Entries[i].imagePath);
        EXPECT_EQ(reviewed.m_Entries[i].viewType, review.m_Entries[i].viewType);
    }
    // The rewritten review is the canvas's own now: handing it over again sends nothing.
    EXPECT_FALSE(canvas->SetImagesForReview(reviewed));
    EXPECT_EQ(library.Matching("SetImagesForReview").size(), 1u);
}

// The first sample of each row of the image handed to the library, bottom row of the view first.
std::vector<int> FirstSamples(const VisuImageContainer& image) {
    std::vector<int> samples;
    const NxImage& pixels = *image.GetImage();
    for (int row = 0; row < pixels.height; ++row)
        samples.push_back(*reinterpret_cast<const std::uint16_t*>(pixels.GetPlane(0) + row * pixels.GetPitch()));
    return samples;
}

// A sagittal slice of two rows (first row 100, second 300): stored first row on top, as a DICOM image
// and the viewer's stored pictures are, its geometry's column going down to the feet, it reaches the
// library, which lays an image's first row at the bottom of the view, with its rows reversed (it had
// shown upside down); stored first row at the bottom, as the viewer stored its pictures before (the
// column going up to the head), it goes in as it is and shows as it did. A file without geometry is
// taken as a DICOM image is.
TEST_F(CanvasReview, AStoredSliceShowsItsTopRowAtTheTopWhicheverRowItStoredFirst) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing";
    const struct {
        const char* orientation;
        std::vector<int> bottomFirst;
    } cases[] = {
        {"0\\1\\0\\0\\0\\-1", {300, 100}},
        {"0\\1\\0\\0\\0\\1", {100, 300}},
        {nullptr, {300, 100}},
    };
    const std::string standard = "(0020,0037) DS [1\\0\\0\\0\\1\\0]\n";
    VeloCanvas3D* canvas = MakeCanvas();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].orientation != nullptr ? cases[i].orientation : "no geometry");
        std::string dump = ImagesTest::CtDump(Instances[i]);
        const std::size_t at = dump.find(standard);
        ASSERT_NE(at, std::string::npos);
        dump.replace(at, standard.size(),
                     cases[i].orientation != nullptr ? "(0020,0037) DS [" + std::string(cases[i].orientation) + "]\n"
                                                     : std::string());
        const VisuImageContainer* image = ReviewedAlone(canvas, "slice" + std::to_string(i) + ".dcm", dump);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(FirstSamples(*image), cases[i].bottomFirst);
    }
}

// An axial slice stored top row first (its first row at the front, as the viewer stores it and as its
// view shows it) with a measure and a position grid on its first row, as every stored drawing counts
// its rows from the picture's bottom: the frame reaches the library with its rows reversed, the library
// draws the grids counting their rows from the image's top and the rest from its bottom, so the grid
// goes in turned (at 2 - 1.5 of its two rows) and the measure as it was; the review's drawings stored
// again give the grid back where the file had it. The grids had gone in as they were, mirrored against
// the slice (a localizer's arch and slice marks across the back of the head).
TEST_F(CanvasReview, AReversedFrameTakesItsPositionGridsAlongAndGivesThemBackAsStored) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing";
    VeloCanvas3D* canvas = MakeCanvas();
    const std::string path = dir.File("axial.dcm");
    ASSERT_TRUE(OrvaneTest::WriteDicomFromDump(path, ImagesTest::CtDump(Instances[0])));
    const auto layer = [](const char* name, int id) {
        return std::string("<Layer id=\"") + std::to_string(id) + "\" name=\"" + name +
               "\"><GraphicObjects><GraphicObject type=\"polyline\" unit=\"pixel\" color=\"1,2,3\">"
               "<Point x=\"0.5\" y=\"1.5\"/><Point x=\"1.5\" y=\"1.5\"/></GraphicObject></GraphicObjects></Layer>";
    };
    const std::string drawn = "<Layers>" + layer("grids", 4) + layer("measures", 3) + "</Layers>";
    VeloParamReview review;
    review.AddEntry(path, Document(path, drawn, 400, 40), 0x201000);
    ASSERT_TRUE(canvas->SetImagesForReview(review));
    ASSERT_EQ(library.reviewImages.size(), 1u);
    const auto rowsOf = [](const std::string& layers, const char* name) {
        std::vector<double> rows;
        pugi::xml_document document;
        if (!document.load_string(layers.c_str()))
            return rows;
        const std::string query = std::string("//Layer[@name='") + name + "']//Point";
        for (const pugi::xpath_node& point : document.select_nodes(query.c_str()))
            rows.push_back(point.node().attribute("y").as_double());
        return rows;
    };
    const VisuImageContainer& given = library.reviewImages[0];
    EXPECT_EQ(FirstSamples(given).size(), 2u);
    EXPECT_EQ(rowsOf(given.GetSecondName(), "grids"), (std::vector<double>{0.5, 0.5})) << "the grid";
    EXPECT_EQ(rowsOf(given.GetSecondName(), "measures"), (std::vector<double>{1.5, 1.5})) << "the measure";

    library.reviewedImages.push_back(given);
    VeloParamReview reviewed;
    ASSERT_TRUE(canvas->GetReviewedImages(reviewed));
    ASSERT_EQ(reviewed.m_Entries.size(), 1u);
    VeloCore::OverlayReader stored;
    ASSERT_TRUE(stored.LoadText(reviewed.m_Entries[0].document));
    const std::string frame = std::string(Instances[0]) + ".0";
    EXPECT_EQ(rowsOf(stored.GetOverlay(frame), "grids"), (std::vector<double>{1.5, 1.5})) << "the grid stored again";
    EXPECT_EQ(rowsOf(stored.GetOverlay(frame), "measures"), (std::vector<double>{1.5, 1.5})) << "the measure stored again";
}

// Every layer a stored frame's overlay holds, and the position grids of its review information, come
// back on the rows its file has them at every save of its review, whichever row the file stores first:
// the library hands back its own review images, whose copies share their bodies, so the grids turned
// back in place for the first save had turned the library's own, and every save after it stored them
// mirrored (a localizer's arch and slice marks across the back of the head, the measures still right).
TEST_F(CanvasReview, EverySaveOfAReviewStoresEveryLayerOnTheRowsItsFileHasIt) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing";
    // One object a layer, each on a row of its own of the frame's two rows.
    const struct {
        const char* name;
        int id;
        bool treatmentFree;
        double row;
    } layers[] = {
        {"index", 1, true, 0.25},  {"grids", 4, false, 0.5},     {"ruler", 6, false, 0.75},
        {"objects", 2, false, 1.0}, {"measures", 3, false, 1.25}, {"notes", 5, false, 1.5},
        {"outlines", 2, false, 1.75},
    };
    std::string drawn = "<Layers>";
    for (const auto& layer : layers)
        drawn += std::string("<Layer id=\"") + std::to_string(layer.id) + "\" name=\"" + layer.name +
                 "\" treatmentfree=\"" + (layer.treatmentFree ? "1" : "0") +
                 "\"><GraphicObjects><GraphicObject type=\"polyline\" unit=\"pixel\" color=\"1,2,3\"><Point x=\"0.5\" "
                 "y=\"" + std::to_string(layer.row) + "\"/></GraphicObject></GraphicObjects></Layer>";
    drawn += "</Layers>";
    const std::string objects =
        "<GraphicObjects version=\"2\"><Measures version=\"1.1\"><Measure objecttype=\"e_Measure2D_Segment\">"
        "<Point x=\"0.5\" y=\"0.25\" z=\"0\"/></Measure></Measures><Grids version=\"1\"><Grid objecttype=\"e_Grid\">"
        "<NxGrid><Layers version=\"1.1\"><Layer id=\"4\" name=\"grids\" treatmentfree=\"0\"><GraphicObjects>"
        "<GraphicObject type=\"polyline\" unit=\"pixel\"><Point x=\"0.5\" y=\"0.5\"/></GraphicObject>"
        "</GraphicObjects></Layer></Layers></NxGrid></Grid></Grids></GraphicObjects>";
    const auto rowsOf = [](const std::string& text, const std::string& query) {
        std::vector<double> rows;
        pugi::xml_document document;
        if (document.load_string(text.c_str()))
            for (const pugi::xpath_node& point : document.select_nodes(query.c_str()))
                rows.push_back(point.node().attribute("y").as_double());
        return rows;
    };
    const struct {
        const char* name;
        const char* orientation;
    } frames[] = {
        {"stored top row first", "1\\0\\0\\0\\1\\0"},
        {"stored bottom row first", "0\\1\\0\\0\\0\\1"},
    };
    VeloCanvas3D* canvas = MakeCanvas();
    const std::string standard = "(0020,0037) DS [1\\0\\0\\0\\1\\0]";
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE(frames[f].name);
        std::string dump = ImagesTest::CtDump(Instances[f]);
        dump.replace(dump.find(standard), standard.size(),
                     "(0020,0037) DS [" + std::string(frames[f].orientation) + "]");
        const std::string path = dir.File("localizer" + std::to_string(f) + ".dcm");
        ASSERT_TRUE(OrvaneTest::WriteDicomFromDump(path, dump));
        Portability::XmlStream document;
        ASSERT_TRUE(VeloCore::WriteOverlayDocumentForDicom(path, document, {drawn}, {ReviewInfo::Write(objects)},
                                                           {VeloCore::MakeWindowDocument(400, 40)}));
        VeloParamReview review;
        review.AddEntry(path, document.GetText(), 0x204000);
        library.reviewImages.clear();
        ASSERT_TRUE(canvas->SetImagesForReview(review));
        ASSERT_EQ(library.reviewImages.size(), 1u);
        const std::string frame = std::string(Instances[f]) + ".0";
        for (int save = 1; save <= 3; ++save) {
            SCOPED_TRACE("save " + std::to_string(save));
            // The library gives back its own images, as it holds them.
            library.reviewedImages = library.reviewImages;
            VeloParamReview reviewed;
            ASSERT_TRUE(canvas->GetReviewedImages(reviewed));
            ASSERT_EQ(reviewed.m_Entries.size(), 1u);
            VeloCore::OverlayReader stored;
            ASSERT_TRUE(stored.LoadText(reviewed.m_Entries[0].document));
            for (const auto& layer : layers)
                EXPECT_EQ(rowsOf(stored.GetOverlay(frame), std::string("//Layer[@name='") + layer.name + "']//Point"),
                          std::vector<double>{layer.row})
                    << "the layer " << layer.name;
            std::string storedObjects;
            ASSERT_TRUE(ReviewInfo::Read(stored.GetVisualization(frame), storedObjects));
            EXPECT_EQ(rowsOf(storedObjects, "//Grid//Point"), std::vector<double>{0.5}) << "the review's grid";
            EXPECT_EQ(rowsOf(storedObjects, "//Measure/Point"), std::vector<double>{0.25}) << "the review's measure";
        }
    }
}

// The geometry of a frame handed to the library describes it as the library holds it: a frame whose
// rows were reversed goes in with its columns running the other way from its old last row (position
// moved by the row spacing, 0.75 mm here, not the column spacing), so that the image list, which
// mirrors and turns each picture by that geometry, shows it as it came, with the letters of its sides:
// a sagittal slice stored now (first row at the head), an axial slice of another system (first row at
// the patient's front) and a sagittal slice stored before, first row at the feet, whose geometry stays
// the file's. Its column direction kept, a reversed frame was turned over a second time.
TEST_F(CanvasReview, AReversedFrameGoesInWithItsGeometryTurnedSoTheImageListDoesNotTurnItAgain) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing";
    using View2DOrientation::OrientationVector;
    const struct {
        const char* name;
        const char* orientation;
        Vector3d position, row, column;
        const char* letters; // left, right, bottom, top
    } cases[] = {
        {"stored now", "0\\1\\0\\0\\0\\-1", {4, 5, 5.25}, {0, 1, 0}, {0, 0, 1}, "APFH"},
        {"another system's axial slice", "1\\0\\0\\0\\1\\0", {4, 5.75, 6}, {1, 0, 0}, {0, -1, 0}, "RLPA"},
        {"stored before", "0\\1\\0\\0\\0\\1", {4, 5, 6}, {0, 1, 0}, {0, 0, 1}, "APFH"},
    };
    static const char* const letters[10] = {"R", "L", "A", "P", "F", "H", "R", "L", "B", "L"};
    // The viewer's own view orientation: face to back, seen from the feet, right to left.
    const auto conventions = View2DOrientation::Conventions(true, true, false, true);
    VeloCanvas3D* canvas = MakeCanvas();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::string dump = ImagesTest::CtDump(Instances[i]);
        for (const auto& [from, to] : {std::make_pair(std::string("(0020,0037) DS [1\\0\\0\\0\\1\\0]"),
                                                      "(0020,0037) DS [" + std::string(cases[i].orientation) + "]"),
                                       std::make_pair(std::string("(0028,0030) DS [0.5\\0.5]"),
                                                      std::string("(0028,0030) DS [0.75\\0.25]"))}) {
            const std::size_t at = dump.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            dump.replace(at, from.size(), to);
        }
        const VisuImageContainer* reviewed = ReviewedAlone(canvas, "frame" + std::to_string(i) + ".dcm", dump);
        ASSERT_NE(reviewed, nullptr);
        const VisuImageContainer& image = *reviewed;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(image.GetImagePosition()[c], cases[i].position[c], 1e-9) << "position " << c;
            EXPECT_NEAR(image.GetRowDirection()[c], cases[i].row[c], 1e-9) << "row " << c;
            EXPECT_NEAR(image.GetColumnDirection()[c], cases[i].column[c], 1e-9) << "column " << c;
        }
        const OrientationVector h(image.GetRowDirection().x, image.GetRowDirection().y, image.GetRowDirection().z);
        const OrientationVector v(image.GetColumnDirection().x, image.GetColumnDirection().y,
                                  image.GetColumnDirection().z);
        const View2DOrientation::Shown shown = View2DOrientation::Flips(h, v, 0, conventions);
        EXPECT_FALSE(shown.flipX);
        EXPECT_FALSE(shown.flipY) << "the image list turns the picture over";
        std::string seen;
        for (const int index : View2DOrientation::Letters(h, v, 0, conventions, shown.flipX, shown.flipY))
            seen += index >= 0 && index < 10 ? letters[index] : "-";
        EXPECT_EQ(seen, cases[i].letters);
    }
}

// A stored cross-section of the arch's front, its rows to the face and its columns down, goes to the
// image list with the arch side code of a picture that shows the cheek on its right (8, the head up 5) when
// its file states its directions as Patient Orientation, so that the list turns it to the side the view
// orientation asks; its rows to the back give the cheek on the left (7). Without the letters, as written
// before, or on a picture of another kind it goes in without a side, as it did.
TEST_F(CanvasReview, AStoredCrossSectionThatStatesItsDirectionsGoesInWithItsCheekSide) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing";
    const struct {
        const char* name;
        const char* kind;
        const char* orientation;
        const char* letters;
        int first, second;
    } cases[] = {
        {"rows to the face", "TRANSVERSAL", "0.1\\-0.99\\0\\0\\0\\-1", "(0020,0020) CS [A\\F]\n", 8, 5},
        {"rows to the back", "TRANSVERSAL", "-0.1\\0.99\\0\\0\\0\\-1", "(0020,0020) CS [P\\F]\n", 7, 5},
        {"written before", "TRANSVERSAL", "0.1\\-0.99\\0\\0\\0\\-1", "", 0, 0},
        {"not a cross-section", "CORONAL", "0.1\\-0.99\\0\\0\\0\\-1", "(0020,0020) CS [A\\F]\n", 0, 0},
    };
    VeloCanvas3D* canvas = MakeCanvas();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::string dump = ImagesTest::CtDump(Instances[i % std::size(Instances)], cases[i].letters);
        for (const auto& [from, to] :
             {std::make_pair(std::string("(0020,0037) DS [1\\0\\0\\0\\1\\0]"),
                             "(0020,0037) DS [" + std::string(cases[i].orientation) + "]"),
              std::make_pair(std::string("ANGULAR\\CORONAL]"), "ANGULAR\\" + std::string(cases[i].kind) + "]")}) {
            const std::size_t at = dump.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            dump.replace(at, from.size(), to);
        }
        const VisuImageContainer* reviewed = ReviewedAlone(canvas, "cross" + std::to_string(i) + ".dcm", dump);
        ASSERT_NE(reviewed, nullptr);
        int first = -1, second = -1;
        reviewed->GetFramePair(first, second);
        EXPECT_EQ(first, cases[i].first);
        EXPECT_EQ(second, cases[i].second);
    }
}

TEST_F(CanvasReview, AnUnreadableFileOrNothingReadBackLeavesTheReviewWhole) {
    VeloCanvas3D* canvas = MakeCanvas();
    const std::string broken = dir.File("broken.dcm");
    OrvaneTest::WriteFile(broken, "no DICOM at all");
    VeloParamReview review;
    review.AddEntry(broken, "kept", 0x201000);
    EXPECT_FALSE(canvas->SetImagesForReview(review));
    EXPECT_FALSE(canvas->SetImagesForReview(VeloParamReview()));
    EXPECT_TRUE(library.Matching("SetImagesForReview").empty());

    EXPECT_FALSE(canvas->SetImagesForReview(review));
    library.reviewAnswer = false;
    VeloParamReview reviewed;
    reviewed.AddEntry("other", "", 0);
    EXPECT_FALSE(canvas->GetReviewedImages(reviewed));
    ASSERT_EQ(reviewed.m_Entries.size(), 1u);
    EXPECT_EQ(reviewed.m_Entries[0].document, "kept");
    EXPECT_EQ(Logged("VisuContext::GetReviewedImages"),
              std::vector<std::string>{"VisuContext::GetReviewedImages returns=false"});
}

} // namespace
