#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "DataSet/DataRowCategory.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/InstanceDataTable.h"

namespace Orvane::DataModule::Testing {

// The values one class of an instance row hierarchy declares: how a test sets some of them, and
// whether they hold what was set, are all null again, or are as a new row has them.
struct ClassValues {
    const char* name;
    void (*fill)(InstanceDataRow&);
    bool (*holdsFill)(const InstanceDataRow&);
    bool (*isNull)(const InstanceDataRow&);
    // As isNull when not given.
    bool (*isNew)(const InstanceDataRow&) = nullptr;
};

// An instance row class as the instance table makes it for a SOP class: its type, its category,
// its values from the instance row's down to its own (the last `own` of them), and its assignment.
struct InstanceRowClass {
    const char* name;
    SOPClass::Enum sopClass;
    int32_t type;
    DataRowCategory::Enum category;
    std::vector<ClassValues> values;
    std::size_t own;
    bool (*assign)(InstanceDataRow& target, const InstanceDataRow& source);
};

inline std::ostream& operator<<(std::ostream& out, const InstanceRowClass& rowClass) {
    return out << rowClass.name;
}

// Values of the base classes, enough to tell whether a class passes a clear or an assignment on.
extern const ClassValues kInstanceValues;
extern const ClassValues kImageValues;

template <typename RowT> const RowT& As(const InstanceDataRow& row) {
    return dynamic_cast<const RowT&>(row);
}
template <typename RowT> RowT& As(InstanceDataRow& row) {
    return dynamic_cast<RowT&>(row);
}

// Runs the checks of every row class of the table given to INSTANTIATE_TEST_SUITE_P.
class InstanceRowClasses : public ::testing::TestWithParam<InstanceRowClass> {
protected:
    // A row of the class, made by the instance table for its SOP class.
    InstanceDataRow* NewRow();
    // A new row with every class's values set and a custom-data object that counts its deletion.
    InstanceDataRow* FilledRow();

    // The counters outlive the table, whose rows count into them when it deletes them.
    int m_Deletions = 0;
    int m_TargetDeletions = 0;
    InstanceDataTable m_Table{"Instances"};
};

} // namespace Orvane::DataModule::Testing
