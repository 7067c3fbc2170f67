/*
 * Extends the patient data set with sending jobs and their destinations. Jobs are children in
 * three one-to-many relations, under instances, series and destinations, so a job is what joins an
 * item to the place it goes to. AddTransfer finds or adds the parents first and then adds the job
 * with its two links. Questions that lead from items to destinations, or back, walk through the
 * jobs. The table and relation pointers can be used only once Build has succeeded, which is why
 * the methods test IsInitialized before they follow them.
 */
#include "DataSet/TransferDataSet.h"

#include <new>

#include "DataSet/DataRelationInterface.h"
#include "DataSet/DataSetComparer.h"
#include "DataSet/DataSetParts.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/DestinationDataTable.h"
#include "DataSet/LoosyTransferDataSetComparer.h"
#include "DataSet/OwningDataSet.h"
#include "DataSet/RowEvent.h"

namespace Orvane::DataModule {

// The table and relation pointers are plain ones that Build fills in, and Impl deletes none of
// them. The two events exist as soon as Impl does, so they can be subscribed to even when Build
// fails.
struct TransferDataSet::Impl {
    DestinationDataTable* destinations = nullptr;
    DataTableInterface<TransferDataRow>* transfers = nullptr;
    DataRelation* instanceTransfer = nullptr;
    DataRelation* seriesTransfer = nullptr;
    DataRelation* destinationTransfer = nullptr;
    DestinationAddedEvent destinationAdded;
    TransferAddedEvent transferAdded;
};

namespace {

// What the jobs of a row lead to through the other relation, each row once: two jobs of one
// instance to one destination are a valid state (a pending job and a finished one read back).
template <typename RowT>
bool AcrossJobs(const DataRelation* jobsOf, DataRow* row, const DataRelation* parentsIn,
                DataCollection<RowT*>& out) {
    out.Clear();
    DataCollection<DataRow*> jobs;
    // A row whose children cannot be fetched counts as a row without jobs: the answer is true with
    // an empty collection.
    if (!jobsOf->GetChildren(row, jobs)) {
        return true;
    }
    for (DataRow* job : jobs) {
        DataCollection<DataRow*> parents;
        if (!parentsIn->GetParents(job, parents)) {
            return false;
        }
        // A job without a parent in the second relation is passed over. That is normal for a
        // series job when instances are asked for.
        if (!parents.IsEmpty()) {
            // The result of Add is not looked at, so a parent met again through a second job does
            // not make the call fail.
            out.Add(static_cast<RowT*>(*parents.begin()));
        }
    }
    return true;
}

// Unknown works as "any status". A null Status reads as New but is not counted under New: of three
// jobs with New, null and New, asking for New gives 2 and asking for Unknown gives 3.
bool CountsUnder(const TransferDataRow& transfer, TransferStatus::Enum status) {
    return status == TransferStatus::Unknown ||
           (!transfer.Status.IsNull() && transfer.Status.GetValue() == status);
}

// Unlike CountsUnder, this does not test for a null Status, so such a job is judged by the phase
// of the value it reads as. A null pointer is not pending, which makes the add methods skip their
// search for an existing job.
bool IsPending(const TransferDataRow* transfer) {
    return transfer != nullptr &&
           TransferStatus::GetPhase(transfer->Status.GetValue()) == TransferStatus::Pending;
}

} // namespace

TransferDataSet::TransferDataSet()
    : PresentationStatePatientDataSet(DataSetType::Transfer), m_Impl(std::make_unique<Impl>()) {
    // Build needs the Instances and Series tables of the base class, so it is tried only when the
    // base has come up.
    if (IsInitialized()) {
        bool built = false;
        try {
            built = Build();
        } catch (const std::bad_alloc&) {
            built = false;
        }
        // Running out of memory ends as a data set that is not initialized instead of an
        // exception. Pointers that Build had already set are then out of reach behind the
        // IsInitialized tests.
        SetInitialized(built);
    }
}

TransferDataSet::~TransferDataSet() {
    TransferDataSet::Dispose(false);
}

void TransferDataSet::Dispose(bool disposing) {
    if (disposing) {
        PresentationStatePatientDataSet::Dispose(true);
    }
}

bool TransferDataSet::Build() {
    Impl& impl = *m_Impl;
    auto destinations = std::make_unique<DestinationDataTable>("Destinations");
    auto transfers = std::make_unique<DataTableInterface<TransferDataRow>>("Transfers");
    bool added = AdoptTable(*this, destinations, impl.destinations);
    // AdoptTable stands left of && so that it runs even when the first table was refused; the same
    // order is used for the relations below.
    added = AdoptTable(*this, transfers, impl.transfers) && added;
    // These two tables are looked up by name and not created here, so the names have to match the
    // ones the base class gave them.
    DataTable* instances = FindTable(*this, "Instances");
    DataTable* series = FindTable(*this, "Series");
    // Leaves before any relation is made, since the relations need all four tables.
    if (!added || instances == nullptr || series == nullptr) {
        return false;
    }
    std::unique_ptr<DataRelation> instanceTransfer =
        std::make_unique<OneToManyDataRelation>(instances, impl.transfers);
    std::unique_ptr<DataRelation> seriesTransfer =
        std::make_unique<OneToManyDataRelation>(series, impl.transfers);
    std::unique_ptr<DataRelation> destinationTransfer =
        std::make_unique<OneToManyDataRelation>(impl.destinations, impl.transfers);
    added = AdoptRelation(*this, instanceTransfer, impl.instanceTransfer);
    added = AdoptRelation(*this, seriesTransfer, impl.seriesTransfer) && added;
    added = AdoptRelation(*this, destinationTransfer, impl.destinationTransfer) && added;
    // FindDestination compares rows with the data set's comparer and finds nothing without one, so
    // a failure to set it counts as a failed Build.
    return added && SetComparer(std::make_unique<LoosyTransferDataSetComparer>(true));
}

// Making a row does not add it: it shows up in counts and searches only after AddDestination, and
// a job row only after one of the add methods for transfers.
DestinationDataRow* TransferDataSet::NewDestinationRow(DestinationType::Enum type) {
    return IsInitialized() ? m_Impl->destinations->NewRow(type) : nullptr;
}

DestinationDataRow* TransferDataSet::NewDestinationRow(const DestinationDataRow& source) {
    return IsInitialized() ? m_Impl->destinations->NewRow(source) : nullptr;
}

TransferDataRow* TransferDataSet::NewTransferRow() {
    return IsInitialized() ? m_Impl->transfers->NewRow() : nullptr;
}

TransferDataRow* TransferDataSet::NewTransferRow(const TransferDataRow& source) {
    return IsInitialized() ? m_Impl->transfers->NewRow(source) : nullptr;
}

bool TransferDataSet::AddDestination(DestinationDataRow* destination, bool refuseEqual) {
    DestinationDataRow* equal = nullptr;
    // The search comes before AddRow, as afterwards the new row would be found equal to itself.
    // AddTransfer passes false for refuseEqual because it has just searched.
    if (!IsInitialized() || (refuseEqual && FindDestination(destination, equal)) ||
        !m_Impl->destinations->AddRow(destination, IsFilling())) {
        return false;
    }
    RaiseRowEvent(m_Impl->destinationAdded, destination);
    return true;
}

// Puts the job into its table, then under its item, then under its destination, and undoes these
// steps in reverse when one fails. It follows the Impl pointers untested, so the caller must have
// checked IsInitialized.
bool TransferDataSet::AddLinkedTransfer(DataRelation* parentRelation, DataRow* parent,
                                        DestinationDataRow* destination, TransferDataRow* transfer) {
    Impl& impl = *m_Impl;
    if (!impl.transfers->AddRow(transfer, IsFilling())) {
        return false;
    }
    // The destination link is tried only once the parent link holds, so that a refused job keeps
    // no link at all.
    const bool underParent = parentRelation->Add(parent, transfer);
    if (!underParent || !impl.destinationTransfer->Add(destination, transfer)) {
        if (underParent) {
            parentRelation->Remove(parent, transfer);
        }
        impl.transfers->RemoveRow(transfer);
        return false;
    }
    // Raised after both links are made, so a handler can already ask for the job's item and
    // destination.
    RaiseRowEvent(impl.transferAdded, transfer);
    return true;
}

// A pending job is refused when the instance already has a job to the same destination, whatever
// the status of that job. A job that is not pending is added without a search, so finished jobs
// can stand beside others for the same pair.
bool TransferDataSet::AddInstanceTransfer(InstanceDataRow* instance, DestinationDataRow* destination,
                                          TransferDataRow* transfer) {
    TransferDataRow* existing = nullptr;
    return IsInitialized() &&
           !(IsPending(transfer) && FindInstanceTransfer(instance, destination, existing)) &&
           AddLinkedTransfer(m_Impl->instanceTransfer, instance, destination, transfer);
}

// Follows the same rule as AddInstanceTransfer, but looks only at jobs of the series itself. A job
// of one of its instances to the same destination does not stand in the way.
bool TransferDataSet::AddSeriesTransfer(SeriesDataRow* series, DestinationDataRow* destination,
                                        TransferDataRow* transfer) {
    TransferDataRow* existing = nullptr;
    return IsInitialized() && !(IsPending(transfer) && FindSeriesTransfer(series, destination, existing)) &&
           AddLinkedTransfer(m_Impl->seriesTransfer, series, destination, transfer);
}

// Gives the row that a job should be linked to: the matching instance already in the series, or
// else the given one after adding it. When a match is used, the given row is not added.
bool TransferDataSet::TakeInstance(SeriesDataRow* series, InstanceDataRow* given, InstanceDataRow*& used) {
    used = nullptr;
    if (given == nullptr) {
        return false;
    }
    DataCollection<InstanceDataRow*> present;
    if (GetChildInstances(series, present)) {
        for (InstanceDataRow* instance : present) {
            // The same pointer matches at once; otherwise both the row type and the SOP instance
            // UID have to agree.
            if (instance == given || (instance->GetRowType() == given->GetRowType() &&
                                      instance->m_SOPInstanceUID == given->m_SOPInstanceUID)) {
                used = instance;
                return true;
            }
        }
    }
    if (!AddInstance(series, given, false)) {
        return false;
    }
    used = given;
    return true;
}

// Walks down from patient to study to series and reuses a row that is already present at each
// level. The next level is always attached to the row in use, not to the one passed in, which may
// have been left out as a duplicate. When a later step fails, rows added by earlier steps stay in
// the data set.
bool TransferDataSet::AddTransfer(PatientDataRow* patient, StudyDataRow* study, SeriesDataRow* series,
                                  EquipmentDataRow* equipment,
                                  const DataCollection<InstanceDataRow*>& instances,
                                  TransferDataRow* transfer, DestinationDataRow* destination) {
    if (!IsInitialized()) {
        return false;
    }
    PatientDataRow* usedPatient = nullptr;
    if (!FindPatient(patient, usedPatient)) {
        if (!AddPatient(patient, false)) {
            return false;
        }
        usedPatient = patient;
    }
    StudyDataRow* usedStudy = nullptr;
    if (!FindStudy(usedPatient, study, usedStudy)) {
        if (!AddStudy(usedPatient, study, false)) {
            return false;
        }
        usedStudy = study;
    }
    SeriesDataRow* usedSeries = nullptr;
    if (!FindSeries(usedStudy, series, usedSeries)) {
        if (!AddSeries(usedStudy, series, false)) {
            return false;
        }
        usedSeries = series;
    }
    EquipmentDataRow* present = nullptr;
    // A series that already has equipment keeps it, and the equipment passed in is then not added.
    if (!GetEquipment(usedSeries, present) && !AddEquipment(usedSeries, equipment)) {
        return false;
    }
    DestinationDataRow* usedDestination = nullptr;
    if (!FindDestination(destination, usedDestination)) {
        if (!AddDestination(destination, false)) {
            return false;
        }
        usedDestination = destination;
    }
    // The number of instances decides the kind of job. One instance gives a job under that
    // instance; three are all placed in the series and covered by a single job under it. An empty
    // collection also ends in a series job.
    if (instances.GetCount() == 1) {
        InstanceDataRow* instance = nullptr;
        return TakeInstance(usedSeries, *instances.begin(), instance) &&
               AddInstanceTransfer(instance, usedDestination, transfer);
    }
    for (InstanceDataRow* given : instances) {
        InstanceDataRow* instance = nullptr;
        if (!TakeInstance(usedSeries, given, instance)) {
            return false;
        }
    }
    return AddSeriesTransfer(usedSeries, usedDestination, transfer);
}

// Returns the first destination the comparer holds equal. False can mean no match, a null
// argument, no comparer or a data set that is not initialized.
bool TransferDataSet::FindDestination(const DestinationDataRow* destination,
                                      DestinationDataRow*& found) const {
    found = nullptr;
    const DataSetComparer* comparer = GetComparer();
    if (!IsInitialized() || comparer == nullptr || destination == nullptr) {
        return false;
    }
    for (DataRow* row : m_Impl->destinations->Rows()) {
        if (comparer->Equals(destination, row)) {
            found = static_cast<DestinationDataRow*>(row);
            return true;
        }
    }
    return false;
}

namespace {
// A job under both rows.
bool CommonJob(const DataCollection<TransferDataRow*>& first, const DataCollection<TransferDataRow*>& second,
               TransferDataRow*& found) {
    // With several common jobs the first in the order of the first collection wins. On false,
    // found is left alone, so the callers set it to null beforehand.
    for (TransferDataRow* transfer : first) {
        if (second.Contains(transfer)) {
            found = transfer;
            return true;
        }
    }
    return false;
}
} // namespace

// Intersects the jobs of the instance with those of the destination, without regard to status. A
// failure to read either list gives the same false as finding no common job.
bool TransferDataSet::FindInstanceTransfer(InstanceDataRow* instance, DestinationDataRow* destination,
                                           TransferDataRow*& found) const {
    found = nullptr;
    DataCollection<TransferDataRow*> ofInstance;
    DataCollection<TransferDataRow*> ofDestination;
    return IsInitialized() && GetInstanceTransfers(instance, ofInstance) &&
           GetDestinationTransfers(destination, ofDestination) && CommonJob(ofInstance, ofDestination, found);
}

bool TransferDataSet::FindSeriesTransfer(SeriesDataRow* series, DestinationDataRow* destination,
                                         TransferDataRow*& found) const {
    found = nullptr;
    DataCollection<TransferDataRow*> ofSeries;
    DataCollection<TransferDataRow*> ofDestination;
    return IsInitialized() && GetSeriesTransfers(series, ofSeries) &&
           GetDestinationTransfers(destination, ofDestination) && CommonJob(ofSeries, ofDestination, found);
}

// False with a null instance is the usual answer for a series job, because AddLinkedTransfer links
// a job under one kind of item only.
bool TransferDataSet::GetTransferInstance(TransferDataRow* transfer, InstanceDataRow*& instance) const {
    instance = nullptr;
    return IsInitialized() && SingleParentAs(m_Impl->instanceTransfer, transfer, instance);
}

bool TransferDataSet::GetTransferSeries(TransferDataRow* transfer, SeriesDataRow*& series) const {
    series = nullptr;
    return IsInitialized() && SingleParentAs(m_Impl->seriesTransfer, transfer, series);
}

bool TransferDataSet::GetTransferDestination(TransferDataRow* transfer,
                                             DestinationDataRow*& destination) const {
    destination = nullptr;
    return IsInitialized() && SingleParentAs(m_Impl->destinationTransfer, transfer, destination);
}

bool TransferDataSet::HasTransferInstance(TransferDataRow* transfer) const {
    InstanceDataRow* instance = nullptr;
    return GetTransferInstance(transfer, instance);
}

bool TransferDataSet::HasTransferSeries(TransferDataRow* transfer) const {
    SeriesDataRow* series = nullptr;
    return GetTransferSeries(transfer, series);
}

bool TransferDataSet::GetInstanceTransfers(InstanceDataRow* instance,
                                           DataCollection<TransferDataRow*>& transfers) const {
    return ChildRows(IsInitialized() ? m_Impl->instanceTransfer : nullptr, instance, transfers);
}

bool TransferDataSet::GetSeriesTransfers(SeriesDataRow* series,
                                         DataCollection<TransferDataRow*>& transfers) const {
    return ChildRows(IsInitialized() ? m_Impl->seriesTransfer : nullptr, series, transfers);
}

bool TransferDataSet::GetDestinationTransfers(DestinationDataRow* destination,
                                              DataCollection<TransferDataRow*>& transfers) const {
    return ChildRows(IsInitialized() ? m_Impl->destinationTransfer : nullptr, destination, transfers);
}

// Covers only jobs linked to the instance itself. If the instance has a job to A and its series
// has one to B, the answer holds A alone.
bool TransferDataSet::GetInstanceDestinations(InstanceDataRow* instance,
                                              DataCollection<DestinationDataRow*>& destinations) const {
    destinations.Clear();
    return IsInitialized() &&
           AcrossJobs(m_Impl->instanceTransfer, instance, m_Impl->destinationTransfer, destinations);
}

bool TransferDataSet::GetSeriesDestinations(SeriesDataRow* series,
                                            DataCollection<DestinationDataRow*>& destinations) const {
    destinations.Clear();
    return IsInitialized() &&
           AcrossJobs(m_Impl->seriesTransfer, series, m_Impl->destinationTransfer, destinations);
}

// Instances that go out as part of a series job are not listed, since such a job has no instance
// parent; GetDestinationSeries gives their series.
bool TransferDataSet::GetDestinationInstances(DestinationDataRow* destination,
                                              DataCollection<InstanceDataRow*>& instances) const {
    instances.Clear();
    return IsInitialized() &&
           AcrossJobs(m_Impl->destinationTransfer, destination, m_Impl->instanceTransfer, instances);
}

bool TransferDataSet::GetDestinationSeries(DestinationDataRow* destination,
                                           DataCollection<SeriesDataRow*>& series) const {
    series.Clear();
    return IsInitialized() &&
           AcrossJobs(m_Impl->destinationTransfer, destination, m_Impl->seriesTransfer, series);
}

bool TransferDataSet::ForEachInstanceTransfer(
    InstanceDataRow* instance, DataCollection<TransferDataRow*>::CallbackHandler& handler) const {
    DataCollection<TransferDataRow*> transfers;
    // The handler runs over a list collected beforehand, so links it adds or removes do not change
    // which jobs it is shown.
    return GetInstanceTransfers(instance, transfers) && transfers.ForEach(handler);
}

bool TransferDataSet::ForEachSeriesTransfer(
    SeriesDataRow* series, DataCollection<TransferDataRow*>::CallbackHandler& handler) const {
    DataCollection<TransferDataRow*> transfers;
    return GetSeriesTransfers(series, transfers) && transfers.ForEach(handler);
}

bool TransferDataSet::ForEachDestinationTransfer(
    DestinationDataRow* destination, DataCollection<TransferDataRow*>::CallbackHandler& handler) const {
    DataCollection<TransferDataRow*> transfers;
    return GetDestinationTransfers(destination, transfers) && transfers.ForEach(handler);
}

std::size_t TransferDataSet::GetDestinationCount() const {
    return IsInitialized() ? m_Impl->destinations->GetRowCount() : 0;
}

std::size_t TransferDataSet::CountTransfers(TransferStatus::Enum status) const {
    std::size_t count = 0;
    if (IsInitialized()) {
        for (DataRow* row : m_Impl->transfers->Rows()) {
            count += CountsUnder(*static_cast<TransferDataRow*>(row), status) ? 1 : 0;
        }
    }
    return count;
}

bool TransferDataSet::GetDestinations(DataCollection<DestinationDataRow*>& destinations) const {
    return TableRows<DestinationDataRow>(IsInitialized() ? m_Impl->destinations : nullptr, destinations);
}

bool TransferDataSet::GetTransfers(DataCollection<TransferDataRow*>& transfers,
                                   TransferStatus::Enum status) const {
    transfers.Clear();
    if (!IsInitialized()) {
        return false;
    }
    for (DataRow* row : m_Impl->transfers->Rows()) {
        auto* transfer = static_cast<TransferDataRow*>(row);
        // A failed Add ends the call with false and leaves the jobs gathered so far in the
        // collection.
        if (CountsUnder(*transfer, status) && !transfers.Add(transfer)) {
            return false;
        }
    }
    return true;
}

bool TransferDataSet::ForEachDestination(
    DataCollection<DestinationDataRow*>::CallbackHandler& handler) const {
    return IsInitialized() && m_Impl->destinations->ForEachRow(handler);
}

bool TransferDataSet::ForEachTransfer(DataCollection<TransferDataRow*>::CallbackHandler& handler) const {
    return IsInitialized() && m_Impl->transfers->ForEachRow(handler);
}

bool TransferDataSet::RemoveDestination(DestinationDataRow*& destination) {
    return RemoveWithCascade(*this, IsInitialized(), destination);
}

bool TransferDataSet::RemoveTransfer(TransferDataRow*& transfer) {
    return RemoveWithCascade(*this, IsInitialized(), transfer);
}

// The reference points into Impl and so must not be used after the data set is gone.
TransferDataSet::DestinationAddedEvent& TransferDataSet::DestinationAdded() {
    return m_Impl->destinationAdded;
}

TransferDataSet::TransferAddedEvent& TransferDataSet::TransferAdded() {
    return m_Impl->transferAdded;
}

// The type given here has to be the one the TransferDataSet constructor passes to its base, as
// that is how the owner is recognised.
TransferDataSet* GetOwningTransferDataSet(const DataRow* row) {
    return GetOwningDataSet<TransferDataSet>(row, DataSetType::Transfer);
}

namespace {
// Lets the free functions below share one path: find the data set that owns the job, then call the
// given member lookup on it. The lookup's result is dropped because a parent left null already
// says that there is none. A job outside any transfer data set gives null too.
template <typename ParentT>
ParentT* ParentThroughDataSet(TransferDataRow* transfer,
                              bool (TransferDataSet::*lookup)(TransferDataRow*, ParentT*&) const) {
    ParentT* parent = nullptr;
    if (const TransferDataSet* dataSet = GetOwningTransferDataSet(transfer)) {
        (dataSet->*lookup)(transfer, parent);
    }
    return parent;
}
} // namespace

InstanceDataRow* GetTransferInstance(TransferDataRow* transfer) {
    return ParentThroughDataSet<InstanceDataRow>(transfer, &TransferDataSet::GetTransferInstance);
}

SeriesDataRow* GetTransferSeries(TransferDataRow* transfer) {
    return ParentThroughDataSet<SeriesDataRow>(transfer, &TransferDataSet::GetTransferSeries);
}

DestinationDataRow* GetTransferDestination(TransferDataRow* transfer) {
    return ParentThroughDataSet<DestinationDataRow>(transfer, &TransferDataSet::GetTransferDestination);
}

// False covers both a job without an instance and a job that no transfer data set owns.
bool HasTransferInstance(TransferDataRow* transfer) {
    return GetTransferInstance(transfer) != nullptr;
}

bool HasTransferSeries(TransferDataRow* transfer) {
    return GetTransferSeries(transfer) != nullptr;
}

} // namespace Orvane::DataModule
