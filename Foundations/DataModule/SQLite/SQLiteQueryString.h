#pragma once

#include <string>

namespace Orvane::DataModule::DataAdapterModule {

// The statements of the patient index (Patient, Study, Series, Equipment, Instance, Image and
// PresentationState tables), by query id. Every value is a "?" bound by the caller; the searches
// compare with LIKE, escaped by "\", and take the search text through PrefixPattern.
class SQLiteQueryString {
public:
    enum Id {
        InsertEquipment = 0,
        SelectPatientEquipment = 1,
        InsertImage = 2,
        InsertPresentationState = 3,
        InsertInstance = 4,
        SelectPatientInstances = 5,
        SelectPatientSOPClasses = 6,
        InsertSeries = 7,
        SelectPatientSeries = 8,
        InsertStudy = 9,
        SelectPatientStudies = 10,
        CountByStudyID = 11,
        SelectByStudyID = 12,
        InsertPatient = 13,
        SelectPatient = 14,
        CountPatients = 15,
        CountByLastName = 16,
        SelectByLastName = 17,
        CountByFirstAndLastName = 18,
        SelectByFirstAndLastName = 19,
        CountByPatientID = 20,
        SelectByPatientID = 21,
        CountByBirthDate = 22,
        SelectByBirthDate = 23,
        SelectPatientKeys = 24,
    };

    // The statement of the id; "" for an id outside 0 to 24.
    static std::string GetText(int id);
    // The LIKE pattern that matches the texts starting with the search text, whatever "%", "_"
    // or "\" it holds.
    static std::string PrefixPattern(const std::string& text);
};

} // namespace Orvane::DataModule::DataAdapterModule
