#pragma once

#include <cstdint>

#include "DataSet/Event.h"

namespace Orvane::DataModule {

// The argument of a data set's row-added events: the row (not owned) and a second value, 0 at
// every raise of the data sets.
template <typename RowT> class DataRowEventArgs : public EventArgs {
public:
    DataRowEventArgs(RowT* row, int32_t value) : m_Row(row), m_Value(value) {}

    RowT* GetRow() const { return m_Row; }
    int32_t GetValue() const { return m_Value; }

private:
    RowT* m_Row;
    int32_t m_Value;
};

} // namespace Orvane::DataModule
