#pragma once

#include <cstdint>
#include <string>

#include "DataSet/DataErrors.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The list of a controller's repairs and complaints, in the order the checks met them.
class DicomDataControllerErrors : public DataErrors {
public:
    DicomDataControllerErrors();
    ~DicomDataControllerErrors() override;

    using DataErrors::Add;
    // Appends a new DicomDataControllerError with these fields.
    bool Add(std::int32_t severity, std::int32_t kind, std::int32_t attribute, const std::string& text);
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
