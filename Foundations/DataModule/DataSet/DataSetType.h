#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// The kind of a data set.
namespace DataSetType {

enum Enum : int32_t {
    Unknown = 0,
    Patient = 1,
    DicomServer = 2,
    FileRepository = 3,
    WorkItem = 4,
    Implant = 5,
    Transfer = 6,
};

} // namespace DataSetType

} // namespace Orvane::DataModule
