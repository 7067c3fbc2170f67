/*
 * Checks how an image instance becomes a class code, and how that code becomes a group, a family,
 * a subfamily, a key and a text. A table row describes one instance; Build writes it into a fresh
 * data set through the linked series and equipment rows, and the answers are compared with the
 * last four numbers of the row. Other tests feed plain numbers to the lookups, some of them just
 * outside the range, or take an instance with missing data. The last test changes a classifier
 * setting held outside the data set, so it clears that setting before it ends.
 */
#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataSources/ImageClassification.h"
#include "DataSources/ImageClassifier.h"
#include "DicomImageLoader/InstanceClassification.h"
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Orvane::DataModule;
using namespace VeloCore;

namespace {

using MeshTest::AddLinkedInstance;

// Marks a row without a program number. Build compares with it and leaves the field unset, so -1
// can't itself be tested as a program.
constexpr int NoProgram = -1;

// The rows fill this struct by position, so the order of the fields is part of the table. A field
// added or moved here shifts the values of the rows, and two neighbours of one type, such as code
// and family, could be swapped without a compile error.
struct ClassCase {
    const char* name;
    SOPClass::Enum sopClass;
    // Can settle the code when maker and model are the same: "Vantel Cam HD" of "OTHER" expects 32
    // with ES, 33 with XC and 31 with OT.
    Modality::Enum modality;
    // Written without a null test, unlike the model, so a row has to give a text. The maker
    // changes the result for an unlisted model: "Unit" for processing, with modality DX and no
    // region, expects 2 from "VANTEL" but 1 and then 10 from "OTHER".
    const char* manufacturer;
    // What a missing name leads to depends on the class: 44 for a CT, 11 for an intra-oral image
    // for processing, 28 for a photograph, yet 5 for an own panoramic. A plate can do without the
    // name: "IO SIZE 2" expects 40.
    const char* model; // nullptr: no model name
    // Sets the view of a DX image for presentation: JawRegion and Mandible expect 9, Skull and
    // Hand 8, Chest 10. Modality PX outweighs it, since Skull then expects 9.
    AnatomicRegion::Enum region;
    // Moves a secondary capture of another maker from 38 to 36 when no image kind is given.
    bool teeth;
    // Counts for the maker "VANTEL", whose secondary captures expect 36 with IO, 37 with EO and 38
    // with none. The photograph of "OTHER" carries IO and still expects 34.
    VantelImageClassification::Enum kind;
    // Marks a panoramic image whose modality is not PX: "Vantel PX 700" with DX expects 55 when
    // this is set. "Vantel PX 500" with DX and no such positioner expects 2, not the 51 it has
    // under PX.
    bool panoramicPositioner;
    // Splits the older cephalometric units: program 3 expects code 3, while 1 and 7 both expect 2.
    int program;
    // Read together with the model: "2" and "10" both give 21 for "Sensa 3 Size 1" and "9" gives
    // 17, while "2" leaves "Sensa 2" at 13. "15" takes "Sensa 2" to 26.
    const char* processing; // intra-oral processing code, nullptr: none
    // Decides for an unlisted reader, but a listed model goes first: "PANO 15X30" expects 41 with
    // "Reader" and 50 with "Vantel Scan IO 2".
    const char* plate;      // plate type of a CR series, nullptr: none
    // Differs from the final code only where the equipment leaves the class open: 44 becomes 46, 1
    // becomes 10, 11 becomes 27 and 28 becomes 34. In the other rows both numbers are equal, so
    // the later step must leave a settled code alone.
    int byEquipment;
    int code;
    // -1 stands for no family. It can go with a real subfamily: the OEM sensor has code 24, family
    // -1 and subfamily 9.
    int family;
    int subfamily;
};

// Builds the instance a case describes, linked to its series and equipment.
InstanceDataRow* Build(PatientDataSet& dataSet, const ClassCase& c) {
    InstanceDataRow* instance = AddLinkedInstance(dataSet, c.sopClass);
    // The ASSERT macros of gtest need a function that returns void, so a failed step is passed on
    // as null and the calling test asserts on it.
    if (instance == nullptr)
        return nullptr;
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    // Success is judged by the pointers, which start as null and are tested after both calls, not
    // by what the calls return.
    dataSet.GetSeries(instance, series);
    dataSet.GetEquipment(instance, equipment);
    if (series == nullptr || equipment == nullptr)
        return nullptr;
    // Unknown means that the field stays as AddLinkedInstance left it, not that Unknown is stored.
    // Region and image kind below follow the same rule.
    if (c.modality != Modality::Unknown)
        series->m_Modality.SetValue(c.modality);
    equipment->m_Manufacturer.SetValue(c.manufacturer);
    if (c.model != nullptr)
        equipment->m_ManufacturerModelName.SetValue(c.model);
    // The cast is to a reference, so a plate in a row whose series is of another type throws
    // std::bad_cast instead of being dropped unnoticed.
    if (c.plate != nullptr)
        dynamic_cast<CrSeriesDataRow&>(*series).m_PlateType.SetValue(c.plate);
    // The parameter is auto so that one body serves three row types; each needs only members with
    // these two names.
    const auto setAnatomy = [&c](auto& row) {
        if (c.region != AnatomicRegion::Unknown)
            row.m_AnatomicRegionSequence = AnatomicRegionDataType(c.region);
        // One tooth in the first item is enough, because the cases turn on whether a tooth is
        // listed and not on which one.
        if (c.teeth)
            row.m_PrimaryAnatomicStructureSequence[0] = AnatomicElementDataType<ToothCodeSequenceTable>(ToothNumber::T_17);
    };
    // The type of the row decides which fields of the case are used. The others are ignored
    // without notice: an image kind given for a DX row, or a program number for a VL row, would
    // have no effect on the test.
    if (auto* dx = dynamic_cast<DxImageDataRow*>(instance)) {
        setAnatomy(*dx);
        if (c.panoramicPositioner)
            dx->m_PositionerType.SetValue(PositionerType::Panoramic);
        if (c.program != NoProgram)
            dx->m_AcquisitionProgramNumber.SetValue(c.program);
        if (c.processing != nullptr)
            dx->m_AcquisitionDeviceProcessingCode.SetValue(c.processing);
    } else if (auto* vl = dynamic_cast<VlImageDataRow*>(instance)) {
        setAnatomy(*vl);
        if (c.kind != VantelImageClassification::Unknown)
            vl->m_ImageClassification.SetValue(c.kind);
    } else if (auto* sc = dynamic_cast<ScImageDataRow*>(instance)) {
        setAnatomy(*sc);
        if (c.kind != VantelImageClassification::Unknown)
            sc->m_ImageClassification.SetValue(c.kind);
    }
    return instance;
}

// Short names for the table columns. The Unknown values among them are the ones Build tests for,
// so writing one in a row leaves that field untouched.
constexpr auto None = AnatomicRegion::Unknown;
constexpr auto NoKind = VantelImageClassification::Unknown;
constexpr auto IO = VantelImageClassification::IntraOral;
constexpr auto EO = VantelImageClassification::ExtraOral;
constexpr auto NoModality = Modality::Unknown;
// The two DX classes are judged differently in the table: the cases for presentation turn on the
// view, those for processing on the maker's unit first. Another maker's unit for processing falls
// back to the view, so Head expects 8 there too.
constexpr auto DxPres = SOPClass::DigitalXRayImageStorage_ForPresentation;
constexpr auto DxProc = SOPClass::DigitalXRayImageStorage_ForProcessing;
// The same split holds for intra-oral images: "Sensa HD" expects 27 for presentation and its own
// code 15 for processing.
constexpr auto IoPres = SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation;
constexpr auto IoProc = SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing;
constexpr auto Vl = SOPClass::VLPhotographicImageStorage;
constexpr auto Sc = SOPClass::SecondaryCaptureImageStorage;
constexpr auto Cr = SOPClass::ComputedRadiographyImageStorage;
constexpr auto Ct = SOPClass::CTImageStorage;
constexpr auto Cranio = SOPClass::XRay3DCraniofacialImageStorage;

// name, SOP class, modality, manufacturer, model, region, teeth, image kind, panoramic positioner,
// program, processing code, plate; then the code before and after the known-kind step, family, subfamily.
const ClassCase kCases[] = {
    // Cone-beam volumes.
    {"CT of an unlisted unit", Ct, Modality::CT, "OTHER", "Scanner 9", None, false, NoKind, false, NoProgram, nullptr, nullptr, 44, 46, 2, 13},
    {"CT without model name", Ct, Modality::CT, "VANTEL", nullptr, None, false, NoKind, false, NoProgram, nullptr, nullptr, 44, 46, 2, 13},
    {"CT of a listed unit", Ct, Modality::CT, "VANTEL", "Vantel CB 100", None, false, NoKind, false, NoProgram, nullptr, nullptr, 45, 45, 2, 7},
    {"enhanced CT of a listed unit", SOPClass::EnhancedCTImageStorage, Modality::CT, "VANTEL", "Vantel CB 200", None, false, NoKind, false, NoProgram, nullptr, nullptr, 45, 45, 2, 7},
    {"CT of the panoramic unit with a 3D option", Ct, Modality::CT, "VANTEL", "Vantel PX 3D", None, false, NoKind, false, NoProgram, nullptr, nullptr, 52, 52, 1, 1},
    {"craniofacial of a listed unit", Cranio, Modality::CT, "VANTEL", "Vantel CB 100", None, false, NoKind, false, NoProgram, nullptr, nullptr, 48, 48, 2, 7},
    {"craniofacial of an unlisted unit", Cranio, Modality::CT, "OTHER", "Scanner 9", None, false, NoKind, false, NoProgram, nullptr, nullptr, 44, 46, 2, 13},
    // Secondary capture.
    {"SC of another maker without teeth", Sc, Modality::OT, "OTHER", "Grabber", None, false, NoKind, false, NoProgram, nullptr, nullptr, 38, 38, 2, 11},
    {"SC of another maker listing teeth", Sc, Modality::OT, "OTHER", "Grabber", None, true, NoKind, false, NoProgram, nullptr, nullptr, 36, 36, 2, 11},
    {"own SC of the intra-oral kind", Sc, Modality::OT, "VANTEL", "Grabber", None, false, IO, false, NoProgram, nullptr, nullptr, 36, 36, 2, 11},
    {"own SC of the extra-oral kind", Sc, Modality::OT, "VANTEL", "Grabber", None, false, EO, false, NoProgram, nullptr, nullptr, 37, 37, 2, 11},
    {"own SC of no kind", Sc, Modality::OT, "VANTEL", "Grabber", None, false, NoKind, false, NoProgram, nullptr, nullptr, 38, 38, 2, 11},
    // Digital X-ray for presentation: the view.
    {"DX for presentation of the jaw", DxPres, Modality::DX, "OTHER", "Unit", AnatomicRegion::JawRegion, false, NoKind, false, NoProgram, nullptr, nullptr, 9, 9, 1, 8},
    {"DX for presentation of the mandible", DxPres, Modality::DX, "OTHER", "Unit", AnatomicRegion::Mandible, false, NoKind, false, NoProgram, nullptr, nullptr, 9, 9, 1, 8},
    {"DX for presentation of the skull", DxPres, Modality::DX, "OTHER", "Unit", AnatomicRegion::Skull, false, NoKind, false, NoProgram, nullptr, nullptr, 8, 8, 1, 8},
    {"DX for presentation of the hand", DxPres, Modality::DX, "OTHER", "Unit", AnatomicRegion::Hand, false, NoKind, false, NoProgram, nullptr, nullptr, 8, 8, 1, 8},
    {"DX for presentation of the chest", DxPres, Modality::DX, "OTHER", "Unit", AnatomicRegion::Chest, false, NoKind, false, NoProgram, nullptr, nullptr, 10, 10, 1, 8},
    {"PX for presentation", DxPres, Modality::PX, "OTHER", "Unit", AnatomicRegion::Skull, false, NoKind, false, NoProgram, nullptr, nullptr, 9, 9, 1, 8},
    // Digital X-ray for processing: the maker's units.
    {"panoramic modality of a listed unit", DxProc, Modality::PX, "VANTEL", "Vantel PX 500", None, false, NoKind, false, NoProgram, nullptr, nullptr, 51, 51, 1, 1},
    {"panoramic positioner of a listed unit", DxProc, Modality::DX, "VANTEL", "Vantel PX 700", None, false, NoKind, true, NoProgram, nullptr, nullptr, 55, 55, 1, 1},
    {"panoramic of the oldest unit", DxProc, Modality::PX, "VANTEL", "Vantel PX 100", None, false, NoKind, false, NoProgram, nullptr, nullptr, 5, 5, 1, 1},
    {"newest cephalometric unit", DxProc, Modality::DX, "VANTEL", "Vantel CX 300", None, false, NoKind, false, NoProgram, nullptr, nullptr, 4, 4, 1, 0},
    {"older cephalometric unit, program 3", DxProc, Modality::DX, "VANTEL", "Vantel CX 100", None, false, NoKind, false, 3, nullptr, nullptr, 3, 3, 1, 0},
    {"older cephalometric unit, program 1", DxProc, Modality::DX, "VANTEL", "Vantel CX 200", None, false, NoKind, false, 1, nullptr, nullptr, 2, 2, 1, 0},
    {"older cephalometric unit, program 7", DxProc, Modality::DX, "VANTEL", "Vantel CX 100", None, false, NoKind, false, 7, nullptr, nullptr, 2, 2, 1, 0},
    {"cephalometric arm of a panoramic unit", DxProc, Modality::DX, "VANTEL", "Vantel PX 200", None, false, NoKind, false, NoProgram, nullptr, nullptr, 6, 6, 1, 1},
    {"cephalometric view of a panoramic-only unit", DxProc, Modality::DX, "VANTEL", "Vantel PX 500", None, false, NoKind, false, NoProgram, nullptr, nullptr, 2, 2, 1, 0},
    {"own panoramic without model name", DxProc, Modality::PX, "VANTEL", nullptr, None, false, NoKind, false, NoProgram, nullptr, nullptr, 5, 5, 1, 1},
    {"own unlisted unit", DxProc, Modality::DX, "VANTEL", "Unit", None, false, NoKind, false, NoProgram, nullptr, nullptr, 2, 2, 1, 0},
    {"other maker's unit", DxProc, Modality::DX, "OTHER", "Unit", None, false, NoKind, false, NoProgram, nullptr, nullptr, 1, 10, 1, 8},
    {"other maker's unit of the head", DxProc, Modality::DX, "OTHER", "Unit", AnatomicRegion::Head, false, NoKind, false, NoProgram, nullptr, nullptr, 8, 8, 1, 8},
    // Intra-oral.
    {"intra-oral for presentation", IoPres, Modality::IO, "VANTEL", "Sensa HD", None, false, NoKind, false, NoProgram, nullptr, nullptr, 27, 27, 0, 9},
    {"intra-oral without model name", IoProc, Modality::IO, "VANTEL", nullptr, None, false, NoKind, false, NoProgram, nullptr, nullptr, 11, 27, 0, 9},
    {"intra-oral of an unlisted sensor", IoProc, Modality::IO, "OTHER", "Sensor", None, false, NoKind, false, NoProgram, nullptr, nullptr, 11, 27, 0, 9},
    {"listed sensor", IoProc, Modality::IO, "VANTEL", "Sensa HD", None, false, NoKind, false, NoProgram, nullptr, nullptr, 15, 15, 0, 2},
    {"third generation, variant code 2", IoProc, Modality::IO, "VANTEL", "Sensa 3 Size 1", None, false, NoKind, false, NoProgram, "2", nullptr, 21, 21, 0, 2},
    {"third generation, its own variant code", IoProc, Modality::IO, "VANTEL", "Sensa 3 Size 1", None, false, NoKind, false, NoProgram, "10", nullptr, 21, 21, 0, 2},
    {"third generation, another size's variant code", IoProc, Modality::IO, "VANTEL", "Sensa 3 Size 1", None, false, NoKind, false, NoProgram, "9", nullptr, 17, 17, 0, 2},
    {"older sensor keeps its code under code 2", IoProc, Modality::IO, "VANTEL", "Sensa 2", None, false, NoKind, false, NoProgram, "2", nullptr, 13, 13, 0, 2},
    {"processing code 15", IoProc, Modality::IO, "VANTEL", "Sensa 2", None, false, NoKind, false, NoProgram, "15", nullptr, 26, 26, 0, 2},
    {"OEM sensor", IoProc, Modality::IO, "VANTEL", "Sensa OEM", None, false, NoKind, false, NoProgram, nullptr, nullptr, 24, 24, -1, 9},
    // Visible light.
    {"VL without model name", Vl, Modality::XC, "VANTEL", nullptr, None, false, NoKind, false, NoProgram, nullptr, nullptr, 28, 34, 2, 10},
    {"VL of another camera listing teeth", Vl, Modality::XC, "OTHER", "Camera", None, true, NoKind, false, NoProgram, nullptr, nullptr, 29, 29, 2, 10},
    {"own VL of the extra-oral kind", Vl, Modality::XC, "VANTEL", "Camera", None, false, EO, false, NoProgram, nullptr, nullptr, 30, 30, 2, 10},
    {"VL of another maker", Vl, Modality::XC, "OTHER", "Camera", None, false, IO, false, NoProgram, nullptr, nullptr, 34, 34, 2, 10},
    {"camera line listing teeth", Vl, Modality::XC, "OTHER", "Vantel Cam", None, true, NoKind, false, NoProgram, nullptr, nullptr, 32, 32, 2, 6},
    {"own camera of the extra-oral kind", Vl, Modality::XC, "VANTEL", "Vantel Cam", None, false, EO, false, NoProgram, nullptr, nullptr, 33, 33, 2, 6},
    {"own camera of no kind", Vl, Modality::XC, "VANTEL", "Vantel Cam", None, false, NoKind, false, NoProgram, nullptr, nullptr, 31, 31, 2, 6},
    {"resold camera, endoscopy", Vl, Modality::ES, "OTHER", "Vantel Cam HD", None, false, NoKind, false, NoProgram, nullptr, nullptr, 32, 32, 2, 6},
    {"resold camera, external camera", Vl, Modality::XC, "OTHER", "Vantel Cam HD", None, false, NoKind, false, NoProgram, nullptr, nullptr, 33, 33, 2, 6},
    {"resold camera, other modality", Vl, Modality::OT, "OTHER", "Vantel Cam HD", None, false, NoKind, false, NoProgram, nullptr, nullptr, 31, 31, 2, 6},
    {"camera not resold, other maker", Vl, Modality::ES, "OTHER", "Vantel Cam", None, false, NoKind, false, NoProgram, nullptr, nullptr, 31, 31, 2, 6},
    // Computed radiography.
    {"CR scanner of the second generation", Cr, Modality::CR, "VANTEL", "Vantel Scan IO 2", None, false, NoKind, false, NoProgram, nullptr, "PANO 15X30", 50, 50, 0, 5},
    {"CR panoramic plate", Cr, Modality::CR, "OTHER", "Reader", None, false, NoKind, false, NoProgram, nullptr, "PANO 15X30", 41, 41, 1, 4},
    {"CR cephalometric plate", Cr, Modality::CR, "OTHER", "Reader", None, false, NoKind, false, NoProgram, nullptr, "CEPH 8X10", 42, 42, 1, 3},
    {"CR intra-oral plate", Cr, Modality::CR, "OTHER", nullptr, None, false, NoKind, false, NoProgram, nullptr, "IO SIZE 2", 40, 40, 0, 5},
    {"CR of an unlisted plate", Cr, Modality::CR, "OTHER", "Reader", None, false, NoKind, false, NoProgram, nullptr, "BIG", 43, 43, 2, 12},
    // Other classes.
    {"raw data", SOPClass::RawDataStorage, Modality::OT, "VANTEL", "Vantel CB 100", None, false, NoKind, false, NoProgram, nullptr, nullptr, 0, 0, -1, -1},
};

TEST(ImageClassification, ClassesFollowTheSopClassTheEquipmentAndTheInstance) {
    for (const ClassCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new data set for each case keeps rows and links of an earlier case from reaching the
        // next one.
        PatientDataSet dataSet;
        InstanceDataRow* instance = Build(dataSet, c);
        // Ends the whole test, not just this case, if the instance can't be built. The checks
        // after it are EXPECTs, so a wrong class doesn't stop the later cases.
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(ClassifyImageByEquipment(instance), c.byEquipment);
        const int code = ClassifyImage(instance);
        EXPECT_EQ(code, c.code);
        // Family and subfamily are asked for the code just computed, not for the expected one, so
        // a single wrong class can show up as several failures of the same case.
        EXPECT_EQ(GetImageFamily(code), c.family);
        EXPECT_EQ(GetImageSubfamily(code), c.subfamily);
    }
}

TEST(ImageClassification, AnInstanceWithoutSopClassOrNoInstanceIsUnknown) {
    PatientDataSet dataSet;
    InstanceDataRow* instance = AddLinkedInstance(dataSet, SOPClass::CTImageStorage);
    ASSERT_NE(instance, nullptr);
    // The row was created as a CT and keeps its series and equipment; only the UID goes. The
    // expected 0 shows that the class is taken from the UID and not from the way the row was made.
    instance->m_SOPClassUID.SetNull();
    EXPECT_EQ(ClassifyImage(instance), 0);
    EXPECT_EQ(ClassifyImage(nullptr), 0);
    // An instance outside any data set has no series nor equipment: a CT is of an unknown unit.
    InstanceDataRow* loose = dataSet.NewInstanceRow(SOPClass::CTImageStorage);
    // The same pair as for a CT of an unlisted unit in the table: missing links have to be handled
    // like unknown equipment, not like a missing instance, which gives 0.
    EXPECT_EQ(ClassifyImageByEquipment(loose), 44);
    EXPECT_EQ(ClassifyImage(loose), 46);
}

TEST(ImageClassification, TextsOfCodesFamiliesAndSubfamilies) {
    // Samples where key and text differ, such as 50 with "CRIOV2" and "CRIO", and two numbers
    // outside the codes, 57 and -2, which must give the same strings as code 0.
    const struct {
        int code;
        const char* key;
        const char* text;
    } codes[] = {{0, "UNKNOWN", "Unknown"},   {9, "DX_PANO", "DX_PANO"},       {41, "CRPANO", "CRPano"},
                 {44, "UNKNOWN_CT", "Unknown CT"}, {46, "KNOWN_CT", "CT"},     {47, "UNKNOWN_CRANIO", "Unknown Craniofacial"},
                 {50, "CRIOV2", "CRIO"},      {57, "UNKNOWN", "Unknown"},      {-2, "UNKNOWN", "Unknown"}};
    for (const auto& c : codes) {
        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(ImageClassificationKey(c.code), c.key) << c.code;
        EXPECT_STREQ(ImageClassificationText(c.code), c.text) << c.code;
    }
    // Every code has a key of its own: documents store the key and must read back one class.
    for (int a = 0; a <= LastImageClassificationCode; ++a)
        for (int b = a + 1; b <= LastImageClassificationCode; ++b)
            EXPECT_STRNE(ImageClassificationKey(a), ImageClassificationKey(b)) << a << " " << b;

    // Families run from 0 to 2, and the numbers on either side give "Unknown". Case matters here:
    // the fallback key of a code is "UNKNOWN", that of a family or subfamily is "Unknown".
    const struct {
        int value;
        const char* key;
        const char* text;
    } families[] = {{-1, "Unknown", "Unknown"},       {0, "INTRAORAL", "Intra-oral family"},
                    {1, "EXTRAORAL", "Extra-oral family"}, {2, "OTHER", "Other family"}, {3, "Unknown", "Unknown"}};
    for (const auto& f : families) {
        EXPECT_STREQ(ImageFamilyKey(f.value), f.key) << f.value;
        EXPECT_STREQ(ImageFamilyText(f.value), f.text) << f.value;
    }
    // Valid subfamilies end at 13, so 14 is the first number that must fall back, as must the
    // negative ones.
    const struct {
        int value;
        const char* key;
        const char* text;
    } subfamilies[] = {{0, "CEPH", "Cephalometric subfamily"},
                       {3, "CRCEPH", "Computed radiography for cephalometric subfamily"},
                       {7, "CT_3D", "Computed tomography for 3D subfamily"},
                       {13, "CT", "Computed tomography subfamily"},
                       {14, "Unknown", "Unknown"},
                       {-1, "Unknown", "Unknown"},
                       {-5, "Unknown", "Unknown"}};
    for (const auto& s : subfamilies) {
        EXPECT_STREQ(ImageSubfamilyKey(s.value), s.key) << s.value;
        EXPECT_STREQ(ImageSubfamilyText(s.value), s.text) << s.value;
    }
}

// The groups and the family and subfamily of every code, against the lists that define them.
TEST(ImageClassification, GroupsFamiliesAndSubfamiliesOfEveryCode) {
    const auto in = [](int code, std::initializer_list<int> list) {
        for (int value : list)
            if (value == code)
                return true;
        return false;
    };
    // Runs from one below the first code to one past the last, so the answers for -1 and 57 are
    // fixed as well. A new code needs this limit raised and its number added to the lists below.
    for (int code = -1; code <= 57; ++code) {
        SCOPED_TRACE(code);
        const bool sensor = (code >= 12 && code <= 23) || in(code, {25, 26, 54, 56});
        const bool ceph = in(code, {2, 3, 4});
        const bool pano = in(code, {5, 6, 7, 49, 51, 52, 53, 55});
        const bool camera = in(code, {31, 32, 33});
        const bool ct = in(code, {45, 48});
        // Narrower than the extra-oral family: codes 1 and 10 belong to family 1 below but are not
        // in this group.
        const bool extraOral = ceph || pano || in(code, {8, 9, 41, 42});
        EXPECT_EQ(IsSensorClass(code), sensor);
        EXPECT_EQ(IsCephalometricClass(code), ceph);
        EXPECT_EQ(IsPanoramicClass(code), pano);
        EXPECT_EQ(IsCameraClass(code), camera);
        EXPECT_EQ(IsCtClass(code), ct);
        EXPECT_EQ(IsExtraOralXRayClass(code), extraOral);
        // Also narrower than its family: 11 and 27 have family 0 but are neither sensors nor
        // plates here.
        EXPECT_EQ(IsIntraOralXRayClass(code), sensor || in(code, {40, 50}));
        EXPECT_EQ(IsUnknownClass(code), in(code, {0, 1, 11, 28, 35, 39, 44, 47}) || code < 0 || code > 56);

        // Stays -1 for the codes that no branch takes, such as 0 and 24. The ranges of the last
        // branch leave out 40 to 42, which the branches before it have already taken.
        int family = -1;
        if (sensor || in(code, {11, 27, 40, 50}))
            family = 0;
        else if (extraOral || in(code, {1, 10}))
            family = 1;
        else if ((code >= 28 && code <= 39) || (code >= 43 && code <= 48))
            family = 2;
        EXPECT_EQ(GetImageFamily(code), family);

        // The order of the branches matters, since the ranges at the end overlap the groups tested
        // first. Code 45 lies in 44 to 46 but is caught as ct and gets 7, which leaves 13 to 44
        // and 46. In the same way 11 to 27 gives 9 only to 11, 24 and 27. Code 47 fits no branch
        // and keeps -1, although its family is 2.
        int subfamily = -1;
        if (ceph) subfamily = 0;
        else if (pano) subfamily = 1;
        else if (sensor) subfamily = 2;
        else if (code == 42) subfamily = 3;
        else if (code == 41) subfamily = 4;
        else if (in(code, {40, 50})) subfamily = 5;
        else if (camera) subfamily = 6;
        else if (ct) subfamily = 7;
        else if (code >= 1 && code <= 10) subfamily = 8;
        else if (code >= 11 && code <= 27) subfamily = 9;
        else if (code >= 28 && code <= 34) subfamily = 10;
        else if (code >= 35 && code <= 38) subfamily = 11;
        else if (code >= 39 && code <= 43) subfamily = 12;
        else if (code >= 44 && code <= 46) subfamily = 13;
        EXPECT_EQ(GetImageSubfamily(code), subfamily);
    }
}

TEST(ImageClassification, TheImageLoaderClassifiesOnceInstalled) {
    PatientDataSet dataSet;
    InstanceDataRow* instance = AddLinkedInstance(dataSet, SOPClass::CTImageStorage);
    ASSERT_NE(instance, nullptr);
    EquipmentDataRow* equipment = nullptr;
    ASSERT_TRUE(dataSet.GetEquipment(instance, equipment));
    equipment->m_ManufacturerModelName.SetValue("Vantel PX 3D");
    // Removes any classifier set earlier in the process, so that the next check sees the loader
    // without one, where the code is 0.
    DicomImageLoader::SetImageClassifier(nullptr);
    EXPECT_EQ(DicomImageLoader::GetImageClassificationCode(instance), 0);
    InstallImageClassifier();
    EXPECT_EQ(DicomImageLoader::GetImageClassificationCode(instance), 52) << "the thin-slice code";
    // The same instance is asked again after its equipment changed. Expecting 46 shows that the
    // first answer, 52, is not kept.
    equipment->m_ManufacturerModelName.SetValue("Scanner 9");
    EXPECT_EQ(DicomImageLoader::GetImageClassificationCode(instance), 46);
    // Leaves the loader without a classifier for the tests that follow. Only EXPECTs stand between
    // the first reset and this one, so a failed check can't skip it.
    DicomImageLoader::SetImageClassifier(nullptr);
}

} // namespace
