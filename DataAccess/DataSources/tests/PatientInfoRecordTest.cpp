/*
 * Checks the texts a PatientInfoRecord shows for a medical object: number formats, dates,
 * placeholders, volume fields and warnings. Most tests set up a FakeObject, pass it through Make
 * and compare the record's fields with the expected words. Voxel sizes also depend on the length
 * display service, which one test installs and releases again; with none installed the sizes are
 * expected in mm.
 */
#include "CommaLocale.h"
#include "DataSources/DataSourcesServices.h"
#include "DataSources/LengthDisplay.h"
#include "DataSources/MedicalObjectInfo.h"
#include "DataSources/PatientInfoRecord.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VeloCore;

namespace {

// A medical object with every value at hand.
struct FakeObject : MedicalObjectInfo {
    // The defaults leave dose, exposure and dates without a value, so a test sets just the values
    // it is about.
    std::string name = "DOE^JOHN", id = "P-17", physician = "SMITH", acquisition, study, description;
    double voltage = 0, current = 0, time = 0, dose = 0;
    bool volume = false;
    // The voxel size and both flags start out valid, so turning on volume alone brings no warning.
    double voxel[3] = {0.3, 0.3, 0.3};
    bool orientationValid = true, modalityRecognised = true;

    std::string GetPatientName() const override { return name; }
    std::string GetPatientId() const override { return id; }
    std::string GetPhysicianName() const override { return physician; }
    std::string GetAcquisitionDateTime() const override { return acquisition; }
    std::string GetStudyDateTime() const override { return study; }
    std::string GetStudyDescription() const override { return description; }
    double GetTubeVoltage() const override { return voltage; }
    double GetTubeCurrent() const override { return current; }
    double GetExposureTime() const override { return time; }
    double GetDose() const override { return dose; }
    bool Is3DVolume() const override { return volume; }
    // The parameter is a plain pointer despite its [3]; the caller must bring room for three
    // doubles.
    void GetVoxelSize(double size[3]) const override {
        for (int i = 0; i < 3; ++i)
            size[i] = voxel[i];
    }
    bool IsPatientOrientationValid() const override { return orientationValid; }
    bool IsModalityRecognised() const override { return modalityRecognised; }
};

// Shows the length it is given with the unit code and blanks, so that a test sees the conversion,
// the unit and the removal of blanks.
struct TaggingDisplay : LengthDisplay {
    int unit = 0;
    // With this factor 0.25 mm becomes 0.01 and 0.5 mm becomes 0.02, both whole at two decimals.
    double inchPerMillimetre = 0.04;
    int GetLengthUnit() const override { return unit; }
    double GetInchPerMillimetre() const override { return inchPerMillimetre; }
    wxString FormatLength(int code, double length) const override {
        // For 0.25 and code 0 this gives "0.25 u 0"; the record is expected to show "0.25u0", so
        // both blanks must go.
        return FormatInfoNumber(length) + " u " + wxString::Format("%d", code);
    }
};

// wxString reads a plain char* by the current locale; naming UTF-8 keeps characters such as the
// superscript two right in any locale.
wxString U(const char* text) { return wxString::FromUTF8(text); }

PatientInfoRecord Make(const FakeObject& object) {
    PatientInfoRecord record;
    // A stale name shows whether the record is really refilled: an object with an empty name must
    // give "Unknown", not this text.
    record.patientName = "left over";
    MakePatientInfoRecord(record, object);
    return record;
}

TEST(PatientInfoRecord, InfoNumbersLoseTrailingZerosAndPointInEveryLocale) {
    // Numbers are rounded to two decimals before the zeros go: 0.999 becomes 1.00 and then "1".
    // Zeros before the point stay, as in "100", and so does the inner zero of "10.05".
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.5, "12.5"}, {3, "3"}, {100, "100"}, {1.0 / 3.0, "0.33"}, {0, "0"},
                 {0.999, "1"},   {-2.5, "-2.5"}, {10.05, "10.05"}, {1e6, "1000000"}};
    // Stays in scope for the whole loop, so that each case is formatted under it; a point taken
    // from the locale would make 12.5 read "12,5".
    const OrvaneTest::GlobalLocale comma(OrvaneTest::CommaLocale(true));
    for (const auto& c : cases)
        EXPECT_EQ(FormatInfoNumber(c.value), U(c.text)) << c.value;
}

TEST(PatientInfoRecord, DoseAndExposureTexts) {
    // The dose is multiplied by 100 and rounded to a whole number, halves upwards: 0.125 gives
    // 12.5 and then 13, where printf's rounding to even would give 12. NAN needs its own case
    // because it compares false with everything, so a plain "dose <= 0" check would let it
    // through.
    const struct {
        double dose;
        const char* text;
    } doses[] = {{0.25, "25mGy.cm\xC2\xB2"}, {0.123, "12mGy.cm\xC2\xB2"}, {0.125, "13mGy.cm\xC2\xB2"},
                 {0, "Not set"},           {-1, "Not set"},               {NAN, "Not set"}};
    for (const auto& c : doses) {
        FakeObject object;
        object.dose = c.dose;
        EXPECT_EQ(Make(object).dose, U(c.text)) << c.dose;
    }
    // Current and time are divided by 1000, the voltage is not: 6400 shows as 6.4mA and 12500 as
    // 12.5s. A zero in one of the three makes the whole text "Not set", with no partial text.
    const struct {
        double voltage, current, time;
        const char* text;
    } exposures[] = {{90, 6400, 12500, "90KV 6.4mA 12.5s"},
                     {85.5, 10000, 3000, "85.5KV 10mA 3s"},
                     {90, 0, 12500, "Not set"},
                     {0, 6400, 12500, "Not set"},
                     {90, 6400, 0, "Not set"}};
    for (const auto& c : exposures) {
        FakeObject object;
        object.voltage = c.voltage;
        object.current = c.current;
        object.time = c.time;
        EXPECT_EQ(Make(object).exposure, U(c.text)) << c.voltage << " " << c.current << " " << c.time;
    }
}

TEST(PatientInfoRecord, EmptyTextsShowTheirPlaceholdersAndDatesTheLocaleForm) {
    FakeObject object;
    object.name.clear();
    object.id.clear();
    object.physician.clear();
    object.acquisition = "2024-01-10 @ 08:30:05";
    // The escape \xA9 ends at the v, which is no hex digit; a letter from a to f there would be
    // read as part of it.
    object.description = "Implant \xC3\xA9valuation";
    PatientInfoRecord record = Make(object);
    EXPECT_EQ(record.patientName, "Unknown");
    EXPECT_EQ(record.patientId, "No Id");
    EXPECT_EQ(record.doctor, "Not set");
    // The program runs in the C locale here, whose "%c" is the classic form.
    EXPECT_EQ(record.acquisitionDate, "Wed Jan 10 08:30:05 2024");
    // The study date was left empty above, so it takes the placeholder although the acquisition
    // date is set.
    EXPECT_EQ(record.studyDate, "Not set");
    EXPECT_EQ(record.studyDescription, U("Implant \xC3\xA9valuation"));

    // A text of another form is shown as it is, not as a date made up by a failed parse.
    object.study = "10/01/2024";
    EXPECT_EQ(Make(object).studyDate, "10/01/2024");
    // The beginning parses as a date, but the text after it must not be dropped silently.
    object.study = "2024-01-10 @ 08:30:05 and more";
    EXPECT_EQ(Make(object).studyDate, "2024-01-10 @ 08:30:05 and more");
}

TEST(PatientInfoRecord, VolumeFieldsAndTheirWarningsInOrder) {
    // One zero or negative edge makes the whole size "Not set". Warnings come in the order voxel
    // size, orientation, modality, each ended by a line break. The last case has the same bad
    // values as "everything wrong" but is no volume, so its fields and warnings stay empty.
    const struct {
        const char* name;
        bool volume;
        double voxel[3];
        bool orientation, modality;
        const char* voxelSize;
        const char* orientationStatus;
        const char* modalityStatus;
        const char* warnings;
    } cases[] = {
        {"a sound volume", true, {0.3, 0.3, 0.5}, true, true, "0.3mmx0.3mmx0.5mm", "", "", ""},
        {"a flat voxel", true, {0.3, 0.3, 0}, true, true, "Not set", "", "", "Invalid voxel size\n"},
        {"a negative voxel", true, {-0.3, 0.3, 0.3}, true, true, "Not set", "", "", "Invalid voxel size\n"},
        {"everything wrong", true, {0, 0, 0}, false, false, "Not set", "Invalid patient orientation", "Not recognized",
         "Invalid voxel size\nInvalid patient orientation\nInvalid Modality\n"},
        {"orientation and modality", true, {0.2, 0.2, 0.2}, false, false, "0.2mmx0.2mmx0.2mm",
         "Invalid patient orientation", "Not recognized", "Invalid patient orientation\nInvalid Modality\n"},
        {"not a volume", false, {0, 0, 0}, false, false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeObject object;
        object.volume = c.volume;
        std::copy(c.voxel, c.voxel + 3, object.voxel);
        object.orientationValid = c.orientation;
        object.modalityRecognised = c.modality;
        const PatientInfoRecord record = Make(object);
        EXPECT_EQ(record.voxelSize, c.voxelSize);
        EXPECT_EQ(record.orientationStatus, c.orientationStatus);
        EXPECT_EQ(record.modalityStatus, c.modalityStatus);
        EXPECT_EQ(record.warnings, c.warnings);
    }
}

TEST(PatientInfoRecord, VoxelSizesTakeTheUsersUnitAndLoseTheirBlanks) {
    TaggingDisplay display;
    // The service is given the address of display, so display is declared first: locals are
    // destroyed in reverse order, and the token goes before it.
    Orvane::ServiceToken installation = DataSources::Services::LengthDisplay().Install(&display);
    FakeObject object;
    object.volume = true;
    object.voxel[0] = 0.25;
    object.voxel[1] = 0.25;
    object.voxel[2] = 0.5;
    // Codes 0 and 1 pass the millimetres on unchanged; code 2 multiplies them by
    // inchPerMillimetre, so 0.25 * 0.04 gives 0.01.
    const struct {
        int unit;
        const char* text;
    } cases[] = {{0, "0.25u0x0.25u0x0.5u0"}, {1, "0.25u1x0.25u1x0.5u1"}, {2, "0.01u2x0.01u2x0.02u2"}};
    for (const auto& c : cases) {
        // The installed display is this same object, so a new unit shows at the next Make without
        // another Install.
        display.unit = c.unit;
        EXPECT_EQ(Make(object).voxelSize, c.text) << c.unit;
    }
    // The object is unchanged from here on, so the different text comes from the missing display
    // alone.
    installation.Release();
    EXPECT_EQ(Make(object).voxelSize, "0.25mmx0.25mmx0.5mm");
}

TEST(PatientInfoRecord, ResetShowsEveryPlaceholder) {
    PatientInfoRecord record;
    record.studyDescription = "old";
    record.warnings = "old\n";
    ResetPatientInfoRecord(record);
    EXPECT_EQ(record.patientName, "Unknown");
    EXPECT_EQ(record.patientId, "No Id");
    for (const wxString* field : {&record.doctor, &record.acquisitionDate, &record.studyDate, &record.dose,
                                  &record.exposure, &record.voxelSize})
        EXPECT_EQ(*field, "Not set");
    EXPECT_EQ(record.studyDescription, "");
    // A reset record differs from that of an object that is no volume, whose statuses are empty:
    // here both statuses tell a fault while the warnings stay empty.
    EXPECT_EQ(record.orientationStatus, "Invalid patient orientation");
    EXPECT_EQ(record.warnings, "");
    EXPECT_EQ(record.modalityStatus, "Not recognized");
}

} // namespace
