// The SOP class a DICOM file is read as, on files written by DCMTK's dump2dcm: the declared class, the
// secondary captures of one CT unit read as CT images only with a CT acquisition attribute, and the
// volume reader's refusal of such a capture without one.
#include "VolumeLoadingTestSupport.h"

#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/EffectiveSopClass.h"
#include "VolumeLoading/VeloSimpleVolumeDataSetHelper.h"

#include "DicomDump.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

using namespace VolumeLoadingTest;
namespace SOPClass = Orvane::DataModule::SOPClass;
using VeloCore::Dicom::GetEffectiveSopClass;

namespace {

const char* const CtClass = "1.2.840.10008.5.1.4.1.1.2";
const char* const CaptureClass = "1.2.840.10008.5.1.4.1.1.7";
const char* const XRay3DClass = "1.2.840.10008.5.1.4.1.1.13.1.2";

// One 2 x 2 slice of 12 bits in 16, with its place in the patient: a file the CT reader takes once it
// is read as a CT image.
std::string SliceDump(const std::string& sopClass, const std::string& maker, const std::string& model,
                      const std::string& moreLines) {
    // The dump has one element per line: tag, type and value, with a backslash between multiple
    // values. The extra lines must end with a line break of their own, or the pixel data would run
    // into the last of them. The four pixel words are 100, 200, 300 and 400 in hexadecimal, well
    // inside the 4095 that 12 bits can hold. The instance and series identifiers are the same in
    // each file made here, so these files are not meant to be loaded together as a series.
    return "(0008,0016) UI [" + sopClass +
           "]\n(0008,0018) UI [1.2.826.0.1.3680043.2.1143.9.1]\n(0008,0060) CS [CT]\n"
           "(0008,0070) LO [" + maker + "]\n(0008,1090) LO [" + model +
           "]\n(0010,0020) LO [P114]\n(0020,000d) UI [1.2.826.0.1.3680043.2.1143.9.2]\n"
           "(0020,000e) UI [1.2.826.0.1.3680043.2.1143.9.3]\n(0020,0032) DS [0\\0\\0]\n"
           "(0020,0037) DS [1\\0\\0\\0\\1\\0]\n(0028,0002) US 1\n(0028,0004) CS [MONOCHROME2]\n"
           "(0028,0010) US 2\n(0028,0011) US 2\n(0028,0030) DS [0.5\\0.5]\n(0028,0100) US 16\n"
           "(0028,0101) US 12\n(0028,0102) US 11\n(0028,0103) US 0\n" +
           moreLines + "(7fe0,0010) OW 0064\\00c8\\012c\\0190\n";
}

class EffectiveSopClass : public OrvaneTest::DicomDumpTest {
protected:
    // Runs once before the first test of the suite, so that the file adapter is in place for the
    // volume reader used below.
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
};

} // namespace

TEST_F(EffectiveSopClass, DeclaredClassesAndTheCapturesOfTheOneCtUnit) {
    const std::string maker = "Imtec Imaging, LLC.", model = "ILUMA CT";
    struct Case {
        const char* name;
        std::string sopClass, maker, model, more;
        SOPClass::Enum expected;
    };
    // The captures of the unit turn into CT images when one of five attributes is present: slice
    // location, kVp, slice thickness, exposure time or source distance. Presence is enough, as the
    // empty slice location shows. Without the five the result is Unknown and not a secondary
    // capture, which is what the reader's refusal rests on. Maker and model must both match
    // exactly: a shortened name or another letter case leaves the file an ordinary capture, even
    // with a slice location.
    const Case cases[] = {
        {"ct of any maker", CtClass, "Other Maker", "Other", "", SOPClass::CTImageStorage},
        {"ct of the unit", CtClass, maker, model, "", SOPClass::CTImageStorage},
        {"x-ray 3d", XRay3DClass, maker, model, "", SOPClass::XRay3DCraniofacialImageStorage},
        {"capture of another maker", CaptureClass, "Other Maker", model, "(0020,1041) DS [12.5]\n",
         SOPClass::SecondaryCaptureImageStorage},
        {"capture with a slice location", CaptureClass, maker, model, "(0020,1041) DS [12.5]\n",
         SOPClass::CTImageStorage},
        {"capture with kvp", CaptureClass, maker, model, "(0018,0060) DS [120]\n", SOPClass::CTImageStorage},
        {"capture with a thickness", CaptureClass, maker, model, "(0018,0050) DS [0.3]\n",
         SOPClass::CTImageStorage},
        {"capture with an exposure time", CaptureClass, maker, model, "(0018,1150) IS [20]\n",
         SOPClass::CTImageStorage},
        {"capture with a source distance", CaptureClass, maker, model, "(0018,1111) DS [400]\n",
         SOPClass::CTImageStorage},
        {"capture with an empty slice location", CaptureClass, maker, model, "(0020,1041) DS (no value available)\n",
         SOPClass::CTImageStorage},
        {"capture without the five", CaptureClass, maker, model, "", SOPClass::Unknown},
        {"model near miss", CaptureClass, maker, "ILUMA", "(0020,1041) DS [12.5]\n",
         SOPClass::SecondaryCaptureImageStorage},
        {"maker near miss", CaptureClass, "Imtec Imaging", model, "(0020,1041) DS [12.5]\n",
         SOPClass::SecondaryCaptureImageStorage},
        {"maker in other case", CaptureClass, "IMTEC IMAGING, LLC.", model, "(0020,1041) DS [12.5]\n",
         SOPClass::SecondaryCaptureImageStorage},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case a file name of its own, so no case reads the file of
        // another.
        const std::string path = File("case" + std::to_string(n++), SliceDump(c.sopClass, c.maker, c.model, c.more));
        EXPECT_EQ(GetEffectiveSopClass(path), c.expected);
        // The volume loader decides with the same rule.
        EXPECT_EQ(VeloSimpleVolumeDataSetHelper::GetSopClassOfFile(path), c.expected);
    }
}

TEST_F(EffectiveSopClass, AFileThatIsNotDicomOrNotThereOrWithoutAClassGivesNone) {
    const std::string text = dir.File("notes.txt");
    // The text contains the letters DICM, yet that must not make it pass for a DICOM file.
    OrvaneTest::WriteFile(text, "not a DICOM file at all, but long enough to be looked at as one........."
                                "..........................................................DICM");
    EXPECT_EQ(GetEffectiveSopClass(text), SOPClass::Unknown);
    EXPECT_EQ(GetEffectiveSopClass(dir.File("missing.dcm")), SOPClass::Unknown);
    EXPECT_EQ(GetEffectiveSopClass(""), SOPClass::Unknown);
    // A readable DICOM file with an instance identifier and a patient ID but no (0008,0016)
    // element: the missing class must give Unknown and not a default.
    const std::string classless = File("classless", "(0008,0018) UI [1.2.3.4]\n(0010,0020) LO [P]\n");
    EXPECT_EQ(GetEffectiveSopClass(classless), SOPClass::Unknown);
}

TEST_F(EffectiveSopClass, TheVolumeReaderRefusesTheUnitsCaptureWithoutTheAttributesAndReadsItWithOne) {
    const std::string maker = "Imtec Imaging, LLC.", model = "ILUMA CT";
    // This file and the one read further down differ in a single line, the slice thickness, so the
    // different outcome can come from nothing else in them.
    const std::string without = File("without", SliceDump(CaptureClass, maker, model, ""));
    RecordingObject refused;
    VeloCore::DCMReader reader;
    EXPECT_FALSE(reader.Load(&refused, {without}));
    // The refusal has to come before any slice reaches the object, not after a partial read.
    EXPECT_TRUE(refused.sliceIndices.empty());

    const std::string with = File("with", SliceDump(CaptureClass, maker, model, "(0018,0050) DS [0.5]\n"));
    RecordingObject read;
    // A new reader and a new object, so the refused read cannot influence this one.
    VeloCore::DCMReader other;
    // Stops the test on failure, since the checks below look at what a successful read has
    // recorded.
    ASSERT_TRUE(other.Load(&read, {with})) << other.GetStatus();
    EXPECT_EQ(read.allocation.width, 2);
    // One file with one frame makes a volume of one slice, at index 0.
    EXPECT_EQ(read.sliceIndices, std::vector<int>{0});
}
