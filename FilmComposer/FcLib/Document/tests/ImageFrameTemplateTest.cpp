// Image frames read from their template element or made by a page, their images loaded through the
// image pool or held in the template itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <tinyxml.h>
#include <wx/image.h>

#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/FcImageType.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "Image/NxImage.h"
#include "Png/NxImageCodecPng.h"
#include "FcTesting.h"
#include "ScopedTempDir.h"

using namespace FcLib;

namespace {

// <Frame x y w h><ImageProp .../></Frame> parsed from text.
struct Template {
    // The text is put into the XML as it stands, so it has to be well-formed markup with its
    // quotes in place.
    explicit Template(const std::string& imageProp) {
        const std::string text =
            "<Frame index=\"3\" x=\"10\" y=\"20\" w=\"120\" h=\"90\">" + imageProp + "</Frame>";
        document.Parse(text.c_str());
    }
    // The element belongs to the document in this object, so the pointer must not be used after
    // the Template is gone.
    const TiXmlElement* Element() const { return document.RootElement(); }
    TiXmlDocument document;
};

// Writes a plain PNG for the tests that need an existing file and returns its full path.
std::string PictureFile(const OrvaneTest::ScopedTempDir& dir, const char* name, int width, int height) {
    // The initializer of a static local runs once, so the PNG codec is registered on the first
    // call only, and before the first picture is saved.
    static const bool registered = (NxCodecPngRegister(), true);
    (void)registered;
    const std::string path = dir.File(name);
    NxImage picture;
    picture.Create(width, height, 1, 8);
    picture.Fill(100);
    // A failed save is reported without leaving the function, since the fatal ASSERT macros cannot
    // be used in a function that returns a value.
    EXPECT_TRUE(picture.Save(path, 0)) << path;
    return path;
}

} // namespace

TEST(ImageFrameTemplate, TheImagePropertiesAreReadIgnoringCase) {
    Template frameXml(
        "<ImageProp NB_COL=\"3\" nb_row=\"2\" scale=\"TRUESIZE\" verticalalignment=\"bottom\" "
        "HorizontalAlignment=\"Left\" imagetype=\"pano\" zoom=\"1.0\" "
        "filePath=\"/no/such/folder/picture.png\" overlaypath=\"/no/such/folder/picture.xml\"/>");
    ParameterFrameImage frame;
    // Without this the checks below would compare the values of a frame that was never filled.
    ASSERT_TRUE(frame.ReadImageProp(frameXml.Element(), nullptr));
    EXPECT_EQ(frame.GetRect(), wxRect(10, 20, 120, 90));
    // The index and the rectangle come from the outer Frame element, the settings below from the
    // ImageProp inside it.
    EXPECT_EQ(frame.GetIndex(), 3);
    EXPECT_TRUE(frame.IsFixedGrid());
    EXPECT_EQ(frame.GetColumns(), 3);
    EXPECT_EQ(frame.GetRows(), 2);
    EXPECT_EQ(frame.GetScaleMode(), ParameterFrameImage::ScaleTrueSize);
    EXPECT_EQ(frame.GetVerticalAlignment(), ParameterFrameImage::Bottom);
    EXPECT_EQ(frame.GetHorizontalAlignment(), ParameterFrameImage::Left);
    EXPECT_EQ(frame.GetImageType(), FcImageTypes::Pano);
    EXPECT_EQ(frame.GetImageTypeWord(), "PANO");
    EXPECT_EQ(frame.GetFilePath(), "picture.png") << "a path without a file is cut to its name";
    EXPECT_EQ(frame.GetOverlayPath(), "picture.xml");
    EXPECT_DOUBLE_EQ(frame.GetStoredZoom(), 1.0);
}

TEST(ImageFrameTemplate, AGridNeedsBothCountsAndAZoomOfOneKeepsTheStoredZoom) {
    struct Case {
        // The grid is fixed only if both counts are there and above zero: a missing or zero nb_row
        // leaves it free. The digits at the front of "2x" are enough for a count. The unknown
        // alignment word "middle" gives code 0, the same as no word, while "TOP" gives 3.
        const char* imageProp;
        bool fixed;
        double storedZoom;
        int scale;
        int vertical;
    } cases[] = {
        {"<ImageProp nb_col=\"3\"/>", false, 1.0, 0, 0},
        {"<ImageProp nb_col=\"3\" nb_row=\"0\" zoom=\"2.5\" scale=\"userDefined\"/>", false, 2.5, 2, 0},
        {"<ImageProp nb_col=\"2x\" nb_row=\"4\" VerticalAlignment=\"middle\" scale=\"fit\"/>", true, 1.0, 0,
         0},
        {"<ImageProp VerticalAlignment=\"TOP\"/>", false, 1.0, 0, 3},
    };
    for (const Case& c : cases) {
        Template frameXml(c.imageProp);
        ParameterFrameImage frame;
        ASSERT_TRUE(frame.ReadImageProp(frameXml.Element(), nullptr)) << c.imageProp;
        EXPECT_EQ(frame.IsFixedGrid(), c.fixed) << c.imageProp;
        EXPECT_DOUBLE_EQ(frame.GetStoredZoom(), c.storedZoom) << c.imageProp;
        EXPECT_EQ(frame.GetScaleMode(), c.scale) << c.imageProp;
        EXPECT_EQ(frame.GetVerticalAlignment(), c.vertical) << c.imageProp;
        // None of the cases names a file, so the frame falls back to this name.
        EXPECT_EQ(frame.GetFilePath(), "DefaultImage.jpg") << c.imageProp;
    }
    ParameterFrameImage frame;
    // A missing element and an element without ImageProp are both answered with false, not with an
    // exception.
    EXPECT_FALSE(frame.ReadImageProp(nullptr, nullptr));
    Template withoutProp("<TextProp/>");
    EXPECT_FALSE(frame.ReadImageProp(withoutProp.Element(), nullptr));
}

TEST(ImageFrameTemplate, AnExistingFileIsLoadedThroughThePoolShowingTheSelection) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = PictureFile(dir, "picture.png", 8, 6);
    DataObjectPool pool;
    // The selection lists image numbers. The entry "x" is no number and is skipped, which leaves 0
    // and 0, so the same image is shown twice.
    Template frameXml("<ImageProp imagetype=\"Ceph\" selection=\"0, x,0\" filePath=\"" + path + "\"/>");
    ParameterFrameImage frame(frameXml.Element(), &pool, nullptr, wxSize(210, 297), false);
    // The file exists, so its full path is kept. A path that leads to no file is cut to the bare
    // name.
    EXPECT_EQ(frame.GetFilePath(), wxString::FromUTF8(path));
    ASSERT_NE(frame.GetImageContainer(), nullptr);
    EXPECT_EQ(frame.GetImageContainer()->GetFrameCount(), 2) << "the selection names the one image twice";
    EXPECT_EQ(frame.GetImageContainer()->GetFrame(0)->GetInfo().m_SourceName, wxString::FromUTF8(path));
    EXPECT_FALSE(frame.IsEmbeddedImage());
    // The answer follows the last argument of the constructor, which is false here and true in the
    // next test.
    EXPECT_FALSE(frame.GetMultiFrameRequest());
    std::string text;
    EXPECT_FALSE(frame.EncodeEmbeddedImage(0, text)) << "only a held image is written into the template";
}

TEST(ImageFrameTemplate, TheDefaultImageIsNeverLoadedAndThePoolServesTheImageType) {
    DataObjectPool pool;
    Template frameXml("<ImageProp imagetype=\"Pano\"/>");
    ParameterFrameImage frame(frameXml.Element(), &pool, nullptr, wxSize(210, 297), true);
    ASSERT_NE(frame.GetImageContainer(), nullptr) << "the pool never answers none";
    // The pool has no entry under the fallback name, so the images of the frame were not loaded
    // from a file of that name.
    EXPECT_EQ(pool.FindByPath("DefaultImage.jpg"), nullptr);
    EXPECT_NE(frame.GetImageContainer()->GetFrameCount(), 0);
    EXPECT_TRUE(frame.GetMultiFrameRequest());
}

TEST(ImageFrameTemplate, APictureHeldInTheTemplateIsShownAndWrittenBack) {
    const std::string base64 = FcTest::TemplatePictureText();
    ASSERT_FALSE(base64.empty());
    Template frameXml("<ImageProp filePath=\"logo.png\"><ObjectData>" + base64 + "</ObjectData></ImageProp>");
    DataObjectPool pool;
    ParameterFrameImage frame(frameXml.Element(), &pool, nullptr, wxSize(210, 297), false);
    // The checks below read the held picture, so the test ends here if the template's picture was
    // not taken.
    ASSERT_TRUE(frame.IsEmbeddedImage());
    ASSERT_NE(frame.GetImageContainer(), nullptr);
    ASSERT_EQ(frame.GetImageContainer()->GetFrameCount(), 1);
    EXPECT_EQ(frame.GetColumns(), 1);
    EXPECT_EQ(frame.GetRows(), 1);
    std::string text;
    ASSERT_TRUE(frame.EncodeEmbeddedImage(0, text));
    // There is one image, so index 1 is out of range. The call gets the string already filled for
    // index 0, and that string is decoded below, so a refused call has to leave it usable.
    EXPECT_FALSE(frame.EncodeEmbeddedImage(1, text));
    TiXmlElement element("ObjectData");
    // LinkEndChild takes over the new text node, which the element deletes with itself.
    element.LinkEndChild(new TiXmlText(text));
    // The written text goes back through the pool's own decoder, so the test checks that the
    // picture survives the round trip and not how the text is spelled.
    const std::shared_ptr<NxImage> decoded = DataObjectPool::DecodeObjectDataImage(&element);
    ASSERT_NE(decoded, nullptr);
    // The size is that of the picture in the template text, 12 by 8.
    EXPECT_EQ(decoded->width, 12);
    EXPECT_EQ(decoded->height, 8);

    // Text that is no picture counts as no held image: the file is asked for instead.
    Template badXml("<ImageProp><ObjectData>bm90IGFuIGltYWdl</ObjectData></ImageProp>");
    ParameterFrameImage other(badXml.Element(), &pool, nullptr, wxSize(210, 297), false);
    EXPECT_FALSE(other.IsEmbeddedImage());
}

TEST(ImageFrameTemplate, APageFrameAsksThePoolForSeveralFramesAndPlacesThem) {
    DataObjectPool pool;
    // This constructor takes position, size and page size instead of a template element. No flag
    // is passed for several frames, yet the request below is set.
    ParameterFrameImage frame(wxPoint(5, 5), wxSize(200, 287), wxSize(210, 297), &pool, nullptr,
                              ParameterFrameImage::ScaleFit);
    EXPECT_EQ(frame.GetRect(), wxRect(5, 5, 200, 287));
    EXPECT_TRUE(frame.GetMultiFrameRequest());
    ASSERT_NE(frame.GetImageContainer(), nullptr);
    // No layout call is made in this test, so a cell width above zero can only come from the
    // constructor.
    EXPECT_GT(frame.GetCellWidth(), 0) << "laid out at once";
}
