/*
 * Holds the error list through a unique_ptr; constructor and destructor are defined here, where
 * DataErrors is complete, because deleting it requires that.
 */
#include "DicomFile/DataController.h"

#include <utility>

#include "DataSet/DataErrors.h"

namespace Orvane {
namespace DataModule {

DataController::DataController() = default;

DataController::~DataController() = default;

void DataController::SetErrors(std::unique_ptr<DataErrors> errors) {
    m_Errors = std::move(errors);
}

} // namespace DataModule
} // namespace Orvane
