/*
 * Checks how lengths become text in the user's unit, from the plain formatter to the voxel size of
 * a patient record. The first tests call the formatting and key functions directly. The later ones
 * put a unit into the test stores; one of them also installs a UserLengthDisplay as the data
 * side's length service and builds a record, whose text follows the display installed at that
 * moment. The installation lasts as long as its token.
 */
#include "ConfigTestSupport.h"

#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/UserLengthDisplay.h"
#include "DataSources/DataSourcesServices.h"

#include "DataSources/LengthDisplay.h"
#include "DataSources/MedicalObjectInfo.h"
#include "DataSources/PatientInfoRecord.h"

#include <gtest/gtest.h>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

TEST(LengthTexts, ShortLengthsInSmallerUnitsTruncatedOrRounded) {
    // Below 1 mm the text is in whole micrometres, truncated: 0.9999 gives 999. Below 1 in it is
    // in mil, rounded: 0.4996 in is 499.6 mil and gives 500. From 1 in up, the results fit three
    // significant digits, so 123.456 gives 123. Code 1 and the codes without a unit drop the
    // fraction. Zero is a length with a text; a negative length gives an empty one.
    const struct {
        int code;
        double length;
        const char* text;
    } cases[] = {
        {0, -0.5, ""},
        {0, 0.0, "0 \xC2\xB5m"},
        {0, 0.25, "250 \xC2\xB5m"},
        {0, 0.9999, "999 \xC2\xB5m"},
        {0, 1.0, "1.0 mm"},
        {0, 12.34, "12.3 mm"},
        {2, 0.0394, "39 mil"},
        {2, 0.4996, "500 mil"},
        {2, 0.0004, "0 mil"},
        {2, 1.0, "1 in"},
        {2, 1.25, "1.25 in"},
        {2, 123.456, "123 in"},
        {1, 7.9, "7 mil"},
        {7, 5.5, "5 UnDef"},
        {3, 2.0, "2 UnDef"},
        {2, -1.0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLength(c.code, c.length), W(c.text)) << c.code << ' ' << c.length;
    }
}

TEST(LengthTexts, InchesAreTheSameWhateverIsKnownOfTheVolume) {
    EXPECT_EQ(GetInchPerMillimetre(), 0.0394);
    // 25.4 x 0.0394 is 1.00076, just over 1, so the text is in inches rather than mil, and the
    // small excess is not shown.
    EXPECT_EQ(FormatLength(VeloLengthUnit::Inch, 25.4 * GetInchPerMillimetre()), W("1 in"));
}

TEST(LengthUnits, KeysNamesAndBothStoredForms) {
    const struct {
        int code;
        const char* key;
        const char* label;
    } units[] = {{0, "mm", "millimeter"},
                 {1, "mil", "@milliinch"},
                 {2, "in", "inch"},
                 {3, "UnDef", "@UnDef"},
                 {-1, "UnDef", "@UnDef"}};
    for (const auto& u : units) {
        EXPECT_EQ(GetLengthUnitKey(u.code), W(u.key)) << u.code;
        EXPECT_EQ(GetLengthUnitLabel(u.code), W(u.label)) << u.code;
    }
    // The short key and the long name are both read, by exact match: "In" and "mm " give 3, the
    // code for text that is no unit.
    const struct {
        const char* text;
        int code;
    } keys[] = {{"mm", 0}, {"millimeter", 0}, {"mil", 1}, {"milliinch", 1}, {"in", 2},   {"inch", 2},
                {"In", 3}, {"cm", 3},         {"", 3},    {"mm ", 3},       {"UnDef", 3}};
    for (const auto& k : keys) {
        EXPECT_EQ(LengthUnitFromKey(W(k.text)), k.code) << '"' << k.text << '"';
    }
    EXPECT_EQ(GetMicrometreSymbol(), W("\xC2\xB5m"));
    EXPECT_EQ(GetDegreeSymbol(), W("\xC2\xB0"));
}

// A loaded volume of 0.2 mm voxels.
struct Volume : VeloCore::MedicalObjectInfo {
    std::string GetPatientName() const override { return "DOE^JANE"; }
    std::string GetPatientId() const override { return "7"; }
    std::string GetPhysicianName() const override { return ""; }
    std::string GetAcquisitionDateTime() const override { return ""; }
    std::string GetStudyDateTime() const override { return ""; }
    std::string GetStudyDescription() const override { return ""; }
    double GetTubeVoltage() const override { return 0; }
    double GetTubeCurrent() const override { return 0; }
    double GetExposureTime() const override { return 0; }
    double GetDose() const override { return 0; }
    bool Is3DVolume() const override { return true; }
    // Each axis is 200 micrometres, or 0.2 x 0.0394 = 0.00788 in, which is 7.88 mil and rounds to
    // 8. The expected texts below come from these numbers.
    void GetVoxelSize(double size[3]) const override { size[0] = size[1] = size[2] = 0.2; }
    bool IsPatientOrientationValid() const override { return true; }
    bool IsModalityRecognised() const override { return true; }
};

// Builds a new record at each call, so that calls before and after a display is removed can be
// compared.
wxString VoxelSizeText() {
    VeloCore::PatientInfoRecord record;
    VeloCore::MakePatientInfoRecord(record, Volume());
    return record.voxelSize;
}

class InstalledLengthDisplay : public VeloTest::FreshStores {};

TEST_F(InstalledLengthDisplay, ShowsThePatientRecordInTheUsersUnit) {
    const struct {
        bool local;
        const char* path;
        const char* unit;
        const char* voxelSize;
    } cases[] = {
        {true, "Shared/General/Conventions/LengthUnit", "in", "8milx8milx8mil"},
        {true, "Shared/General/Conventions/LengthUnit", "inch", "8milx8milx8mil"},
        {true, "Shared/General/Conventions/LengthUnit", "mm", "200\xC2\xB5mx200\xC2\xB5mx200\xC2\xB5m"},
        // Where older viewers kept the user's unit, and the installation's unit.
        {true, "Tessaly/Units/LengthUnit", "in", "8milx8milx8mil"},
        {false, "Shared/General/Conventions/LengthUnit", "in", "8milx8milx8mil"},
    };
    for (const auto& c : cases) {
        // Without this, the unit of the preceding case could still be found at its own path or in
        // the other store and decide the result.
        ClearStores();
        Put(c.local, c.path, c.unit);
        const VeloCore::UserLengthDisplay display;
        // The display is declared before the token, so the token is destroyed first and the
        // service is not left with a pointer to a dead display.
        const Orvane::ServiceToken installation = DataSources::Services::LengthDisplay().Install(&display);
        EXPECT_EQ(&VeloCore::GetLengthDisplay(), &display);
        EXPECT_EQ(VoxelSizeText(), W(c.voxelSize)) << c.path << ' ' << c.unit;
    }
    // Gone with its token: the data side's own millimetres again.
    EXPECT_EQ(VoxelSizeText(), W("0.2mmx0.2mmx0.2mm"));
}

TEST_F(InstalledLengthDisplay, TheUsersOwnUnitWinsOverTheInstallations) {
    Put(false, "Shared/General/Conventions/LengthUnit", "in");
    // Both stores hold a unit at the same path, so a result in inches would mean that the
    // installation's unit had been preferred.
    Put(true, "Shared/General/Conventions/LengthUnit", "mm");
    const VeloCore::UserLengthDisplay display;
    EXPECT_EQ(display.GetLengthUnit(), VeloLengthUnit::Millimetre);
}

TEST_F(InstalledLengthDisplay, WithoutASettingLengthsAreMillimetres) {
    // Nothing has been put into the fresh stores, so this reads the default.
    const VeloCore::UserLengthDisplay display;
    EXPECT_EQ(display.GetLengthUnit(), VeloLengthUnit::Millimetre);
}

} // namespace
