/*
 * Checks the XML text that describes an image file. The fixture registers the file adapters and
 * makes DICOM files from text dumps in a temporary folder; Document runs the writer on a path and
 * has xmllint check the result. The tests then search that text for records, their order, the
 * classification and the camera entries. Files that can't be described must give an empty text,
 * and a mesh must come without a classification.
 */
#include "DataSourceTestSupport.h"
#include "DataSources/ImageFileInformation.h"
#include "DicomDumpFixture.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "ImageAdapter/ImageDataAdapterRegistration.h"
#include "Mesh/MeshNode.h"
#include "Mesh/MeshTreeDocument.h"
#include "ScopedTempDir.h"
#include "XmlCodec/VantelTiXmlElement.h"

#include <gtest/gtest.h>

using namespace VeloCore;

namespace {

// Class UIDs as text, because the fixtures are built from text dumps: CT image, secondary capture
// and photographic image.
constexpr const char* CtClass = "1.2.840.10008.5.1.4.1.1.2";
constexpr const char* ScClass = "1.2.840.10008.5.1.4.1.1.7";
constexpr const char* VlClass = "1.2.840.10008.5.1.4.1.1.77.1.4";

class ImageFileInformation : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the two registrations are repeated within one
    // process. A skip here also skips the test body, so without dump2dcm the JPEG and mesh tests
    // don't run either.
    void SetUp() override {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        Orvane::DataModule::DataAdapterModule::RegisterImageDataAdapters();
        if (!OrvaneTest::HaveTool("dump2dcm"))
            GTEST_SKIP() << "dump2dcm is missing: no DICOM fixtures";
    }
    std::string Dicom(const std::string& name, const std::string& dump) {
        const std::string path = folder.File(name);
        // An EXPECT, since a function that returns a value can't use ASSERT. After a failure the
        // path is still returned and the test goes on with it.
        EXPECT_TRUE(DataSourceTest::WriteDicomFromDump(path, dump)) << name;
        return path;
    }
    // The document, checked well-formed by xmllint.
    std::string Document(const std::string& path) {
        const std::string text = WriteImageFileInformation(path, 0);
        // An empty text goes back to the caller unchecked, because some tests expect one.
        // Otherwise the text is saved under one fixed name, which a later call in the same test
        // overwrites.
        if (!text.empty()) {
            const std::string saved = folder.File("document.xml");
            OrvaneTest::WriteFile(saved, text);
            EXPECT_TRUE(DataSourceTest::PassesXmlLint(saved)) << text;
        }
        return text;
    }
    // A plain search for the characters, so attribute order and spacing in the expected parts must
    // match the output exactly.
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // gtest makes a new fixture object for each test, so file names can repeat between tests
    // without clashing.
    OrvaneTest::ScopedTempDir folder;
};

TEST_F(ImageFileInformation, DescribesTheRecordsAndTheClassOfADicomImage) {
    const struct {
        const char* name;
        std::string dump;
        const char* type;
        const char* family;
        const char* subfamily;
    } cases[] = {
        {"CT of an unlisted unit", DataSourceTest::HeaderDump(CtClass, "1.2.3.4.5", "CT", "OTHER", "Scanner 9"),
         R"(<string key="type" value="KNOWN_CT" meaning="CT" />)", R"(value="OTHER" meaning="Other family")",
         R"(value="CT" meaning="Computed tomography subfamily")"},
        {"CT of a listed unit", DataSourceTest::HeaderDump(CtClass, "1.2.3.4.6", "CT", "VANTEL", "Vantel CB 100"),
         R"(value="CT_3D" meaning="CT 3D")", R"(value="OTHER")", R"(value="CT_3D")"},
        {"SC of another maker", DataSourceTest::HeaderDump(ScClass, "1.2.3.4.7", "OT", "OTHER", "Grabber"),
         R"(value="KNOWN_SC" meaning="SC")", R"(value="OTHER")", R"(value="SC" meaning="Secondary capture subfamily")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Document(Dicom("image.dcm", c.dump));
        ASSERT_FALSE(text.empty());
        // Searching backwards from position 0 can match only there, which makes this a test of the
        // beginning: declaration, root, indentation and line ends must be exact.
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\r\n"
                             "<vantel type=\"imagefileinformation\">\r\n  <information>\r\n    <patient",
                             0),
                  0u)
            << text;
        EXPECT_TRUE(Has(text, c.type)) << text;
        // The expected parts of family and subfamily start at the value, and the key is put in
        // front here. "CT" or "OTHER" alone could match elsewhere in the document.
        EXPECT_TRUE(Has(text, R"(<string key="family" )" + std::string(c.family))) << text;
        EXPECT_TRUE(Has(text, R"(<string key="subfamily" )" + std::string(c.subfamily))) << text;
        // Records in their order, the classification last inside the image.
        const std::size_t patient = text.find("<patient"), study = text.find("<study"), series = text.find("<series"),
                          equipment = text.find("<equipment"), instance = text.find("<instance"),
                          family = text.find("key=\"family\""), subfamily = text.find("key=\"subfamily\""),
                          type = text.find("key=\"type\"", family);
        // A missing item gives npos, the largest value, and so breaks the chain at the next
        // comparison. The last one has no successor and is compared with npos itself. Its search
        // starts at the family, so an earlier "type" key can't be mistaken for it.
        EXPECT_TRUE(patient < study && study < series && series < equipment && equipment < instance &&
                    instance < family && family < subfamily && subfamily < type && type != std::string::npos)
            << text;
        EXPECT_TRUE(Has(text, "DOE")) << "the patient's name";
        EXPECT_EQ(text.find("</image>\r\n"), text.find("</image>")) << "every line ends with CR LF";
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            ASSERT_EQ(text[at - 1], '\r') << "a bare line feed at " << at;
        EXPECT_FALSE(Has(text, "capturemode"));
    }
}

TEST_F(ImageFileInformation, ScanDescriptionItemsAreLoadedIntoTheDocument) {
    // The custom data is appended to the header dump as more text, so both end up in one DICOM
    // file.
    const std::string dump = DataSourceTest::HeaderDump(CtClass, "1.2.3.4.8", "CT", "OTHER", "Scanner 9") +
                             DataSourceTest::CustomDataDump("3DACQ_SCAN_MODE", "HIGH_RES_SCAN");
    const std::string text = Document(Dicom("scan.dcm", dump));
    EXPECT_TRUE(Has(text, "<customdata>")) << text;
    EXPECT_TRUE(Has(text, "HIGH_RES_SCAN")) << text;
}

TEST_F(ImageFileInformation, TheTwoCamerasAddCaptureModeAndToothSurface) {
    // The doubled backslash is one character in the dump, the DICOM separator between values. The
    // image type therefore has three values: the second, PRIMARY, is expected as the tooth surface
    // and the third, VOLUME, as the capture mode.
    const std::string imageType = "(0008,0008) CS [ORIGINAL\\PRIMARY\\VOLUME]\n";
    const std::string camera = Dicom("camera.dcm", imageType + DataSourceTest::HeaderDump(VlClass, "1.2.3.4.9", "XC",
                                                                                           "VANTEL", "Vantel Cam HD"));
    const std::string text = Document(camera);
    EXPECT_TRUE(Has(text, R"(value="VCAM" meaning="Vantel camera")")) << text;
    const std::size_t capture = text.find(R"(<string key="capturemode" value="VOLUME")");
    const std::size_t surface = text.find(R"(<string key="toothsurface" value="PRIMARY")");
    EXPECT_NE(capture, std::string::npos) << text;
    EXPECT_NE(surface, std::string::npos) << text;
    EXPECT_LT(capture, surface);

    // The same image type from another camera: the equipment, not the presence of the three
    // values, decides whether the entries are written.
    const std::string other = Dicom("other.dcm", imageType + DataSourceTest::HeaderDump(VlClass, "1.2.3.4.10", "XC",
                                                                                         "OTHER", "Camera"));
    EXPECT_FALSE(Has(Document(other), "capturemode"));
}

TEST_F(ImageFileInformation, FilesThatCannotBeDescribedGiveAnEmptyText) {
    const std::string png = folder.File("picture.png");
    // The length has to be given because the data contains zero bytes; without it the string would
    // end at the first of them.
    OrvaneTest::WriteFile(png, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\0\0\0\0", 25));
    const std::string text = folder.File("notes.txt");
    OrvaneTest::WriteFile(text, "not an image");
    const std::string cut = folder.File("cut.dcm");
    const std::string whole = Dicom("whole.dcm", DataSourceTest::HeaderDump(CtClass, "1.2.3.4.11", "CT", "", ""));
    // 200 bytes keep the 128-byte preamble, the 4-byte DICM mark and 68 bytes more, so the file
    // begins like DICOM and then breaks off.
    OrvaneTest::WriteFile(cut, OrvaneTest::ReadFile(whole).substr(0, 200));
    // The last path is never written, which covers a file that doesn't exist.
    for (const std::string& path : {png, text, cut, folder.File("missing.dcm")})
        EXPECT_EQ(WriteImageFileInformation(path, 0), "") << path;
}

TEST_F(ImageFileInformation, AJpegFileIsDescribedByItsAdapter) {
    if (!OrvaneTest::HaveTool("cjpeg"))
        GTEST_SKIP() << "cjpeg is missing: no JPEG fixture";
    const std::string pgm = folder.File("grey.pgm");
    // The header announces 8 by 8 pixels of one byte, so exactly 64 bytes must follow.
    OrvaneTest::WriteFile(pgm, "P5\n8 8\n255\n" + std::string(64, '\x40'));
    const std::string jpeg = folder.File("grey.jpg");
    ASSERT_TRUE(OrvaneTest::RunTool({"cjpeg", "-outfile", jpeg, pgm}).Succeeded());
    const std::string text = Document(jpeg);
    ASSERT_FALSE(text.empty());
    // A JPEG has no DICOM records of its own, so the instance record has to come from the adapter.
    EXPECT_TRUE(Has(text, "<instance")) << text;
}

TEST_F(ImageFileInformation, AMeshFileIsDescribedWithoutItsScanDescription) {
    Orvane::ObjectsIO::MeshTree tree;
    // A root node alone is enough for a description. The buffers filled below are not handed on;
    // the file is written with an empty list.
    tree.InsertRoot(std::make_shared<Orvane::ObjectsIO::MeshNode>(11));
    std::string description;
    Orvane::ObjectsIO::MeshBufferMap buffers;
    Orvane::ObjectsIO::WriteMeshDescription(tree, description, buffers);
    const std::string path = folder.File("mesh.dcm");
    ASSERT_TRUE(DataSourceTest::WriteMeshFile(path, description, {}));
    const std::string text = Document(path);
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(Has(text, "<rawdata")) << text;
    EXPECT_FALSE(Has(text, "<customdata")) << text;
    EXPECT_FALSE(Has(text, "key=\"type\"")) << "a mesh is not an image: " << text;
}

TEST(ImageClassificationStrings, MissingElementsOrInstanceWriteNothing) {
    Orvane::DataModule::DataAdapterModule::VantelTiXmlElement root("vantel");
    // A null instance counts as success and must leave the root without children, not with empty
    // entries.
    EXPECT_TRUE(WriteImageClassification(root, nullptr));
    EXPECT_EQ(root.ToString(), "<vantel />");
}

} // namespace
