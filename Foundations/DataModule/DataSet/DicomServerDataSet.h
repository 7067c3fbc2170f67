#pragma once

#include <cstddef>

#include "DataSet/DicomServerDataRow.h"
#include "DataSet/SingleTableDataSet.h"
#include "DataTypes/UIDDataType.h"

namespace Orvane::DataModule {

// The configured DICOM peers: one "DicomServers" table. No two rows are checked for equality:
// the list holds what its document holds.
class DicomServerDataSet : public SingleTableDataSet<DicomServerDataRow> {
public:
    using DicomServerAddedEvent = RowAddedEvent;

    DicomServerDataSet();
    ~DicomServerDataSet() override;

    void Dispose(bool disposing) override;

    DicomServerDataRow* NewDicomServerRow();
    DicomServerDataRow* NewDicomServerRow(const DicomServerDataRow& source);
    // Added, whatever the filling flag.
    bool AddDicomServer(DicomServerDataRow* row);
    bool RemoveDicomServer(DicomServerDataRow*& row);

    std::size_t GetDicomServerCount() const;
    bool ForEachDicomServer(DataCollection<DicomServerDataRow*>::CallbackHandler& handler) const;
    // The first row whose identifier equals the given one; a null identifier finds nothing.
    bool FindDicomServer(const UIDDataType& identifier, DicomServerDataRow*& row) const;
    bool GetDicomServers(DataCollection<DicomServerDataRow*>& rows) const;

    DicomServerAddedEvent& DicomServerAdded();
};

// The row's data set when it is a DICOM-server data set; null otherwise.
DicomServerDataSet* GetOwningDicomServerDataSet(const DataRow* row);

} // namespace Orvane::DataModule
