/*
 * Checks how instances are sorted into families, how classification codes are normalised, and how
 * files are probed, loaded and described. The family tests build data rows in memory and install a
 * classifier that returns a code chosen by the test. That classifier and its code are shared
 * state, so a test that installs it takes it out again at its end. The file tests use a text file
 * that must be refused and small DICOM files from the test data folder.
 */
#include <gtest/gtest.h>

#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataTypes/ImageType.h"
#include "DataTypes/UIDRoot.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "DicomImageLoader/InstanceClassification.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"

using namespace Orvane::DataModule;
using namespace DicomImageLoader;

namespace {

// The classifier is a plain function and can carry no state of its own, so the tests pass it the
// wanted code through this variable.
int g_Code = 0;
int FixedCode(const InstanceDataRow&) {
    return g_Code;
}

// Image type values 1 and 3 (null for ImageType::Unknown).
void SetImageType(ImageDataRow& image, ImageType::Enum first, ImageType::Enum third) {
    // Unknown leaves the value untouched, which lets a case describe an image without that value.
    if (first != ImageType::Unknown)
        image.m_ImageType[ImageTypeCharacteristics::PixelData].SetValue(first);
    if (third != ImageType::Unknown)
        image.m_ImageType[ImageTypeCharacteristics::ModalitySpecific].SetValue(third);
}

} // namespace

// The SOP class settles most cases alone. For craniofacial images and raw data the instance UID
// counts as well: a derived craniofacial image under our own root is Cross-sections unless its
// third value is VOLUME or its code is 52, while the same class from elsewhere is a Volume. Raw
// data need both our root and the mesh key to be a Model.
TEST(DicomImageLoaderFamily, InstancesFallIntoTheirFamilies) {
    // A UID below our own root marks an instance as ours; the other one stands for a different
    // maker.
    const std::string own = UIDRoot::Get() + ".2.20240101.7";
    const std::string foreign = "1.2.826.0.1.3680043.2.1";
    const struct {
        const char* name;
        SOPClass::Enum sopClass;
        bool nullClass;
        std::string uid;
        ImageType::Enum first, third;
        int code;
        bool mesh;
        InstanceFamily::Enum family;
        const char* text;
    } cases[] = {
        {"CT slice", SOPClass::CTImageStorage, false, foreign, ImageType::Unknown, ImageType::Unknown, 0, false,
         InstanceFamily::Volume, "Volume"},
        {"enhanced CT", SOPClass::EnhancedCTImageStorage, false, foreign, ImageType::Unknown, ImageType::Unknown, 0,
         false, InstanceFamily::Volume, "Volume"},
        {"secondary capture", SOPClass::SecondaryCaptureImageStorage, false, own, ImageType::Unknown,
         ImageType::Unknown, 0, false, InstanceFamily::Image, "Image"},
        {"an image without SOP class", SOPClass::SecondaryCaptureImageStorage, true, own, ImageType::Unknown,
         ImageType::Unknown, 0, false, InstanceFamily::Image, "Image"},
        {"craniofacial of another maker", SOPClass::XRay3DCraniofacialImageStorage, false, foreign, ImageType::Derived,
         ImageType::Unknown, 0, false, InstanceFamily::Volume, "Volume"},
        {"own craniofacial DERIVED\\..\\VOLUME", SOPClass::XRay3DCraniofacialImageStorage, false, own,
         ImageType::Derived, ImageType::Volume, 0, false, InstanceFamily::Volume, "Volume"},
        {"own craniofacial with another third value", SOPClass::XRay3DCraniofacialImageStorage, false, own,
         ImageType::Derived, ImageType::Derived, 0, false, InstanceFamily::CrossSections, "Cross-sections"},
        {"own craniofacial without third value", SOPClass::XRay3DCraniofacialImageStorage, false, own,
         ImageType::Derived, ImageType::Unknown, 0, false, InstanceFamily::CrossSections, "Cross-sections"},
        {"own craniofacial ORIGINAL", SOPClass::XRay3DCraniofacialImageStorage, false, own, ImageType::Original,
         ImageType::Volume, 0, false, InstanceFamily::Volume, "Volume"},
        {"own craniofacial of the thin-slice class", SOPClass::XRay3DCraniofacialImageStorage, false, own,
         ImageType::Derived, ImageType::Derived, 52, false, InstanceFamily::ThinSlices, "Thin Slices"},
        {"own raw data holding a mesh tree", SOPClass::RawDataStorage, false, own, ImageType::Unknown,
         ImageType::Unknown, 0, true, InstanceFamily::Model, "Model"},
        {"own raw data without mesh", SOPClass::RawDataStorage, false, own, ImageType::Unknown, ImageType::Unknown, 0,
         false, InstanceFamily::Unknown, "Unknown"},
        {"raw data of another maker with a mesh key", SOPClass::RawDataStorage, false, foreign, ImageType::Unknown,
         ImageType::Unknown, 0, true, InstanceFamily::Unknown, "Unknown"},
        {"encapsulated PDF", SOPClass::EncapsulatedPDFStorage, false, own, ImageType::Unknown, ImageType::Unknown, 0,
         false, InstanceFamily::Report, "Report"},
    };
    SetImageClassifier(&FixedCode);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatientDataSet dataSet;
        InstanceDataRow* row = dataSet.NewInstanceRow(c.sopClass);
        ASSERT_NE(row, nullptr);
        row->m_SOPInstanceUID.SetValue(c.uid);
        // The class is cleared after the row was created, because NewInstanceRow needs one to
        // create it with.
        if (c.nullClass)
            row->m_SOPClassUID.SetNull();
        // Rows that are not image rows have no image type to set, so they pass by here.
        if (auto* image = dynamic_cast<ImageDataRow*>(row))
            SetImageType(*image, c.first, c.third);
        // A short text under this key is enough for the Model case; no real mesh tree is needed.
        if (c.mesh)
            row->m_CustomData["MESH_TREE_DESCRIPTION"] = PointerDataType(std::string("tree"));
        // Set in each round, so the 52 of the thin-slice case cannot reach the cases after it.
        g_Code = c.code;
        EXPECT_EQ(GetInstanceFamily(row), c.family);
        EXPECT_EQ(InstanceFamily::ToText(GetInstanceFamily(row)), c.text);
    }
    // The next test expects code 0 with no classifier installed, so it depends on this reset.
    SetImageClassifier(nullptr);
    // A null row is a valid question and has no family.
    EXPECT_EQ(GetInstanceFamily(nullptr), InstanceFamily::Unknown);
}

TEST(DicomImageLoaderFamily, UnknownClassificationsReadAsTheKnownOneOfTheirKind) {
    PatientDataSet dataSet;
    InstanceDataRow* row = dataSet.NewInstanceRow(SOPClass::SecondaryCaptureImageStorage);
    EXPECT_EQ(GetImageClassificationCode(row), 0) << "no classifier installed";
    SetImageClassifier(&FixedCode);
    // Pairs of the code the classifier returns and the code expected back. For example 11 reads as
    // 27 and 52 stays 52, while 57 and -3 fall back to 0.
    const int cases[][2] = {{1, 10}, {11, 27}, {28, 34}, {35, 38}, {39, 43}, {44, 46}, {52, 52}, {57, 0}, {-3, 0}};
    for (const auto& c : cases) {
        g_Code = c[0];
        EXPECT_EQ(GetImageClassificationCode(row), c[1]) << c[0];
    }
    SetImageClassifier(nullptr);
}

// The file carries the .dcm extension but holds plain text, so acceptance has to rest on the
// content. Each reading form must return false, just like the probes.
TEST(DicomImageLoaderFiles, ReadingFormsRefuseWhatTheProbeDoesNotAccept) {
    OrvaneTest::ScopedTempDir dir;
    const std::string text = dir.File("notes.dcm");
    OrvaneTest::WriteFile(text, "not an image at all");
    PatientDataSet dataSet;
    // The data set already has a patient and an instance, so the refusals are tried on one in use
    // and not on an empty one.
    dataSet.NewPatientRow();
    InstanceDataRow* kept = dataSet.NewInstanceRow(SOPClass::SecondaryCaptureImageStorage);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(ReadDicomDir(dataSet, text, true));
    EXPECT_FALSE(ReadKnownFile(dataSet, text, true));
    EXPECT_FALSE(ReadFile(dataSet, text, false));
    EXPECT_FALSE(IsDicomFile(text));
    EXPECT_FALSE(IsDicomDir(text));
    EXPECT_FALSE(IsKnownFile(text));
    NxImage image;
    DicomImageInfo info;
    EXPECT_FALSE(LoadFile(text, image, 0, 0, true, &info));
    EXPECT_FALSE(image.IsValid());
    EXPECT_FALSE(LoadFirstImage(dir.File("missing.dcm"), image));
    // Even when it fails, FillInfo leaves readable placeholders for the patient name and the study
    // ID.
    EXPECT_FALSE(FillInfo(text, 0, info));
    EXPECT_EQ(info.patientName, "unknown");
    EXPECT_EQ(info.studyId, "???");
}

TEST(DicomImageLoaderFiles, LoadsAFileAndDescribesIt) {
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    const std::string path = OrvaneTest::TestDataDir() + "/dicom-image-loader-corpus/ok-signed-12-bit-rescale.dcm";
    NxImage image;
    DicomImageInfo info;
    ASSERT_TRUE(LoadFile(path, image, 0, 0, true, &info));
    // Must hold before the next lines, which read four samples straight from the plane. They are
    // read as 16-bit words because 12-bit samples take two bytes.
    ASSERT_EQ(image.width, 4);
    const auto* row = reinterpret_cast<const std::uint16_t*>(image.GetPlane(0));
    // With intercept -1024 and the window 0/4096, a rescaled value v is shown as v + 2048: stored
    // 0 becomes -1024 and is shown as 1024.
    EXPECT_EQ((std::vector<int>{row[0], row[1], row[2], row[3]}), (std::vector<int>{0, 1023, 1024, 3071}));
    EXPECT_EQ(info.columns, 4);
    EXPECT_EQ(info.bitsStored, 12);
    EXPECT_EQ(info.family, InstanceFamily::Image);
    // Stops the test if the list has another length, since the next line reads its first entry.
    ASSERT_EQ(info.windows.windows.size(), 1u);
    EXPECT_EQ(info.windows.windows[0], (std::pair<std::int32_t, std::int32_t>(0, 4096)));
    // Half of the 12-bit range, 2^11, the shift that makes signed samples unsigned.
    EXPECT_EQ(info.windows.offset, 2048);
    EXPECT_EQ(info.windows.intercept, -1024.0);
    EXPECT_EQ(info.patientName, "Loader Fuzz");
    EXPECT_EQ(info.patientId, "F1");
    EXPECT_EQ(info.studyDate, "20240102");
    EXPECT_EQ(info.studyId, "7");
    NxImage first;
    EXPECT_TRUE(LoadFirstImage(path, first));
    NxImage palette;
    // A palette without its green table makes the whole load fail, and the info pointer may be
    // null when no description is wanted.
    EXPECT_FALSE(LoadFile(OrvaneTest::TestDataDir() + "/dicom-image-loader-corpus/bad-palette-missing-green.dcm",
                          palette, 0, 0, true, nullptr));
}
