/*
 * Builds an error object from the separate fields and gives it to the base list, whose Add takes
 * over ownership and supplies the result; the error copies the text, so the caller's string need
 * not outlive the call.
 */
#include "DicomFile/DicomDataControllerErrors.h"

#include <memory>

#include "DicomFile/DicomDataControllerError.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomDataControllerErrors::DicomDataControllerErrors() = default;

DicomDataControllerErrors::~DicomDataControllerErrors() = default;

bool DicomDataControllerErrors::Add(std::int32_t severity, std::int32_t kind, std::int32_t attribute,
                                    const std::string& text) {
    return DataErrors::Add(std::make_unique<DicomDataControllerError>(severity, kind, attribute, text));
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
