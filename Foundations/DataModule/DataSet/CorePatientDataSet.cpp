/*
 * Builds the patient, study, series, equipment and instance tables with the four relations that
 * join them into a tree, and adds, finds, walks and removes rows over them. The constructor runs
 * Init, which hands tables and relations to the base DataSet and keeps plain pointers to them in
 * Impl. Adding a row means an optional duplicate search, then the table, then the link to the
 * parent, then the event. Lookups follow the relations, upwards through ParentOf and downwards
 * through Children or ChildOf. Until Init has succeeded, rows can be neither created, added nor
 * removed.
 */
#include "DataSet/CorePatientDataSet.h"

#include <new>

#include "DataSet/DataRelationInterface.h"
#include "DataSet/DataSetComparer.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/EquipmentDataTable.h"
#include "DataSet/InstanceDataRowCollectionMerger.h"
#include "DataSet/InstanceDataTable.h"
#include "DataSet/SeriesDataTable.h"

namespace Orvane::DataModule {

// The table and relation pointers do not own anything: the base data set does, once it has
// accepted the object, so nothing here may delete them. Each stays null until then. The flag
// stands for all of them, and much of the code below follows a table pointer after testing only
// the flag.
struct CorePatientDataSet::Impl {
    bool initialized = false;
    DataTableInterface<PatientDataRow>* patients = nullptr;
    DataTableInterface<StudyDataRow>* studies = nullptr;
    SeriesDataTable* series = nullptr;
    EquipmentDataTable* equipments = nullptr;
    InstanceDataTable* instances = nullptr;
    DataRelation* patientStudy = nullptr;
    DataRelation* studySeries = nullptr;
    DataRelation* seriesEquipment = nullptr;
    DataRelation* seriesInstance = nullptr;
    PatientAddedEvent patientAdded;
    StudyAddedEvent studyAdded;
    SeriesAddedEvent seriesAdded;
    EquipmentAddedEvent equipmentAdded;
    InstanceAddedEvent instanceAdded;
};

namespace {

template <typename RowT> void Raise(Orvane::event<DataRowEventArgs<RowT>>& event, RowT* row) {
    // Without handlers no argument object is built. The arguments live on this stack frame, so a
    // handler must not keep their address after it returns.
    if (event.HasHandlers()) {
        DataRowEventArgs<RowT> args(row, 0);
        event.Raise(&args);
    }
}

// The one parent of a row in a relation, or null.
DataRow* ParentOf(const DataRelation* relation, DataRow* child) {
    DataCollection<DataRow*> parents;
    // The relation is null when Init did not get that far, which lets the getters answer false
    // without testing the initialized flag. Several parents count as a failure just like none.
    if (relation == nullptr || !relation->GetParents(child, parents) || parents.GetCount() != 1) {
        return nullptr;
    }
    return parents.GetFirst();
}

// The one child of a row in a relation, or null.
DataRow* ChildOf(const DataRelation* relation, DataRow* parent) {
    DataCollection<DataRow*> children;
    // Only meant for the one-to-one relation: a parent with two children would give null here.
    if (relation == nullptr || !relation->GetChildren(parent, children) || children.GetCount() != 1) {
        return nullptr;
    }
    return children.GetFirst();
}

// The parent found, through the table's own row class.
template <typename RowT> bool Found(DataRow* row, RowT*& out) {
    // The cast is unchecked and relies on each table holding rows of its own class. The output is
    // written in either case, so a failed lookup leaves null in it.
    out = static_cast<RowT*>(row);
    return out != nullptr;
}

// Whether the two rows may go together: both of their plain class, or made for one SOP class.
bool SameKind(bool plainPair, const CodedStringDataType<SOPClass::Enum>& a,
              const CodedStringDataType<SOPClass::Enum>& b) {
    // A plain pair passes without a look at the SOP classes. Any other pair needs both values set
    // and equal, so two rows that both lack a SOP class are refused.
    return plainPair || (!a.IsNull() && !b.IsNull() && a.GetValue() == b.GetValue());
}

template <typename RowT>
bool Children(const DataRelation* relation, DataRow* parent, DataCollection<RowT*>& rows) {
    // Emptied before the relation is tested, so that no rows of an earlier call remain when this
    // returns false.
    rows.Clear();
    return relation != nullptr && relation->GetChildren(parent, rows);
}

// Callers fill rows in the very argument that yields listed. This works because rows is a
// reference: by the time the body runs, the filling call has finished.
template <typename RowT>
bool ForEachIn(const DataCollection<RowT*>& rows, bool listed,
               typename DataCollection<RowT*>::CallbackHandler& handler) {
    return listed && rows.ForEach(handler);
}

} // namespace

CorePatientDataSet::CorePatientDataSet() : CorePatientDataSet(DataSetType::Patient) {}

CorePatientDataSet::CorePatientDataSet(DataSetType::Enum type)
    : DataSet(type), m_Impl(std::make_unique<Impl>()) {
    // Initialize writes through m_Impl, which the initializer list has already created.
    Initialize();
}

CorePatientDataSet::~CorePatientDataSet() {
    CorePatientDataSet::Dispose(false);
}

void CorePatientDataSet::Dispose(bool disposing) {
    // The destructor passes false, and then there is nothing to do here: the base part is torn
    // down by its own destructor.
    if (disposing) {
        DataSet::Dispose(true);
    }
}

void CorePatientDataSet::Initialize() {
    Impl& impl = *m_Impl;
    impl.patients = nullptr;
    impl.studies = nullptr;
    impl.series = nullptr;
    impl.equipments = nullptr;
    impl.instances = nullptr;
    impl.patientStudy = impl.studySeries = impl.seriesEquipment = impl.seriesInstance = nullptr;
    // Running out of memory in Init gives an object that exists but is not initialized, so callers
    // should ask IsInitialized after construction. Other exceptions pass through.
    try {
        impl.initialized = Init();
    } catch (const std::bad_alloc&) {
        impl.initialized = false;
    }
}

bool CorePatientDataSet::Init() {
    Impl& impl = *m_Impl;
    // All five tables exist before the first is handed over, so an allocation that fails here
    // leaves the base data set unchanged.
    auto patients = std::make_unique<DataTableInterface<PatientDataRow>>("Patients");
    auto studies = std::make_unique<DataTableInterface<StudyDataRow>>("Studies");
    auto series = std::make_unique<SeriesDataTable>("Series");
    auto equipments = std::make_unique<EquipmentDataTable>("Equipments");
    auto instances = std::make_unique<InstanceDataTable>("Instances");
    // A table the data set took is owned by it; one it refused goes with its pointer here.
    const auto take = [this](auto& table, auto*& field) {
        if (!AddTable(table.get())) {
            return false;
        }
        // Ownership has passed to the data set at this point; without the release the table would
        // be deleted a second time when the local pointer goes.
        field = table.release();
        return true;
    };
    bool added = take(patients, impl.patients);
    // The call stands left of && on purpose: each table is offered even after an earlier refusal.
    // With the operands swapped, the first refusal would skip the rest.
    added = take(studies, impl.studies) && added;
    added = take(series, impl.series) && added;
    added = take(equipments, impl.equipments) && added;
    added = take(instances, impl.instances) && added;
    // The relations below are built from all five table pointers, and a refused table has left its
    // pointer null.
    if (!added) {
        return false;
    }
    // Spelled out as a pointer to DataRelation instead of auto, because link takes exactly that
    // type by reference.
    std::unique_ptr<DataRelation> patientStudy =
        std::make_unique<OneToManyDataRelation>(impl.patients, impl.studies);
    std::unique_ptr<DataRelation> studySeries =
        std::make_unique<OneToManyDataRelation>(impl.studies, impl.series);
    // One-to-one, unlike the others: this is what limits a series to a single equipment row.
    std::unique_ptr<DataRelation> seriesEquipment =
        std::make_unique<OneToOneDataRelation>(impl.series, impl.equipments);
    std::unique_ptr<DataRelation> seriesInstance =
        std::make_unique<OneToManyDataRelation>(impl.series, impl.instances);
    const auto link = [this](std::unique_ptr<DataRelation>& relation, DataRelation*& field) {
        if (!AddRelation(relation.get())) {
            return false;
        }
        field = relation.release();
        return true;
    };
    added = link(patientStudy, impl.patientStudy);
    added = link(studySeries, impl.studySeries) && added;
    added = link(seriesEquipment, impl.seriesEquipment) && added;
    added = link(seriesInstance, impl.seriesInstance) && added;
    return added;
}

bool CorePatientDataSet::IsInitialized() const {
    return m_Impl->initialized;
}

void CorePatientDataSet::SetInitialized(bool initialized) {
    // Setting this to true is right only when the tables exist, since NewPatientRow and its
    // siblings then use their pointers without another test.
    m_Impl->initialized = initialized;
}

PatientDataRow* CorePatientDataSet::NewPatientRow() {
    // The row is neither linked nor announced yet; that is the work of the matching Add function.
    return IsInitialized() ? m_Impl->patients->NewRow() : nullptr;
}

StudyDataRow* CorePatientDataSet::NewStudyRow() {
    return IsInitialized() ? m_Impl->studies->NewRow() : nullptr;
}

SeriesDataRow* CorePatientDataSet::NewSeriesRow(SOPClass::Enum sopClass) {
    return IsInitialized() ? m_Impl->series->NewRow(sopClass) : nullptr;
}

EquipmentDataRow* CorePatientDataSet::NewEquipmentRow(SOPClass::Enum sopClass) {
    return IsInitialized() ? m_Impl->equipments->NewRow(sopClass) : nullptr;
}

InstanceDataRow* CorePatientDataSet::NewInstanceRow(SOPClass::Enum sopClass) {
    return IsInitialized() ? m_Impl->instances->NewRow(sopClass) : nullptr;
}

PatientDataRow* CorePatientDataSet::ClonePatientRow(const PatientDataRow* source) {
    // The null test has to come before the source is dereferenced for the copy.
    return IsInitialized() && source != nullptr ? m_Impl->patients->NewRow(*source) : nullptr;
}

StudyDataRow* CorePatientDataSet::CloneStudyRow(const StudyDataRow* source) {
    return IsInitialized() && source != nullptr ? m_Impl->studies->NewRow(*source) : nullptr;
}

SeriesDataRow* CorePatientDataSet::CloneSeriesRow(const SeriesDataRow* source) {
    return IsInitialized() && source != nullptr ? m_Impl->series->NewRow(*source) : nullptr;
}

EquipmentDataRow* CorePatientDataSet::CloneEquipmentRow(const EquipmentDataRow* source) {
    return IsInitialized() && source != nullptr ? m_Impl->equipments->NewRow(*source) : nullptr;
}

InstanceDataRow* CorePatientDataSet::CloneInstanceRow(const InstanceDataRow* source) {
    return IsInitialized() && source != nullptr ? m_Impl->instances->NewRow(*source) : nullptr;
}

bool CorePatientDataSet::AddPatient(PatientDataRow* patient, bool checkDuplicates) {
    if (!IsInitialized()) {
        return false;
    }
    // Needed only as an output for the search; which row matched is not reported to the caller.
    PatientDataRow* equal = nullptr;
    // The search comes first, so a duplicate never reaches the table. Without a comparer
    // FindPatient finds nothing and the row is added even though checking was asked for.
    if ((checkDuplicates && FindPatient(patient, equal)) || !m_Impl->patients->AddRow(patient, IsFilling())) {
        return false;
    }
    // Raised after the row is in its table, so a handler that looks at the data set already finds
    // it there.
    Raise(m_Impl->patientAdded, patient);
    return true;
}

namespace {
// Adds the child to its table and links it; a refused link takes it out again.
bool AddLinked(DataTable* table, DataRelation* relation, DataRow* parent, DataRow* child, bool filling) {
    if (!table->AddRow(child, filling)) {
        return false;
    }
    // If the relation refuses the link, for example because of an unsuitable parent, the row
    // leaves the table again; otherwise it would be counted and listed without belonging to
    // anyone.
    if (!relation->Add(parent, child)) {
        table->RemoveRow(child);
        return false;
    }
    return true;
}
} // namespace

bool CorePatientDataSet::AddStudy(PatientDataRow* patient, StudyDataRow* study, bool checkDuplicates) {
    if (!IsInitialized()) {
        return false;
    }
    StudyDataRow* equal = nullptr;
    // The operands run from left to right: AddLinked changes the data set, so it must stay behind
    // the duplicate search.
    if ((checkDuplicates && FindStudy(patient, study, equal)) ||
        !AddLinked(m_Impl->studies, m_Impl->patientStudy, patient, study, IsFilling())) {
        return false;
    }
    Raise(m_Impl->studyAdded, study);
    return true;
}

bool CorePatientDataSet::AddSeries(StudyDataRow* study, SeriesDataRow* series, bool checkDuplicates) {
    if (!IsInitialized()) {
        return false;
    }
    SeriesDataRow* equal = nullptr;
    if ((checkDuplicates && FindSeries(study, series, equal)) ||
        !AddLinked(m_Impl->series, m_Impl->studySeries, study, series, IsFilling())) {
        return false;
    }
    Raise(m_Impl->seriesAdded, series);
    return true;
}

bool CorePatientDataSet::AddEquipment(SeriesDataRow* series, EquipmentDataRow* equipment, bool) {
    // Both rows are dereferenced below for their type and SOP class, so null has to be turned away
    // here.
    if (!IsInitialized() || series == nullptr || equipment == nullptr) {
        return false;
    }
    const bool plainPair =
        series->GetRowType() == DataRowType::Series && equipment->GetRowType() == DataRowType::Equipment;
    EquipmentDataRow* present = nullptr;
    // The duplicate flag is ignored because a second equipment is refused in any case:
    // GetEquipment finds the present one before the table is touched.
    if (!SameKind(plainPair, series->m_SOPClassUID, equipment->m_SOPClassUID) ||
        GetEquipment(series, present) ||
        !AddLinked(m_Impl->equipments, m_Impl->seriesEquipment, series, equipment, IsFilling())) {
        return false;
    }
    Raise(m_Impl->equipmentAdded, equipment);
    return true;
}

bool CorePatientDataSet::AddInstance(SeriesDataRow* series, InstanceDataRow* instance, bool checkDuplicates) {
    if (!IsInitialized() || series == nullptr || instance == nullptr) {
        return false;
    }
    const int32_t type = instance->GetRowType();
    // A plain series takes general instances and general images as they are. A CT series takes a
    // CT image when both carry the same SOP class, and refuses a general instance that has none.
    const bool plainPair = series->GetRowType() == DataRowType::Series &&
                           (type == DataRowType::GeneralInstance || type == DataRowType::GeneralImage);
    InstanceDataRow* equal = nullptr;
    // The checks that change nothing come first; only when all of them pass does AddLinked store
    // the row.
    if (!SameKind(plainPair, series->m_SOPClassUID, instance->m_SOPClassUID) ||
        (checkDuplicates && FindInstance(series, instance, equal)) ||
        !AddLinked(m_Impl->instances, m_Impl->seriesInstance, series, instance, IsFilling())) {
        return false;
    }
    Raise(m_Impl->instanceAdded, instance);
    return true;
}

bool CorePatientDataSet::FindPatient(const PatientDataRow* patient, PatientDataRow*& found) const {
    found = nullptr;
    const DataSetComparer* comparer = GetComparer();
    if (!IsInitialized() || comparer == nullptr || patient == nullptr) {
        return false;
    }
    // Walks the table from the start and stops at the first match, so the cost grows with the
    // number of patients.
    for (DataRow* row : m_Impl->patients->Rows()) {
        if (comparer->Equals(patient, row)) {
            return Found(row, found);
        }
    }
    return false;
}

namespace {
template <typename RowT>
bool FindAmong(const DataCollection<RowT*>& rows, const DataSetComparer* comparer, const RowT* row,
               RowT*& found) {
    // Leaves found untouched when nothing matches, which is why the callers set it to null
    // beforehand.
    for (RowT* candidate : rows) {
        if (comparer->Equals(row, candidate)) {
            found = candidate;
            return true;
        }
    }
    return false;
}
} // namespace

bool CorePatientDataSet::FindStudy(PatientDataRow* patient, const StudyDataRow* study,
                                   StudyDataRow*& found) const {
    found = nullptr;
    DataCollection<StudyDataRow*> studies;
    const DataSetComparer* comparer = GetComparer();
    // Only the studies of the given patient are searched; the same study under another patient
    // goes unnoticed. No test of the initialized flag is needed, as GetChildStudies fails on a
    // missing relation.
    return comparer != nullptr && study != nullptr && GetChildStudies(patient, studies) &&
           FindAmong(studies, comparer, study, found);
}

bool CorePatientDataSet::FindSeries(StudyDataRow* study, const SeriesDataRow* series,
                                    SeriesDataRow*& found) const {
    found = nullptr;
    DataCollection<SeriesDataRow*> children;
    const DataSetComparer* comparer = GetComparer();
    return comparer != nullptr && series != nullptr && GetChildSeries(study, children) &&
           FindAmong(children, comparer, series, found);
}

bool CorePatientDataSet::FindEquipment(SeriesDataRow* series, const EquipmentDataRow*,
                                       EquipmentDataRow*& found) const {
    found = nullptr;
    // The equipment passed in plays no part: a series has at most one, and that one is the answer.
    // A comparer must still be set, as for the other searches, although it is not asked.
    return GetComparer() != nullptr && GetEquipment(series, found);
}

bool CorePatientDataSet::FindInstance(SeriesDataRow* series, const InstanceDataRow* instance,
                                      InstanceDataRow*& found) const {
    found = nullptr;
    DataCollection<InstanceDataRow*> instances;
    const DataSetComparer* comparer = GetComparer();
    // With distinct instances the search ends before it starts, so AddInstance accepts equal
    // instances even when told to check for duplicates.
    return comparer != nullptr && !comparer->HasDistinctInstances() && instance != nullptr &&
           GetChildInstances(series, instances) && FindAmong(instances, comparer, instance, found);
}

bool CorePatientDataSet::GetSeries(InstanceDataRow* instance, SeriesDataRow*& series) const {
    return Found(ParentOf(m_Impl->seriesInstance, instance), series);
}

bool CorePatientDataSet::GetStudy(SeriesDataRow* series, StudyDataRow*& study) const {
    return Found(ParentOf(m_Impl->studySeries, series), study);
}

bool CorePatientDataSet::GetStudy(InstanceDataRow* instance, StudyDataRow*& study) const {
    SeriesDataRow* series = nullptr;
    // Set to null first, because the second call, which would write it, is skipped when the
    // instance has no series.
    study = nullptr;
    // The inner GetStudy takes a series and is therefore the other overload, not a recursion.
    return GetSeries(instance, series) && GetStudy(series, study);
}

bool CorePatientDataSet::GetPatient(StudyDataRow* study, PatientDataRow*& patient) const {
    return Found(ParentOf(m_Impl->patientStudy, study), patient);
}

bool CorePatientDataSet::GetPatient(SeriesDataRow* series, PatientDataRow*& patient) const {
    StudyDataRow* study = nullptr;
    patient = nullptr;
    // Climbs one relation at a time, and a missing link at any level ends the climb with a null
    // patient.
    return GetStudy(series, study) && GetPatient(study, patient);
}

bool CorePatientDataSet::GetPatient(InstanceDataRow* instance, PatientDataRow*& patient) const {
    StudyDataRow* study = nullptr;
    patient = nullptr;
    return GetStudy(instance, study) && GetPatient(study, patient);
}

bool CorePatientDataSet::GetEquipment(SeriesDataRow* series, EquipmentDataRow*& equipment) const {
    // Equipment hangs below its series, so this looks for a child where the other getters look for
    // a parent.
    return Found(ChildOf(m_Impl->seriesEquipment, series), equipment);
}

bool CorePatientDataSet::GetEquipment(InstanceDataRow* instance, EquipmentDataRow*& equipment) const {
    SeriesDataRow* series = nullptr;
    equipment = nullptr;
    // There is no direct link between instance and equipment: the way leads up to the series and
    // down again.
    return GetSeries(instance, series) && GetEquipment(series, equipment);
}

bool CorePatientDataSet::GetChildStudies(PatientDataRow* patient,
                                         DataCollection<StudyDataRow*>& studies) const {
    return Children(m_Impl->patientStudy, patient, studies);
}

bool CorePatientDataSet::GetChildSeries(StudyDataRow* study, DataCollection<SeriesDataRow*>& series) const {
    return Children(m_Impl->studySeries, study, series);
}

bool CorePatientDataSet::GetChildInstances(SeriesDataRow* series,
                                           DataCollection<InstanceDataRow*>& instances) const {
    return Children(m_Impl->seriesInstance, series, instances);
}

bool CorePatientDataSet::GetAllInstances(StudyDataRow* study,
                                         DataCollection<InstanceDataRow*>& instances) const {
    // The merger gets the address of this collection and fills it directly, so old rows must be
    // gone before the walk starts.
    instances.Clear();
    InstanceDataRowCollectionMerger merger(&instances);
    DataCollection<SeriesDataRow*> series;
    bool merged = IsInitialized() && GetChildSeries(study, series);
    for (auto walk = series.begin(); merged && walk != series.end(); ++walk) {
        DataCollection<InstanceDataRow*> children;
        // A series whose instances cannot be listed is passed over.
        if (GetChildInstances(*walk, children)) {
            // A false result from the merger ends the walk through the loop condition.
            merged = children.ForEach(merger);
        }
    }
    // Rows gathered before a failure are thrown away, so a caller never takes part of a study for
    // the whole.
    if (!merged) {
        instances.Clear();
    }
    return merged;
}

bool CorePatientDataSet::GetAllInstances(PatientDataRow* patient,
                                         DataCollection<InstanceDataRow*>& instances) const {
    instances.Clear();
    InstanceDataRowCollectionMerger merger(&instances);
    DataCollection<StudyDataRow*> studies;
    bool merged = IsInitialized() && GetChildStudies(patient, studies);
    for (auto walk = studies.begin(); merged && walk != studies.end(); ++walk) {
        DataCollection<InstanceDataRow*> children;
        // The study's rows go into a collection of their own, because GetAllInstances empties its
        // output and would wipe the rows of earlier studies. Unlike an unlisted series above, a
        // failing study fails everything: three instances from the first study and a failure in
        // the second give false and an empty result.
        merged = GetAllInstances(*walk, children) && children.ForEach(merger);
    }
    if (!merged) {
        instances.Clear();
    }
    return merged;
}

namespace {
template <typename RowT>
bool RowsOf(bool initialized, const DataTableInterface<RowT>* table, DataCollection<RowT*>& rows) {
    rows.Clear();
    // Tested before the table pointer is used, which may be null without initialization. On an
    // initialized data set the result is true even when the table has no rows.
    if (!initialized) {
        return false;
    }
    table->GetRows(rows);
    return true;
}
} // namespace

bool CorePatientDataSet::GetPatientRows(DataCollection<PatientDataRow*>& patients) const {
    return RowsOf(IsInitialized(), m_Impl->patients, patients);
}

bool CorePatientDataSet::GetStudyRows(DataCollection<StudyDataRow*>& studies) const {
    return RowsOf(IsInitialized(), m_Impl->studies, studies);
}

bool CorePatientDataSet::GetSeriesRows(DataCollection<SeriesDataRow*>& series) const {
    // The row class is named explicitly, and the pointer to SeriesDataTable converts to its
    // DataTableInterface base.
    return RowsOf<SeriesDataRow>(IsInitialized(), m_Impl->series, series);
}

bool CorePatientDataSet::GetInstanceRows(DataCollection<InstanceDataRow*>& instances) const {
    return RowsOf<InstanceDataRow>(IsInitialized(), m_Impl->instances, instances);
}

std::size_t CorePatientDataSet::GetPatientCount() const {
    // Zero stands for an empty table and for an uninitialized data set alike; IsInitialized tells
    // them apart.
    return IsInitialized() ? m_Impl->patients->GetRowCount() : 0;
}

std::size_t CorePatientDataSet::GetStudyCount() const {
    return IsInitialized() ? m_Impl->studies->GetRowCount() : 0;
}

std::size_t CorePatientDataSet::GetSeriesCount() const {
    return IsInitialized() ? m_Impl->series->GetRowCount() : 0;
}

std::size_t CorePatientDataSet::GetInstanceCount() const {
    return IsInitialized() ? m_Impl->instances->GetRowCount() : 0;
}

bool CorePatientDataSet::ForEachPatient(DataCollection<PatientDataRow*>::CallbackHandler& handler) const {
    // False covers both an uninitialized data set, where the handler is not called, and a false
    // from ForEachRow.
    return IsInitialized() && m_Impl->patients->ForEachRow(handler);
}

bool CorePatientDataSet::ForEachStudy(DataCollection<StudyDataRow*>::CallbackHandler& handler) const {
    return IsInitialized() && m_Impl->studies->ForEachRow(handler);
}

bool CorePatientDataSet::ForEachSeries(DataCollection<SeriesDataRow*>::CallbackHandler& handler) const {
    return IsInitialized() && m_Impl->series->ForEachRow(handler);
}

bool CorePatientDataSet::ForEachEquipment(DataCollection<EquipmentDataRow*>::CallbackHandler& handler) const {
    return IsInitialized() && m_Impl->equipments->ForEachRow(handler);
}

bool CorePatientDataSet::ForEachInstance(DataCollection<InstanceDataRow*>::CallbackHandler& handler) const {
    return IsInitialized() && m_Impl->instances->ForEachRow(handler);
}

bool CorePatientDataSet::ForEachStudy(PatientDataRow* patient,
                                      DataCollection<StudyDataRow*>::CallbackHandler& handler) const {
    DataCollection<StudyDataRow*> studies;
    // The handler runs over a local list of pointers made beforehand: studies it adds are not
    // visited, and studies it removes would still be in the list.
    return ForEachIn(studies, GetChildStudies(patient, studies), handler);
}

bool CorePatientDataSet::ForEachSeries(StudyDataRow* study,
                                       DataCollection<SeriesDataRow*>::CallbackHandler& handler) const {
    DataCollection<SeriesDataRow*> series;
    return ForEachIn(series, GetChildSeries(study, series), handler);
}

bool CorePatientDataSet::ForEachEquipment(SeriesDataRow* series,
                                          DataCollection<EquipmentDataRow*>::CallbackHandler& handler) const {
    DataCollection<EquipmentDataRow*> equipments;
    // Goes to the relation through Children directly, and the list holds one row at most.
    return ForEachIn(equipments, Children(m_Impl->seriesEquipment, series, equipments), handler);
}

bool CorePatientDataSet::ForEachInstance(SeriesDataRow* series,
                                         DataCollection<InstanceDataRow*>::CallbackHandler& handler) const {
    DataCollection<InstanceDataRow*> instances;
    return ForEachIn(instances, GetChildInstances(series, instances), handler);
}

template <typename RowT> bool CorePatientDataSet::RemoveRow(RowT*& row) {
    const bool removed = IsInitialized() && RemoveRowCascade(row);
    // On success the caller's own pointer is set to null; other copies of it are not, and must not
    // be used any more. After a failure the pointer keeps its value.
    if (removed) {
        row = nullptr;
    }
    // Runs whether or not the removal succeeded.
    DeleteNewRows();
    return removed;
}

bool CorePatientDataSet::RemovePatient(PatientDataRow*& patient) {
    // The template is defined in this file, so this function and the four after it are the way in
    // from outside, one for each row class.
    return RemoveRow(patient);
}

bool CorePatientDataSet::RemoveStudy(StudyDataRow*& study) {
    return RemoveRow(study);
}

bool CorePatientDataSet::RemoveSeries(SeriesDataRow*& series) {
    return RemoveRow(series);
}

bool CorePatientDataSet::RemoveEquipment(EquipmentDataRow*& equipment) {
    return RemoveRow(equipment);
}

bool CorePatientDataSet::RemoveInstance(InstanceDataRow*& instance) {
    return RemoveRow(instance);
}

CorePatientDataSet::PatientAddedEvent& CorePatientDataSet::PatientAdded() {
    // The reference leads into Impl and is valid as long as the data set lives. Rows added before
    // a handler is attached are not announced later, and the Add functions raise their events
    // while the data set is being filled too.
    return m_Impl->patientAdded;
}

CorePatientDataSet::StudyAddedEvent& CorePatientDataSet::StudyAdded() {
    return m_Impl->studyAdded;
}

CorePatientDataSet::SeriesAddedEvent& CorePatientDataSet::SeriesAdded() {
    return m_Impl->seriesAdded;
}

CorePatientDataSet::EquipmentAddedEvent& CorePatientDataSet::EquipmentAdded() {
    return m_Impl->equipmentAdded;
}

CorePatientDataSet::InstanceAddedEvent& CorePatientDataSet::InstanceAdded() {
    return m_Impl->instanceAdded;
}

} // namespace Orvane::DataModule
