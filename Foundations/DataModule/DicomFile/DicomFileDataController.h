#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "DataSet/DataErrorKind.h"
#include "DataTypes/UIDDataType.h"
#include "DicomFile/DicomDataController.h"
#include "DicomFile/DicomDataControllerErrors.h"

namespace Orvane {
namespace DataModule {
class EquipmentDataRow;
class InstanceDataRow;
class PatientDataRow;
class SeriesDataRow;
class StudyDataRow;
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller a DICOM file adapter selects for the instance it is about to write, by the
// instance's SOP class; the adapter owns it until it selects the next one or goes.
//
// A controller looks at the copies of the rows about to be written and completes what the SOP class
// requires: a missing value takes its default, a required value that is missing is written empty, a
// wrong value is replaced by the expected one. Each repair is recorded as a DicomDataControllerError
// and never stops the write; only a row of the wrong class makes a check answer false. This class
// holds what every SOP class is checked for; the SOP-class controllers add their modules' rules.
class DicomFileDataController : public DicomDataController {
public:
    DicomFileDataController();
    ~DicomFileDataController() override;

    // SOP class and instance UIDs and the file meta information that must match them.
    virtual bool CheckInstance(InstanceDataRow& row);
    virtual bool CheckEquipment(EquipmentDataRow& row);
    // Modality, series UID and number, and the references of related series.
    virtual bool CheckSeries(SeriesDataRow& row);
    virtual bool CheckStudy(StudyDataRow& row);
    // Name, ID and birth date written even empty; sex "O" when unknown.
    virtual bool CheckPatient(PatientDataRow& row);
    // Appends one error to the list; false, and nothing recorded, without a list.
    virtual bool AddError(const std::int32_t& severity, const std::int32_t& kind, const std::int32_t& attribute,
                          const std::string& text);

    // The list the controller installed (null only when a subclass took it away).
    DicomDataControllerErrors* GetControllerErrors() const;

protected:
    // ---- Shared checks; each answers true ----

    // A missing value is written empty, with an error.
    template <typename T> bool CheckPresent(T& value, std::int32_t attribute);
    // A missing value takes the default (with useDefault) or is written empty.
    template <typename T, typename D>
    bool CheckPresentOrDefault(T& value, std::int32_t attribute, const D& defaultValue, bool useDefault);
    // A present value must equal the reference, which replaces it otherwise; a missing one is
    // CheckPresentOrDefault with the reference as default.
    template <typename T> bool CheckEquals(T& value, std::int32_t attribute, const T& reference, bool useDefault);
    // A value inside an item of the sequence: missing, it is written empty and the error tells the
    // sequence it was met in.
    template <typename T> bool CheckPresentInItem(T& value, std::int32_t attribute, std::int32_t sequence);
    // A type 2 value that was never set is written empty, without an error.
    template <typename T> static void FillEmpty(T& value) {
        if (value.IsNull() && !IsMarked(value)) {
            MarkPresent(value);
        }
    }
    // The modified flag of a value, or the present flag of the values that have that instead (person
    // names, byte buffers): set, the value is written even without one.
    template <typename T> static bool IsMarked(const T& value) { return IsMarkedValue(value, 0); }
    template <typename T> static void MarkPresent(T& value) { MarkPresentValue(value, 0); }

    // The text a value shows in an error: its code, number, UID or date-time text; the components of
    // a multi-valued value joined with "\".
    template <typename T> static std::string TextOf(const T& value) { return TextOfValue(value, 0); }
    // The indices a multi-valued value holds, for changing its entries one by one.
    template <typename M> static std::vector<typename M::Values::key_type> KeysOf(const M& multi) {
        std::vector<typename M::Values::key_type> keys;
        for (const auto& entry : multi.GetValues()) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    // A UID made now by the generator, held as the value (not as a default still to come).
    static UIDDataType NewUID(std::int32_t type);
    // "(within (gggg,eeee) Keyword)" of a sequence attribute.
    static std::string WithinSequenceText(std::int32_t sequence);

    bool AddError(std::int32_t kind, std::int32_t attribute, const std::string& text);

private:
    template <typename T> static auto IsMarkedValue(const T& value, int) -> decltype(value.IsModified()) {
        return value.IsModified();
    }
    template <typename T> static auto IsMarkedValue(const T& value, long) -> decltype(value.IsPresent()) {
        return value.IsPresent();
    }
    template <typename T>
    static auto MarkPresentValue(T& value, int) -> decltype(value.SetModified(true), void()) {
        value.SetModified(true);
    }
    template <typename T> static auto MarkPresentValue(T& value, long) -> decltype(value.SetPresent(true), void()) {
        value.SetPresent(true);
    }
    template <typename T>
    static auto TextOfValue(const T& value, int) -> decltype(value.ToString(std::string()), std::string()) {
        return value.ToString(std::string("\\"));
    }
    template <typename T> static auto TextOfValue(const T& value, long) -> decltype(value.ToString(), std::string()) {
        return value.ToString();
    }
};

template <typename T> bool DicomFileDataController::CheckPresent(T& value, std::int32_t attribute) {
    if (value.IsNull()) {
        AddError(DataErrorKind::AttributeMissingEmptyUsed, attribute, std::string());
        MarkPresent(value);
    }
    return true;
}

template <typename T, typename D>
bool DicomFileDataController::CheckPresentOrDefault(T& value, std::int32_t attribute, const D& defaultValue,
                                                    bool useDefault) {
    if (!value.IsNull()) {
        return true;
    }
    if (!useDefault) {
        return CheckPresent(value, attribute);
    }
    value = defaultValue;
    AddError(DataErrorKind::AttributeMissingDefaultUsed, attribute, TextOf(value));
    return true;
}

template <typename T>
bool DicomFileDataController::CheckEquals(T& value, std::int32_t attribute, const T& reference, bool useDefault) {
    if (value.IsNull()) {
        return CheckPresentOrDefault(value, attribute, reference, useDefault);
    }
    if (!reference.IsNull() && value == reference) {
        return true;
    }
    AddError(DataErrorKind::WrongValue, attribute, TextOf(value));
    value = reference;
    return true;
}

template <typename T>
bool DicomFileDataController::CheckPresentInItem(T& value, std::int32_t attribute, std::int32_t sequence) {
    if (value.IsNull()) {
        AddError(DataErrorKind::AttributeMissingEmptyUsed, attribute, WithinSequenceText(sequence));
        MarkPresent(value);
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
