#pragma once

#include <cstdint>

#include "DataSet/DataRowEventArgs.h"

namespace Orvane::DataModule {

// Raises a row-added event with the row and the value 0; an event without handler is not raised.
template <typename RowT> void RaiseRowEvent(Orvane::event<DataRowEventArgs<RowT>>& event, RowT* row) {
    if (event.HasHandlers()) {
        DataRowEventArgs<RowT> args(row, 0);
        event.Raise(&args);
    }
}

} // namespace Orvane::DataModule
