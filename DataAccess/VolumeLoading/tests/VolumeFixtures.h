#pragma once

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Volume/SimpleVolumeDataSetHelper.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace VolumeLoadingTest {

// The interpreter that has pydicom: Debian's, which a tool chain manager may hide behind its own.
inline std::string PydicomPython() {
    for (const char* python : {"/usr/bin/python3", "python3"})
        if (OrvaneTest::RunTool({python, "-c", "import pydicom"}, OrvaneTest::ToolErrors::Capture).Succeeded())
            return python;
    return std::string();
}

// Why no fixture can be made: the script is not where ORVANE_TESTDATA says the tests' data lie (the
// test command sets it to the source tree's testdata folder; a test program run alone needs it set);
// empty when the script is there.
inline std::string FixtureScriptMissing() {
    const std::string script = OrvaneTest::TestDataDir() + "/volume-loading/make_volume_fixture.py";
    if (OrvaneTest::FileExists(script))
        return std::string();
    const char* set = std::getenv("ORVANE_TESTDATA");
    return "no fixture script " + script + ": ORVANE_TESTDATA names the folder of the tests' data (testdata/ of " +
           "the source tree)" + (set == nullptr ? ", and is not set" : "");
}

// Writes a fixture series (or multi-frame file) with the options of make_volume_fixture.py into the
// folder and answers its files in name order; empty when it could not be made.
inline std::vector<std::string> MakeVolumeFixture(const std::string& folder, const std::vector<std::string>& options) {
    const std::string python = PydicomPython();
    if (python.empty())
        return {};
    std::vector<std::string> command = {python, OrvaneTest::TestDataDir() + "/volume-loading/make_volume_fixture.py",
                                        folder};
    command.insert(command.end(), options.begin(), options.end());
    if (!OrvaneTest::RunTool(command).Succeeded())
        return {};
    std::vector<std::string> files;
    for (const std::string& name : OrvaneTest::FileNames(folder))
        files.push_back(folder + "/" + name);
    return files;
}

// The character set a source series states and its patient's name (UTF-8) in it; an empty set is no
// Specific Character Set at all (the default repertoire).
struct SourceTexts {
    std::string characterSet = "ISO_IR 100";
    std::string patientName = "Doe^Jane";
};

// The first file of a CT series made by the volume helper: a known patient and device, and the scan
// description of a stitched patient scan; the body part examined and the side when given.
inline std::string WriteSourceSeries(const std::string& folder, const std::string& bodyPart = std::string(),
                                     const std::string& side = std::string(),
                                     const SourceTexts& texts = SourceTexts()) {
    using namespace Orvane::DataModule;
    using namespace Orvane::DataModule::DataAdapterModule;
    static std::vector<uint16_t> a(48, 100), b(48, 200);
    SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
    helper.SetVolumeData({a.data(), b.data()}, 6, 8, 12, true);
    VolumeDataSetHelper::SpacingList spacing;
    for (unsigned i = 0; i < 3; ++i)
        spacing[i].SetValue(0.25);
    helper.SetVoxelSpacing(spacing);
    VolumeDataSetHelper::OrientationList orientation;
    orientation.FromString("1\\0\\0\\0\\1\\0", "\\");
    helper.SetImageOrientation(orientation);
    VolumeDataSetHelper::PositionList centre;
    centre.FromString("0\\0\\0", "\\");
    helper.SetImagePosition(centre);
    helper.SetDeviceInfo(WStringDataType(std::string("Unit")), WStringDataType(std::string("42")));
    PatientDataRow* patient = nullptr;
    helper.GetPatientRow(patient);
    MultiCharSetDataType charSets;
    if (!texts.characterSet.empty())
        charSets.FromString(texts.characterSet, "\\");
    helper.SetSpecificCharacterSet(charSets);
    PersonNameDataType name;
    name.FromCharSetString(MultiCharSetDataType(CharSet::ISO_IR_192), texts.patientName);
    patient->m_PatientName.FromCharSetString(charSets, name.ToCharSetString(charSets));
    patient->m_PatientID.SetValue(std::string("P46"));
    ImageDataRow* image = nullptr;
    helper.GetImageRow(image, -1);
    MeshAcquisitionInformation scan;
    scan.SetScanObject(1);
    scan.SetScanMode(2);
    scan.SetOrientation(1);
    scan.SetVolumesToStitch(2);
    scan.Write(*image);
    SeriesDataRow* series = nullptr;
    helper.GetSeriesRow(series);
    if (!bodyPart.empty())
        series->m_BodyPartExamined.FromString(bodyPart);
    if (!side.empty())
        series->m_Laterality.FromString(side);
    const std::string base = folder + "/src";
    return helper.Save(base, ".dcm", nullptr, nullptr) ? base + "1.dcm" : std::string();
}

// The value the fixture stores at voxel (x, y) of slice z.
inline int FixtureVoxel(int x, int y, int z, bool isSigned) {
    return 1000 + 100 * z + 10 * y + x - (isSigned ? 1024 : 0);
}

// The value of a word of `bits` bits stored: its low bits, as two's complement when signed.
inline int ValueOf(std::uint16_t word, unsigned bits, bool isSigned) {
    const int low = word & ((1 << bits) - 1);
    return isSigned && low >= (1 << (bits - 1)) ? low - (1 << bits) : low;
}

// The little-endian words of the bytes.
inline std::vector<int> Words(const std::string& bytes) {
    std::vector<int> words(bytes.size() / 2);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::uint8_t(bytes[2 * i]) | std::uint8_t(bytes[2 * i + 1]) << 8;
    return words;
}

// The native pixel data of a file as dcmdump writes it out into the folder (little endian).
inline std::string DumpedPixels(const std::string& file, const std::string& folder) {
    if (!OrvaneTest::RunTool({"dcmdump", "-q", "+W", folder, file}, OrvaneTest::ToolErrors::Capture)
             .Succeeded())
        return std::string();
    for (const std::string& name : OrvaneTest::FileNames(folder))
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".0.raw") == 0)
            return OrvaneTest::ReadFile(folder + "/" + name);
    return std::string();
}

// Runs a tool with the paths appended; its messages on failure, empty on success.
inline std::string RunWithPaths(std::vector<std::string> command, const std::vector<std::string>& paths) {
    command.insert(command.end(), paths.begin(), paths.end());
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture);
    return result.Succeeded() ? std::string() : command.front() + ": " + result.output;
}

} // namespace VolumeLoadingTest
