/*
 * Gives a single-table data set of DICOM peers its named interface. The row operations forward to
 * the table helpers of SingleTableDataSet, while the search adds the comparison by identifier. The
 * free function at the end leads back from a row to the set that holds it.
 */
#include "DataSet/DicomServerDataSet.h"

#include "DataSet/OwningDataSet.h"

namespace Orvane::DataModule {

DicomServerDataSet::DicomServerDataSet() : SingleTableDataSet(DataSetType::DicomServer, "DicomServers") {}

DicomServerDataSet::~DicomServerDataSet() {
    // With false the base's Dispose is skipped, so this call releases nothing by itself.
    DicomServerDataSet::Dispose(false);
}

void DicomServerDataSet::Dispose(bool disposing) {
    if (disposing) {
        SingleTableDataSet::Dispose(true);
    }
}

DicomServerDataRow* DicomServerDataSet::NewDicomServerRow() {
    return NewTableRow();
}

DicomServerDataRow* DicomServerDataSet::NewDicomServerRow(const DicomServerDataRow& source) {
    return NewTableRow(source);
}

bool DicomServerDataSet::AddDicomServer(DicomServerDataRow* row) {
    return AddTableRow(row);
}

bool DicomServerDataSet::RemoveDicomServer(DicomServerDataRow*& row) {
    return RemoveTableRow(row);
}

std::size_t DicomServerDataSet::GetDicomServerCount() const {
    return GetTableRowCount();
}

bool DicomServerDataSet::ForEachDicomServer(
    DataCollection<DicomServerDataRow*>::CallbackHandler& handler) const {
    return ForEachTableRow(handler);
}

bool DicomServerDataSet::FindDicomServer(const UIDDataType& identifier, DicomServerDataRow*& row) const {
    return FindTableRow(
        [&identifier](const DicomServerDataRow& candidate) {
            // Compares the identifier inside the row's settings; the row has no separate key.
            return candidate.GetDicomServer().Guid == identifier;
        },
        row);
}

bool DicomServerDataSet::GetDicomServers(DataCollection<DicomServerDataRow*>& rows) const {
    return GetTableRows(rows);
}

DicomServerDataSet::DicomServerAddedEvent& DicomServerDataSet::DicomServerAdded() {
    return TableRowAdded();
}

DicomServerDataSet* GetOwningDicomServerDataSet(const DataRow* row) {
    // The type asked for is the one the constructor gives the base, so the two must change
    // together.
    return GetOwningDataSet<DicomServerDataSet>(row, DataSetType::DicomServer);
}

} // namespace Orvane::DataModule
