#include "App/Volume/VeloMedicalObject3D.h"
#include "App/Views/VeloViewServices.h"
#include "App/Volume/IImplantModels.h"
#include "App/Volume/VolumeLoad.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "FakeDataImporter.h"
#include "MemoryRoom.h"
#include "PhantomVolume.h"
#include "ScopedTempDir.h"
#include "UnwritablePath.h"

#include "DataSources/IOWrapperManager.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "Visualization/Context/VisuContext.h"
#include "Services/ServiceSlot.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/GraphicObjects/DocumentCutToolObjects.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSetFactory.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "VisuCore/Enums/ObjectType.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/VeloVolumeDescription.h"

#include <gtest/gtest.h>
#include <vtkImageData.h>
#include <wx/gdicmn.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Columns = 48, Rows = 40, Slices = 12;

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(fs::u8path(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().u8string());
    }
    return names;
}

// The oblique planes along the volume's axes, as the oblique layout's manager saves them when it is
// made: the frame a reformat follows (it flips the second axis).
void SaveObliquePlanesAlongTheAxes() {
    ContextVolume& context = GetCurrentContextVolume();
    const double normals[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    for (size_t i = 0; i < 3; ++i)
        for (size_t row = 0; row < 3; ++row)
            context.orientedPositions.matrices[i][row * 4 + 2] = normals[i][row];
    context.orientedPositions.active = 1;
}

class Volume3D : public testing::Test {
protected:
    void TearDown() override {
        IOWrapperManager::Instance().Release();
        VisuContext::DestroyInstance();
        VeloRenderingManager::DestroyInstance();
        VeloWindowingPresetsController::DestroyInstance();
    }

    // A phantom series (of the scanner's) in a patient folder of the test's own; its files.
    std::vector<std::string> WritePhantom(const PhantomVolume::Device& device = PhantomVolume::Device()) {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        const PhantomVolume phantom(Columns, Rows, Slices);
        fs::create_directories(fs::u8path(m_Dir.File("patients/Doe/CT")));
        return phantom.WriteCtSeries(m_Dir.File("patients/Doe/CT/slice"), nullptr, device);
    }

    // A phantom of the scanner's read into the volume and handed to the library; false, with a
    // failure, when a step fails.
    bool HandToTheLibrary(VeloMedicalObject3D& volume, const PhantomVolume::Device& device) {
        const std::vector<std::string> files = WritePhantom(device);
        EXPECT_FALSE(files.empty());
        const bool handed = !files.empty() && VeloCore::DCMReader().Load(&volume, files) &&
                            volume.LoadIntoVisualization("");
        EXPECT_TRUE(handed) << "the phantom is not in the library";
        return handed;
    }

    OrvaneTest::ScopedTempDir m_Dir;
};

TEST_F(Volume3D, AllocatesAtLeastTwoSlicesAndWholeBytesPerVoxel) {
    struct Row {
        int depth, bits, slices, bytes;
    } const rows[] = {{1, 16, 2, 2}, {3, 12, 3, 2}, {3, 8, 3, 1}, {3, 20, 3, 4}, {2, 16, 2, 2}};
    for (const Row& row : rows) {
        VeloMedicalObject3D volume;
        ASSERT_TRUE(volume.AllocateVolume(4, 3, row.depth, row.bits, false));
        const int64_t slice = 4 * 3 * row.bytes;
        EXPECT_NE(volume.GetSliceBuffer(row.slices - 1, slice), nullptr) << row.bits;
        EXPECT_EQ(volume.GetSliceBuffer(row.slices, slice), nullptr) << row.bits;
        EXPECT_EQ(volume.GetSliceBuffer(0, slice + 1), nullptr) << row.bits;
        EXPECT_EQ(volume.GetSliceBuffer(0, slice - 1), nullptr) << row.bits;
    }
}

TEST_F(Volume3D, RefusesASliceOutsideTheVolumeOrOfAnotherLength) {
    VeloMedicalObject3D volume;
    const std::vector<unsigned char> slice(4 * 3 * 2, 7);
    EXPECT_FALSE(volume.SetSlice(0, slice.data(), 24)) << "no volume allocated";
    ASSERT_TRUE(volume.AllocateVolume(4, 3, 2, 16, false));
    EXPECT_FALSE(volume.SetSlice(2, slice.data(), 24));
    EXPECT_FALSE(volume.SetSlice(-1, slice.data(), 24));
    EXPECT_FALSE(volume.SetSlice(0, slice.data(), 12));
    EXPECT_FALSE(volume.SetSlice(0, nullptr, 24));
    EXPECT_TRUE(volume.SetSlice(1, slice.data(), 24));
    const auto* written = static_cast<const unsigned char*>(volume.GetSliceBuffer(1, 24));
    EXPECT_EQ(std::memcmp(written, slice.data(), slice.size()), 0);
    EXPECT_EQ(static_cast<const unsigned char*>(volume.GetSliceBuffer(0, 24))[0], 0);
}

TEST_F(Volume3D, TheLibraryHoldsThePhantomsVoxelsAndItsDescription) {
    const std::vector<std::string> files = WritePhantom();
    ASSERT_FALSE(files.empty());
    VeloMedicalObject3D volume;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&volume, files));

    vtkImageData* image = VisuContext::Instance().GetVolume().GetImageData();
    ASSERT_NE(image, nullptr);
    int dimensions[3] = {0, 0, 0};
    image->GetDimensions(dimensions);
    EXPECT_EQ(dimensions[0], Columns);
    EXPECT_EQ(dimensions[1], Rows);
    EXPECT_EQ(dimensions[2], Slices);
    EXPECT_EQ(volume.GetDimensionZ(), Slices);
    const PhantomVolume phantom(Columns, Rows, Slices);
    const auto* voxels = static_cast<const uint16_t*>(image->GetScalarPointer());
    EXPECT_EQ(std::memcmp(voxels, phantom.GetVoxels().data(), phantom.GetVoxels().size() * 2), 0);
    double x = 0, y = 0, z = 0;
    volume.GetVoxelSize(x, y, z);
    EXPECT_NEAR(x, PhantomVolume::VoxelSize, 1e-9);
    EXPECT_TRUE(volume.IsVoxelSizeValid());

    ASSERT_TRUE(volume.Reset());
    EXPECT_EQ(VisuContext::Instance().GetVolume().GetImageData(), nullptr);
    EXPECT_FALSE(volume.IsVoxelSizeValid());
}

// Handed to the library, a volume names its scanner to the rendering catalogue (the delivered one of
// the test data), by the keywords of its maker and equipment codes: the catalogue's colour sets for it
// are then the ones the 3D panels offer. A scanner the catalogue lacks is added with the default colour
// set; an equipment of no known model leaves the manufacturer alone, without an earlier volume's model.
TEST_F(Volume3D, HandedToTheLibraryTheVolumeNamesItsScannerToTheRenderingCatalogue) {
    fs::copy(OrvaneTest::TestDataDir() + "/rendering-catalogue", m_Dir.File("catalogue"), fs::copy_options::recursive);
    VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
    rendering.SetConfigurationPath(m_Dir.File("catalogue/RenderingConfigParameters.xml"));
    ASSERT_TRUE(rendering.Load());
    const struct {
        const char* manufacturer;
        const char* model;
        const char* alias;
    } scanners[] = {{"Bellmoor", "Cone 3D", "Vantel - BX3D"}, {"Vatech Company Limited", "Anything", "Vatech"}};
    for (const auto& scanner : scanners) {
        SCOPED_TRACE(scanner.manufacturer);
        PhantomVolume::Device device;
        device.manufacturer = scanner.manufacturer;
        device.model = scanner.model;
        VeloMedicalObject3D volume;
        ASSERT_TRUE(HandToTheLibrary(volume, device));
        EXPECT_EQ(rendering.GetManufacturerAlias(), scanner.alias);
        EXPECT_TRUE(rendering.IsManufacturerKnown());
        std::vector<std::string> labels;
        for (const ColorSetEntry& entry : rendering.GetColorSets(true))
            labels.push_back(entry.GetLabel() + (entry.isDefault ? " default" : ""));
        EXPECT_EQ(labels, std::vector<std::string>{"Bone default"}) << "the default colour set of a new scanner";
        std::string profile;
        ASSERT_TRUE(rendering.GetRenderingData(profile));
        EXPECT_NE(profile.find("ColorSet"), std::string::npos) << "the library's profile holds the colour set";
        ASSERT_TRUE(volume.Reset());
    }
    // The known scanner of the catalogue keeps its own colour sets.
    rendering.SetModel("X");
    rendering.SetManufacturer("Vantel");
    EXPECT_EQ(rendering.GetColorSets(true).size(), 1u);
}

// Each volume handed to the library gives the windowing presets its own window as "Preset from File",
// whether the application mode's default preset is what it opens with or not; the adjustment applied
// to the volume before and the "Analysis" window handed over for it are not the new volume's.
TEST_F(Volume3D, AnImportedVolumeOffersItsOwnWindowAndForgetsThePreviousVolumesAdjustment) {
    const std::string presetsFile = m_Dir.File("WindowingPresetsConfig.xml");
    OrvaneTest::WriteFile(presetsFile,
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WindowingPresets version=\"1.0\">\n"
                          " <ApplicationModes><ApplicationMode key=\"Dental\" IdApplicationMode=\"1\"/>"
                          "<ApplicationMode key=\"ENT\" IdApplicationMode=\"2\"/></ApplicationModes>\n"
                          " <VOILuts><VOILut key=\"A\" WindowCenter=\"500\" WindowWidth=\"2000\" issystem=\"1\" "
                          "label=\"Bone\"/></VOILuts>\n"
                          " <Associations><Association keyApplicationMode=\"1\" default=\"1\" favorite=\"1\" "
                          "keyVOILut=\"A\"/><Association keyApplicationMode=\"2\" default=\"0\" favorite=\"1\" "
                          "keyVOILut=\"A\"/></Associations>\n</WindowingPresets>\n");
    VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
    presets.SetConfigPath(presetsFile);
    ASSERT_TRUE(presets.Load());
    // "Dental" opens a volume with its default preset, "ENT" has none and opens it with its own window.
    for (const char* mode : {"Dental", "ENT"}) {
        SCOPED_TRACE(mode);
        presets.SetApplicationMode(mode);
        const struct {
            double centre, width;
        } windows[] = {{1300, 2600}, {1700, 900}};
        for (const auto& window : windows) {
            SCOPED_TRACE(window.centre);
            PhantomVolume::Device device;
            device.windowCentre = window.centre;
            device.windowWidth = window.width;
            VeloMedicalObject3D volume;
            ASSERT_TRUE(HandToTheLibrary(volume, device));
            WindowingPreset fromFile;
            ASSERT_TRUE(presets.GetPresetFromFile(fromFile));
            EXPECT_EQ(fromFile.label, "Preset from File");
            EXPECT_DOUBLE_EQ(fromFile.windowCentre, window.centre);
            EXPECT_DOUBLE_EQ(fromFile.windowWidth, window.width);
            VeloParamImageAdjustment current;
            EXPECT_FALSE(presets.GetCurrentAdjustment(current)) << "the previous volume's adjustment carried over";
            EXPECT_FALSE(presets.HasAnalysisPreset()) << "the previous volume's analysis window carried over";
            // The user adjusts this volume before the next one is opened.
            VeloParamImageAdjustment adjusted(0.5, 0.5, false, 900, 1200, true, 2, "Analysis", true);
            presets.SetCurrentAdjustment(adjusted);
            presets.SetAnalysisPreset(900, 1200);
        }
    }
}

// The implant library as far as a stored implant asks it: a cylinder for the implant's body.
class CylinderImplants : public IImplantModels {
public:
    void ReconcileWithDatabase(Visualization::ImplantDescription&) override {}
    bool GetImplantModel(const Visualization::ImplantDescription&, std::array<std::string, 5>& texts) override {
        texts[0] = GraphicObjectsTesting::CylinderObject3D(2.0, 10.0, 16, true);
        return true;
    }
    bool ReadStoredMeshText(const std::string&, std::string&) override { return false; }
};

// The records a context of the older parameter form keeps: a measure of each kind named, with points
// across the 48 x 40 x 12 phantom of 0.2 mm, and an implant standing at a placement of its own.
void OlderRecords(VeloParameters& records, bool length, bool canal, bool curve, bool implant) {
    const auto measure = [&records](int type, std::vector<MeasurePoint> points) {
        VeloParamMeasure record(type, -1, 0x200001, 0.0, *wxGREEN, true, wxString());
        record.m_Points = std::move(points);
        records.Add(14, record, false);
    };
    if (length)
        measure(2, {{1.0, 1.0, 1.2}, {6.0, 5.0, 1.2}});
    if (canal)
        measure(4, {{4.0, 3.0, 0.4}, {4.2, 3.2, 1.2}, {4.4, 3.4, 2.0}});
    if (curve)
        measure(3, {{1.0, 2.0, 1.2}, {3.0, 5.0, 1.2}, {6.0, 6.0, 1.2}, {8.5, 2.0, 1.2}});
    if (implant) {
        std::vector<double> placement = {1, 0, 0, 5.5, 0, 1, 0, 4.5, 0, 0, 1, 1.5, 0, 0, 0, 1};
        records.Add(18,
                    VeloParamImplant(-1, *wxWHITE, true, wxString(), "Maker", "Line", "Model", "1",
                                     ImplantDimensions(4.0, 3.5, 10.0, 10.0), placement),
                    false);
    }
}

// The program's object sets, cut planes and implant models, as its start-up installs them before the
// library's facade is first used (a fresh library).
void InstallTheProgramsObjects(Orvane::ServiceTokens& tokens, CylinderImplants& implants) {
    VisuContext::DestroyInstance();
    tokens.Add(Visualization::GraphicObjects::InstallGraphicObjectSets());
    tokens.Add(Visualization::GraphicObjects::InstallCutToolObjects());
    Visualization::InstallCutPlanes(tokens);
    tokens.Add(Velo::Services::ImplantModels().Install(&implants));
}

// The objects a context of the older parameter form keeps as records are made again in the library,
// each kind whatever the others: the answer is true only when the 2D measures, the root canals, the
// resample curve and the implants all were made, and a kind the context lacks loses none of the
// others. The implant stands where the record placed it, not on the curve.
TEST_F(Volume3D, TheRecordsOfAnOlderContextAreMadeAgainWhateverKindTheyLack) {
    CylinderImplants implants;
    Orvane::ServiceTokens tokens;
    InstallTheProgramsObjects(tokens, implants);
    const std::vector<std::string> files = WritePhantom();
    ASSERT_FALSE(files.empty());
    const struct {
        bool length, canal, curve, implant;
        bool answer;
    } contexts[] = {{true, true, true, true, true},     {true, false, true, true, false},
                    {false, true, true, true, false},    {true, true, false, true, false},
                    {true, true, true, false, true},     {false, false, false, false, false}};
    for (const auto& c : contexts) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", canal " << c.canal << ", curve " << c.curve
                                        << ", implant " << c.implant);
        VeloMedicalObject3D volume;
        ASSERT_TRUE(VeloCore::DCMReader().Load(&volume, files));
        ASSERT_TRUE(volume.LoadIntoVisualization(""));
        VeloParameters records;
        OlderRecords(records, c.length, c.canal, c.curve, c.implant);
        EXPECT_EQ(volume.CreateGraphicObjects(records), c.answer);
        VisuContext& library = VisuContext::Instance();
        EXPECT_EQ(library.CountGraphicObjects(0, ObjectType::e_Measure2D), c.length ? 1 : 0);
        EXPECT_EQ(library.CountGraphicObjects(0, ObjectType::e_RootCanal), c.canal ? 1 : 0);
        EXPECT_EQ(library.CountGraphicObjects(0, ObjectType::e_Implant), c.implant ? 1 : 0);
        ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager();
        ASSERT_NE(pano, nullptr);
        EXPECT_EQ(pano->HasCurve(), c.curve);
        if (c.implant) {
            // The stored document of the volume's objects places the implant by its record.
            std::string context;
            ASSERT_TRUE(library.GetVolumeContext(context));
            for (const char* placed : {"mat3=\"5.5\"", "mat7=\"4.5\"", "mat11=\"1.5\""})
                EXPECT_NE(context.find(placed), std::string::npos) << placed << " not in\n" << context;
        }
    }
}

// Records an older document may hold in any state: a length of one point, an angle, a root canal and a
// curve with coordinates that are no numbers, an implant placed at no number. None is made, the volume's library
// stays usable, and the answer tells that not every kind was made.
TEST_F(Volume3D, RecordsOfAnOlderContextThatHoldNoUsableGeometryMakeNothing) {
    CylinderImplants implants;
    Orvane::ServiceTokens tokens;
    InstallTheProgramsObjects(tokens, implants);
    VeloMedicalObject3D volume;
    ASSERT_TRUE(HandToTheLibrary(volume, PhantomVolume::Device()));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    VeloParameters records;
    const auto measure = [&records](int type, std::vector<MeasurePoint> points) {
        VeloParamMeasure record(type, -1, 0x200001, 0.0, *wxGREEN, true, wxString());
        record.m_Points = std::move(points);
        records.Add(14, record, false);
    };
    measure(2, {{1.0, 1.0, 1.2}});
    measure(0, {{1.0, 1.0, 1.2}, {nan, 2.0, 1.2}, {3.0, 1.0, 1.2}});
    measure(4, {{nan, 3.0, 0.4}, {4.2, inf, 1.2}, {4.4, 3.4, nan}});
    measure(3, {{nan, nan, nan}, {inf, -inf, 1.2}});
    records.Add(18,
                VeloParamImplant(-1, *wxWHITE, true, wxString(), "Maker", "Line", "Model", "1",
                                 ImplantDimensions(4.0, 3.5, 10.0, 10.0), {1, 0, 0, nan, 0, 1, 0, 4.5, 0, 0, 1, 1.5}),
                false);
    EXPECT_FALSE(volume.CreateGraphicObjects(records));
    VisuContext& library = VisuContext::Instance();
    EXPECT_EQ(library.CountGraphicObjects(0, ObjectType::e_Measure2D), 0);
    EXPECT_EQ(library.CountGraphicObjects(0, ObjectType::e_Implant), 0);
    EXPECT_EQ(library.CountGraphicObjects(0, ObjectType::e_RootCanal), 0);
    ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager();
    ASSERT_NE(pano, nullptr);
    EXPECT_FALSE(pano->HasCurve()) << "a curve of no numbers";
    std::string context;
    EXPECT_TRUE(library.GetVolumeContext(context)) << "the library's volume no longer answers";
    // The objects the next records hold are made.
    VeloParameters next;
    OlderRecords(next, true, true, true, true);
    EXPECT_TRUE(volume.CreateGraphicObjects(next));
    EXPECT_EQ(library.CountGraphicObjects(0, ObjectType::e_Implant), 1);
}

TEST_F(Volume3D, ALoadOnItsOwnThreadFillsTheVolumeThatTheOwnerReadsOnceItFinished) {
    const std::vector<std::string> files = WritePhantom();
    ASSERT_FALSE(files.empty());
    VeloMedicalObject3D volume;
    Velo::VolumeLoad load;
    ASSERT_TRUE(load.Start(&volume, files));
    EXPECT_FALSE(load.Start(&volume, files)) << "one read at a time";
    for (int i = 0; i < 600 && !load.IsDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(load.IsDone());
    ASSERT_TRUE(load.Finish());
    EXPECT_EQ(volume.GetDimensionZ(), Slices);
    const PhantomVolume phantom(Columns, Rows, Slices);
    const auto* voxels =
        static_cast<const uint16_t*>(VisuContext::Instance().GetVolume().GetImageData()->GetScalarPointer());
    EXPECT_EQ(std::memcmp(voxels, phantom.GetVoxels().data(), phantom.GetVoxels().size() * 2), 0);

    // A load stopped at once, or left to its end, is joined; the next one starts.
    ASSERT_TRUE(load.Start(&volume, files));
    load.Cancel();
    EXPECT_FALSE(load.Finish()) << "nothing left to join";
    ASSERT_TRUE(load.Start(&volume, files));
}

// A reader that throws on the load's thread, memory it could not have among it: the load fails, told
// in words, and the thread ends as every load's does; the program is not ended by the exception.
TEST_F(Volume3D, WhatAReadThrowsFailsTheLoadToldAndLeavesTheProgram) {
    struct Throwing : Velo::IVolumeReader {
        explicit Throwing(std::function<void()> fail) : fail(std::move(fail)) {}
        bool Load(VeloMedicalObject3DCallback*, const std::vector<std::string>&) override {
            fail();
            return true;
        }
        void Cancel() override {}
        int GetStatus() const override { return VeloCore::DCMReader::StatusNoVolume; }
        std::function<void()> fail;
    };
    const struct {
        const char* name;
        std::function<void()> fail;
        const char* told;
    } cases[] = {
        {"memory", [] { throw std::bad_alloc(); }, "not enough memory for this volume: 300 MB free"},
        {"another failure", [] { throw std::runtime_error("the reader broke"); }, "the reader broke"},
    };
    const OrvaneTest::MemoryRoom room(int64_t(300) << 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VeloMedicalObject3D volume;
        Velo::VolumeLoad load(std::make_unique<Throwing>(c.fail));
        bool ended = false;
        ASSERT_TRUE(load.Start(&volume, {"slice.dcm"}, [&ended] { ended = true; }));
        EXPECT_FALSE(load.Finish());
        EXPECT_TRUE(ended) << "the load's end was not told";
        EXPECT_EQ(load.GetFailure(), c.told);
        EXPECT_EQ(load.GetStatus(), VeloCore::DCMReader::StatusNoVolume);
    }
}

TEST_F(Volume3D, AReformatToVoxelSizeZeroWritesNoFile) {
    const std::vector<std::string> files = WritePhantom();
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(
        IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(files.front()), "Lumetra", "3.5.7.0"));
    VeloMedicalObject3D volume;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&volume, files));
    const std::vector<std::string> before = Entries(TarvosHelper::PrivateTempFolder::Path());
    const std::vector<std::string> patient = Entries(m_Dir.File("patients/Doe"));
    wxString id, message;
    EXPECT_FALSE(volume.Reformat(0.0, "New", "Reformatted", 1000, 2000, id, message));
    EXPECT_FALSE(volume.Reformat(-1.0, "New", "Reformatted", 1000, 2000, id, message));
    EXPECT_EQ(Entries(TarvosHelper::PrivateTempFolder::Path()), before);
    EXPECT_EQ(Entries(m_Dir.File("patients/Doe")), patient);
    EXPECT_EQ(volume.GetDimensionZ(), Slices) << "the volume stays as it was";
}

TEST_F(Volume3D, AReformattedPhantomIsStoredAsAValidVolumeWithTheNewSpacing) {
    const std::vector<std::string> files = WritePhantom();
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(
        IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(files.front()), "Lumetra", "3.5.7.0"));
    VeloMedicalObject3D volume;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&volume, files));
    ASSERT_TRUE(volume.LoadIntoVisualization(""));
    SaveObliquePlanesAlongTheAxes();
    const std::vector<std::string> before = Entries(TarvosHelper::PrivateTempFolder::Path());

    wxString id, message;
    ASSERT_TRUE(volume.Reformat(0.4, "Reformatted", "Reformat 0.4", 1000, 2000, id, message));
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(Entries(TarvosHelper::PrivateTempFolder::Path()), before) << "the written files went";
    double x = 0, y = 0, z = 0;
    volume.GetVoxelSize(x, y, z);
    EXPECT_NEAR(x, 0.4, 1e-6);
    EXPECT_NEAR(z, 0.4, 1e-6);

    const std::vector<std::string> stored = Entries(m_Dir.File("patients/Doe/VOL_Reformatted"));
    ASSERT_FALSE(stored.empty());
    VeloMedicalObject3DInfo read;
    ASSERT_TRUE(VeloCore::DCMReader().LoadDicomInto(&read, {stored.front()}, nullptr));
    read.GetVoxelSize(x, y, z);
    EXPECT_NEAR(x, 0.4, 1e-6);
    EXPECT_NEAR(y, 0.4, 1e-6);

    if (std::system("command -v dciodvfy >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "dciodvfy is not installed";
    }
    const std::string log = m_Dir.File("dciodvfy.log");
    std::system(("dciodvfy '" + stored.front() + "' > '" + log + "' 2>&1").c_str());
    const std::string report = OrvaneTest::ReadFile(log);
    EXPECT_EQ(report.find("Error"), std::string::npos) << report;
}

TEST_F(Volume3D, ARefusedDataSourceStepLeavesNoFiles) {
    const std::vector<std::string> files = WritePhantom();
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(
        IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(files.front()), "Lumetra", "3.5.7.0"));
    VeloMedicalObject3D volume;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&volume, files));
    // A patient's folder that takes no new folder: the data source refuses the volume. (A file of the
    // new folder's name is no refusal: the folder takes the next free name beside it.)
    ASSERT_TRUE(volume.LoadIntoVisualization(""));
    const OrvaneTest::UnwritablePath unwritable(m_Dir.File("patients/Doe"));
    ASSERT_TRUE(unwritable.IsSet()) << unwritable.Failure();
    SaveObliquePlanesAlongTheAxes();
    const std::vector<std::string> before = Entries(TarvosHelper::PrivateTempFolder::Path());
    const std::vector<std::string> patient = Entries(m_Dir.File("patients/Doe"));

    wxString id, message;
    EXPECT_FALSE(volume.Reformat(0.4, "Taken", "Reformat", 1000, 2000, id, message));
    EXPECT_TRUE(id.empty());
    EXPECT_EQ(Entries(TarvosHelper::PrivateTempFolder::Path()), before);
    EXPECT_EQ(Entries(m_Dir.File("patients/Doe")), patient);
}

} // namespace
