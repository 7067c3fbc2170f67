#pragma once

#include <memory>

#include "DataSet/DataCollection.h"
#include "DataSet/DataRowEventArgs.h"
#include "DataSet/DataSet.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataTypes/SOPClass.h"

namespace Orvane::DataModule {

// Patient data as every store fills it and every consumer reads it, after the DICOM information
// model: patients, their studies, the series of a study, one equipment per series and the
// instances of a series. Five tables ("Patients", "Studies", "Series", "Equipments",
// "Instances") and four relations (patient-study, study-series, series-equipment one to one,
// series-instance), with an event raised after each kind of row is added.
//
// Typical fill of one instance: NewPatientRow, fill it, FindPatient or AddPatient; NewStudyRow,
// AddStudy; NewSeriesRow, AddSeries; NewEquipmentRow, AddEquipment; NewInstanceRow, AddInstance.
// A refused row waits among its table's new rows until the next removal, Clear or destruction:
// callers never delete rows.
//
// Without comparer (none is set by construction) no Find operation finds anything, so duplicate
// checks never refuse a row. Every operation answers false, null or zero while the data set
// could not be initialised.
class CorePatientDataSet : public DataSet {
public:
    using PatientAddedEvent = Orvane::event<DataRowEventArgs<PatientDataRow>>;
    using StudyAddedEvent = Orvane::event<DataRowEventArgs<StudyDataRow>>;
    using SeriesAddedEvent = Orvane::event<DataRowEventArgs<SeriesDataRow>>;
    using EquipmentAddedEvent = Orvane::event<DataRowEventArgs<EquipmentDataRow>>;
    using InstanceAddedEvent = Orvane::event<DataRowEventArgs<InstanceDataRow>>;

    CorePatientDataSet();
    explicit CorePatientDataSet(DataSetType::Enum type);
    ~CorePatientDataSet() override;

    void Dispose(bool disposing) override;

    bool IsInitialized() const;

    // New rows, owned by their table and in no relation. Series, equipment and instance rows are
    // of the class of the SOP class, which they carry.
    PatientDataRow* NewPatientRow();
    StudyDataRow* NewStudyRow();
    SeriesDataRow* NewSeriesRow(SOPClass::Enum sopClass);
    EquipmentDataRow* NewEquipmentRow(SOPClass::Enum sopClass);
    InstanceDataRow* NewInstanceRow(SOPClass::Enum sopClass);
    // New rows holding the values of a row of this or another data set.
    PatientDataRow* ClonePatientRow(const PatientDataRow* source);
    StudyDataRow* CloneStudyRow(const StudyDataRow* source);
    SeriesDataRow* CloneSeriesRow(const SeriesDataRow* source);
    EquipmentDataRow* CloneEquipmentRow(const EquipmentDataRow* source);
    InstanceDataRow* CloneInstanceRow(const InstanceDataRow* source);

    // Adds a new row (Unchanged while filling, Added otherwise) and links it under its parent.
    // With checkDuplicates, a row the comparer finds equal to one already there is refused (the
    // equal row is not handed back: call the Find operation first to merge). A child whose link
    // is refused (its parent is not in its table) is taken out again and left Detached.
    bool AddPatient(PatientDataRow* patient, bool checkDuplicates = false);
    bool AddStudy(PatientDataRow* patient, StudyDataRow* study, bool checkDuplicates = false);
    bool AddSeries(StudyDataRow* study, SeriesDataRow* series, bool checkDuplicates = false);
    // A plain equipment goes with a plain series; otherwise both must carry the same SOP class.
    // A series has one equipment at most. The flag has no effect.
    bool AddEquipment(SeriesDataRow* series, EquipmentDataRow* equipment, bool flag = false);
    // A plain instance or image goes with a plain series; otherwise both must carry the same SOP
    // class.
    bool AddInstance(SeriesDataRow* series, InstanceDataRow* instance, bool checkDuplicates = false);

    // The first row equal to the given one by the comparer, in the order of the rows' addresses;
    // found is null when there is none. FindInstance needs a comparer that does not keep
    // instances distinct; FindEquipment gives the series' equipment, whatever it holds.
    bool FindPatient(const PatientDataRow* patient, PatientDataRow*& found) const;
    bool FindStudy(PatientDataRow* patient, const StudyDataRow* study, StudyDataRow*& found) const;
    bool FindSeries(StudyDataRow* study, const SeriesDataRow* series, SeriesDataRow*& found) const;
    bool FindEquipment(SeriesDataRow* series, const EquipmentDataRow* equipment,
                       EquipmentDataRow*& found) const;
    bool FindInstance(SeriesDataRow* series, const InstanceDataRow* instance, InstanceDataRow*& found) const;

    // The parents of a row through the relations; false (out null) when a row on the way is not
    // in its table or a link is missing.
    bool GetSeries(InstanceDataRow* instance, SeriesDataRow*& series) const;
    bool GetStudy(SeriesDataRow* series, StudyDataRow*& study) const;
    bool GetStudy(InstanceDataRow* instance, StudyDataRow*& study) const;
    bool GetPatient(StudyDataRow* study, PatientDataRow*& patient) const;
    bool GetPatient(SeriesDataRow* series, PatientDataRow*& patient) const;
    bool GetPatient(InstanceDataRow* instance, PatientDataRow*& patient) const;
    bool GetEquipment(SeriesDataRow* series, EquipmentDataRow*& equipment) const;
    bool GetEquipment(InstanceDataRow* instance, EquipmentDataRow*& equipment) const;

    // The children of a row, into a collection emptied first; false when the parent is not in
    // its table.
    bool GetChildStudies(PatientDataRow* patient, DataCollection<StudyDataRow*>& studies) const;
    bool GetChildSeries(StudyDataRow* study, DataCollection<SeriesDataRow*>& series) const;
    bool GetChildInstances(SeriesDataRow* series, DataCollection<InstanceDataRow*>& instances) const;
    // Every instance under the row; on any failure the collection is left empty.
    bool GetAllInstances(StudyDataRow* study, DataCollection<InstanceDataRow*>& instances) const;
    bool GetAllInstances(PatientDataRow* patient, DataCollection<InstanceDataRow*>& instances) const;

    // Every added row of a table, into a collection emptied first.
    bool GetPatientRows(DataCollection<PatientDataRow*>& patients) const;
    bool GetStudyRows(DataCollection<StudyDataRow*>& studies) const;
    bool GetSeriesRows(DataCollection<SeriesDataRow*>& series) const;
    bool GetInstanceRows(DataCollection<InstanceDataRow*>& instances) const;
    std::size_t GetPatientCount() const;
    std::size_t GetStudyCount() const;
    std::size_t GetSeriesCount() const;
    std::size_t GetInstanceCount() const;

    // The handler on each added row of a table, or on each child of a row, until it answers false.
    bool ForEachPatient(DataCollection<PatientDataRow*>::CallbackHandler& handler) const;
    bool ForEachStudy(DataCollection<StudyDataRow*>::CallbackHandler& handler) const;
    bool ForEachSeries(DataCollection<SeriesDataRow*>::CallbackHandler& handler) const;
    bool ForEachEquipment(DataCollection<EquipmentDataRow*>::CallbackHandler& handler) const;
    bool ForEachInstance(DataCollection<InstanceDataRow*>::CallbackHandler& handler) const;
    bool ForEachStudy(PatientDataRow* patient, DataCollection<StudyDataRow*>::CallbackHandler& handler) const;
    bool ForEachSeries(StudyDataRow* study, DataCollection<SeriesDataRow*>::CallbackHandler& handler) const;
    bool ForEachEquipment(SeriesDataRow* series,
                          DataCollection<EquipmentDataRow*>::CallbackHandler& handler) const;
    bool ForEachInstance(SeriesDataRow* series,
                         DataCollection<InstanceDataRow*>::CallbackHandler& handler) const;

    // Removes the row with everything under it (RemoveRowCascade), sets the caller's pointer to
    // null on success, and in every case deletes every row that is not in its table's rows.
    bool RemovePatient(PatientDataRow*& patient);
    bool RemoveStudy(StudyDataRow*& study);
    bool RemoveSeries(SeriesDataRow*& series);
    bool RemoveEquipment(EquipmentDataRow*& equipment);
    bool RemoveInstance(InstanceDataRow*& instance);

    PatientAddedEvent& PatientAdded();
    StudyAddedEvent& StudyAdded();
    SeriesAddedEvent& SeriesAdded();
    EquipmentAddedEvent& EquipmentAdded();
    InstanceAddedEvent& InstanceAdded();

protected:
    // Makes and adds the tables and relations; false leaves the data set uninitialised.
    bool Init();
    // A data set that builds more on the patient part stores the outcome of the whole here, so that
    // a failure of its own part disables the patient operations too.
    void SetInitialized(bool initialized);

private:
    void Initialize();
    template <typename RowT> bool RemoveRow(RowT*& row);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule
