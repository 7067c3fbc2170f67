/*
 * Turns the values of a medical object into the display texts of a PatientInfoRecord.
 * MakePatientInfoRecord starts from a new record and fills each field through a small formatter
 * that supplies a translated placeholder for a missing value; volume fields and their warnings are
 * added only for a 3D volume. ResetPatientInfoRecord gives the texts shown without an object.
 */
#include "DataSources/PatientInfoRecord.h"

#include "DataSources/LengthDisplay.h"
#include "DataSources/MedicalObjectInfo.h"

#include <wx/translation.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <string>

namespace VeloCore {

namespace {

// The loader stores date-times in this form.
constexpr const char* kDateTimeForm = "%Y-%m-%d @ %H:%M:%S";

wxString Translated(const char* key) { return wxGetTranslation(wxString::FromUTF8(key)); }

// Narrow texts are in the multibyte code page, which is UTF-8 here.
wxString Wide(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

wxString OrPlaceholder(const std::string& text, const char* placeholder) {
    return text.empty() ? Translated(placeholder) : Wide(text);
}

// The date-time in the locale's own date-and-time form, in local time. A text of another form is
// shown as it is rather than as a date the parse made up.
wxString DateTimeText(const std::string& text) {
    if (text.empty()) {
        return Translated("Not set");
    }
    std::tm time{};
    const char* end = strptime(text.c_str(), kDateTimeForm, &time);
    // strptime stops at the first character it cannot use, so text left over after a full match is
    // refused as well.
    if (end == nullptr || *end != '\0') {
        return Wide(text);
    }
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    time.tm_isdst = -1;
    std::mktime(&time);
    char buffer[128];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%c", &time);
    // strftime gives 0 when the result does not fit the buffer; the stored text is shown then.
    return length > 0 ? Wide(std::string(buffer, length)) : Wide(text);
}

wxString DoseText(double dose) {
    // Written as a negation so that NaN is caught along with zero and negative doses.
    if (!(dose > 0)) {
        return Translated("Not set");
    }
    // The dose is scaled by 100 and rounded to a whole number: 1.234 becomes 123.4, then 123.
    return FormatInfoNumber(std::floor(dose * 100.0 + 0.5)) + wxString::FromUTF8("mGy.cm\xC2\xB2");
}

wxString ExposureText(double voltage, double current, double time) {
    // One missing value is enough to drop the whole text, as a partial exposure is not shown.
    if (voltage == 0 || current == 0 || time == 0) {
        return Translated("Not set");
    }
    // Current and time are divided by 1000: 85, 5000 and 12000 give "85KV 5mA 12s".
    return FormatInfoNumber(voltage) + "KV " + FormatInfoNumber(current / 1000.0) + "mA " +
           FormatInfoNumber(time / 1000.0) + "s";
}

void AddWarning(PatientInfoRecord& record, const wxString& text) { record.warnings += text + "\n"; }

void FillVolumeFields(PatientInfoRecord& record, const MedicalObjectInfo& object) {
    double size[3] = {0, 0, 0};
    object.GetVoxelSize(size);
    // All three sizes must be positive; one zero axis makes the whole voxel size invalid.
    if (size[0] > 0 && size[1] > 0 && size[2] > 0) {
        const LengthDisplay& lengths = GetLengthDisplay();
        const int unit = lengths.GetLengthUnit();
        const double factor = unit == 2 ? lengths.GetInchPerMillimetre() : 1.0;
        wxString text;
        for (int axis = 0; axis < 3; ++axis) {
            text += (axis > 0 ? "x" : "") + lengths.FormatLength(unit, size[axis] * factor);
        }
        // The length texts may contain blanks. With the built-in display, three sizes of 0.2 give
        // "0.2 mmx0.2 mmx0.2 mm", which becomes "0.2mmx0.2mmx0.2mm".
        text.Replace(" ", "");
        record.voxelSize = text;
    } else {
        AddWarning(record, Translated("Invalid voxel size"));
        record.voxelSize = Translated("Not set");
    }
    // The two status texts are written only when their check fails.
    if (!object.IsPatientOrientationValid()) {
        record.orientationStatus = Translated("Invalid patient orientation");
        AddWarning(record, record.orientationStatus);
    }
    if (!object.IsModalityRecognised()) {
        record.modalityStatus = Translated("Not recognized");
        AddWarning(record, Translated("Invalid Modality"));
    }
}

} // namespace

wxString FormatInfoNumber(double number) {
    char buffer[64];
    // to_chars ignores the locale and writes two decimals. A number too long for the buffer gives
    // an error and thus an empty text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, 2);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    std::size_t separator = text.find('.');
    if (separator == std::string::npos) {
        separator = text.find(',');
    }
    if (separator != std::string::npos) {
        // Zeros are cut only when there is a separator, so those of a whole number survive:
        // "100.00" becomes "100." and then "100", and "1.50" becomes "1.5".
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && (text.back() == '.' || text.back() == ',')) {
            text.pop_back();
        }
    }
    return Wide(text);
}

void ResetPatientInfoRecord(PatientInfoRecord& record) {
    // Clears everything first, so warnings from an earlier object do not remain.
    record = PatientInfoRecord();
    record.patientName = Translated("Unknown");
    record.patientId = Translated("No Id");
    record.doctor = Translated("Not set");
    record.acquisitionDate = Translated("Not set");
    record.studyDate = Translated("Not set");
    record.dose = Translated("Not set");
    record.exposure = Translated("Not set");
    record.voxelSize = Translated("Not set");
    record.orientationStatus = Translated("Invalid patient orientation");
    record.modalityStatus = Translated("Not recognized");
}

void MakePatientInfoRecord(PatientInfoRecord& record, const MedicalObjectInfo& object) {
    record = PatientInfoRecord();
    record.patientName = OrPlaceholder(object.GetPatientName(), "Unknown");
    record.patientId = OrPlaceholder(object.GetPatientId(), "No Id");
    record.doctor = OrPlaceholder(object.GetPhysicianName(), "Not set");
    record.acquisitionDate = DateTimeText(object.GetAcquisitionDateTime());
    record.studyDate = DateTimeText(object.GetStudyDateTime());
    record.studyDescription = Wide(object.GetStudyDescription());
    record.dose = DoseText(object.GetDose());
    record.exposure = ExposureText(object.GetTubeVoltage(), object.GetTubeCurrent(), object.GetExposureTime());
    // For other objects the voxel size and both status texts keep the values of a new record, not
    // the placeholders that ResetPatientInfoRecord sets.
    if (object.Is3DVolume()) {
        FillVolumeFields(record, object);
    }
}

} // namespace VeloCore
