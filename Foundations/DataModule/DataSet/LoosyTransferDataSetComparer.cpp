/*
 * Extends the patient data comparison to destinations. Equals sorts out null rows and rows of
 * different categories, sends destinations to CompareDestinations and leaves the other categories
 * to the patient comparer. Destinations match on their type and on the Guid of the server or
 * repository behind them.
 */
#include "DataSet/LoosyTransferDataSetComparer.h"

#include "DataSet/DicomServerDataRow.h"
#include "DataSet/FileRepositoryDataRow.h"

namespace Orvane::DataModule {

namespace {
// The identifier of a destination that has one; null for a plain destination row.
const UIDDataType* IdentifierOf(const DestinationDataRow& row) {
    // Returns a pointer to the Guid held there, not a copy, so it must not be kept beyond the
    // comparison.
    if (const auto* server = dynamic_cast<const DicomServerDataRow*>(&row)) {
        return &server->GetDicomServer().Guid;
    }
    if (const auto* repository = dynamic_cast<const FileRepositoryDataRow*>(&row)) {
        return &repository->GetFileRepository().Guid;
    }
    return nullptr;
}
} // namespace

bool LoosyTransferDataSetComparer::Equals(const DataRow* a, const DataRow* b) const {
    if (a == nullptr || b == nullptr || a->GetCategory() != b->GetCategory()) {
        return false;
    }
    if (a->GetCategory() == DataRowCategory::Destination) {
        return CompareDestinations(a, b);
    }
    return PatientDataSetComparer::Equals(a, b);
}

bool LoosyTransferDataSetComparer::CompareDestinations(const DataRow* a, const DataRow* b) const {
    const auto* destinationA = dynamic_cast<const DestinationDataRow*>(a);
    const auto* destinationB = dynamic_cast<const DestinationDataRow*>(b);
    if (destinationA == nullptr || destinationB == nullptr ||
        destinationA->GetDestinationType() != destinationB->GetDestinationType()) {
        return false;
    }
    const UIDDataType* identifierA = IdentifierOf(*destinationA);
    const UIDDataType* identifierB = IdentifierOf(*destinationB);
    // A destination without an identifier equals nothing, not even itself: two plain rows of one
    // type give null twice and so false. The Guids are compared by value, not by address.
    return identifierA != nullptr && identifierB != nullptr && *identifierA == *identifierB;
}

} // namespace Orvane::DataModule
