#pragma once

#include "DataSet/LoosyPatientDataSetComparer.h"

namespace Orvane::DataModule {

// The comparer of transfer data sets: patient data as in patient data sets, and destinations,
// which are the same when they are of one kind and carry one identifier.
class LoosyTransferDataSetComparer : public LoosyPatientDataSetComparer {
public:
    using LoosyPatientDataSetComparer::LoosyPatientDataSetComparer;

    bool Equals(const DataRow* a, const DataRow* b) const override;
    virtual bool CompareDestinations(const DataRow* a, const DataRow* b) const;
};

} // namespace Orvane::DataModule
