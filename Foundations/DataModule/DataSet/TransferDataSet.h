#pragma once

#include <cstddef>
#include <memory>

#include "DataSet/DataCollection.h"
#include "DataSet/DataRowEventArgs.h"
#include "DataSet/DestinationDataRow.h"
#include "DataSet/PresentationStatePatientDataSet.h"
#include "DataSet/TransferDataRow.h"
#include "DataTypes/TransferStatus.h"

namespace Orvane::DataModule {

// The queue of sending jobs: patient data with two more tables, "Destinations" (DICOM peers and
// folders) and "Transfers" (the jobs). A transfer hangs under exactly one destination and under
// either one instance or one series (it then sends every instance of the series); removing a
// destination, an instance or a series takes its transfers with it.
//
// Destinations are the same when they are of one kind and carry one identifier; patients by
// their identifiers; instances are kept distinct (see AddTransfer for jobs read again).
//
// Every operation answers false, null or 0 while the data set could not be initialised, the
// patient operations included.
class TransferDataSet : public PresentationStatePatientDataSet {
public:
    using DestinationAddedEvent = Orvane::event<DataRowEventArgs<DestinationDataRow>>;
    using TransferAddedEvent = Orvane::event<DataRowEventArgs<TransferDataRow>>;

    TransferDataSet();
    ~TransferDataSet() override;

    void Dispose(bool disposing) override;

    // A new destination of the kind's row class (DICOM peer, folder, or a plain row for any other
    // kind), not yet added.
    DestinationDataRow* NewDestinationRow(DestinationType::Enum type);
    // A new destination of the source's kind holding its values.
    DestinationDataRow* NewDestinationRow(const DestinationDataRow& source);
    TransferDataRow* NewTransferRow();
    TransferDataRow* NewTransferRow(const TransferDataRow& source);

    // Unchanged while filling, Added otherwise. With refuseEqual, a destination equal to one
    // already there is refused.
    bool AddDestination(DestinationDataRow* destination, bool refuseEqual);
    // Links the job under the instance (or series) and the destination. A pending job (New, In
    // progress, Suspended) is refused when the instance (or series) already has a job of any
    // status to that destination; a refused job is left as it was. A job whose links cannot be
    // made is taken out again and stays Detached.
    bool AddInstanceTransfer(InstanceDataRow* instance, DestinationDataRow* destination,
                             TransferDataRow* transfer);
    bool AddSeriesTransfer(SeriesDataRow* series, DestinationDataRow* destination, TransferDataRow* transfer);
    // Adds a whole job with what it refers to, each row replaced by the equal one already there:
    // the patient, the study, the series, the series' equipment unless it has one, the
    // destination; then one instance makes an instance job, no or several instances a series job.
    // An instance is the one of the series with its class and SOP instance UID, if any, so a job
    // read again neither doubles its instances nor passes as a new pending job. Steps done before
    // a refusal stay done.
    bool AddTransfer(PatientDataRow* patient, StudyDataRow* study, SeriesDataRow* series,
                     EquipmentDataRow* equipment, const DataCollection<InstanceDataRow*>& instances,
                     TransferDataRow* transfer, DestinationDataRow* destination);

    // The first destination the comparer finds equal to the given one.
    bool FindDestination(const DestinationDataRow* destination, DestinationDataRow*& found) const;
    // A job of the instance (or series) to the destination, whatever its status.
    bool FindInstanceTransfer(InstanceDataRow* instance, DestinationDataRow* destination,
                              TransferDataRow*& found) const;
    bool FindSeriesTransfer(SeriesDataRow* series, DestinationDataRow* destination,
                            TransferDataRow*& found) const;

    // The job's one parent in that relation; false (out null) for a row outside "Transfers" or
    // without that parent.
    bool GetTransferInstance(TransferDataRow* transfer, InstanceDataRow*& instance) const;
    bool GetTransferSeries(TransferDataRow* transfer, SeriesDataRow*& series) const;
    bool GetTransferDestination(TransferDataRow* transfer, DestinationDataRow*& destination) const;
    bool HasTransferInstance(TransferDataRow* transfer) const;
    bool HasTransferSeries(TransferDataRow* transfer) const;

    // The jobs of a row, into a collection emptied first; false for a row outside its table.
    bool GetInstanceTransfers(InstanceDataRow* instance, DataCollection<TransferDataRow*>& transfers) const;
    bool GetSeriesTransfers(SeriesDataRow* series, DataCollection<TransferDataRow*>& transfers) const;
    bool GetDestinationTransfers(DestinationDataRow* destination,
                                 DataCollection<TransferDataRow*>& transfers) const;
    // What the row's jobs lead to, each row once however many jobs lead to it; a row without
    // jobs, or outside its table, gives an empty collection and true.
    bool GetInstanceDestinations(InstanceDataRow* instance,
                                 DataCollection<DestinationDataRow*>& destinations) const;
    bool GetSeriesDestinations(SeriesDataRow* series,
                               DataCollection<DestinationDataRow*>& destinations) const;
    bool GetDestinationInstances(DestinationDataRow* destination,
                                 DataCollection<InstanceDataRow*>& instances) const;
    bool GetDestinationSeries(DestinationDataRow* destination, DataCollection<SeriesDataRow*>& series) const;
    // The handler on each job of the row until it answers false; false for a row outside its table.
    bool ForEachInstanceTransfer(InstanceDataRow* instance,
                                 DataCollection<TransferDataRow*>::CallbackHandler& handler) const;
    bool ForEachSeriesTransfer(SeriesDataRow* series,
                               DataCollection<TransferDataRow*>::CallbackHandler& handler) const;
    bool ForEachDestinationTransfer(DestinationDataRow* destination,
                                    DataCollection<TransferDataRow*>::CallbackHandler& handler) const;

    std::size_t GetDestinationCount() const;
    // Every job for Unknown (0); otherwise the jobs whose status is set to the given one.
    std::size_t CountTransfers(TransferStatus::Enum status) const;
    bool GetDestinations(DataCollection<DestinationDataRow*>& destinations) const;
    bool GetTransfers(DataCollection<TransferDataRow*>& transfers, TransferStatus::Enum status) const;
    bool ForEachDestination(DataCollection<DestinationDataRow*>::CallbackHandler& handler) const;
    bool ForEachTransfer(DataCollection<TransferDataRow*>::CallbackHandler& handler) const;

    // Removes the row with its jobs and sets the caller's pointer to null. The rows wait, Detached,
    // among their tables' new rows until DeleteNewRows, Clear or the data set's end.
    bool RemoveDestination(DestinationDataRow*& destination);
    bool RemoveTransfer(TransferDataRow*& transfer);

    DestinationAddedEvent& DestinationAdded();
    TransferAddedEvent& TransferAdded();

private:
    bool Build();
    bool AddLinkedTransfer(DataRelation* parentRelation, DataRow* parent, DestinationDataRow* destination,
                           TransferDataRow* transfer);
    bool TakeInstance(SeriesDataRow* series, InstanceDataRow* given, InstanceDataRow*& used);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// The transfer data set of the row's table; null otherwise.
TransferDataSet* GetOwningTransferDataSet(const DataRow* row);
// The job's parent through its own data set; null (false) for a null row or one outside a
// transfer data set.
InstanceDataRow* GetTransferInstance(TransferDataRow* transfer);
SeriesDataRow* GetTransferSeries(TransferDataRow* transfer);
DestinationDataRow* GetTransferDestination(TransferDataRow* transfer);
bool HasTransferInstance(TransferDataRow* transfer);
bool HasTransferSeries(TransferDataRow* transfer);

} // namespace Orvane::DataModule
