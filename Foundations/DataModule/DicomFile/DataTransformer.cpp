#include "DicomFile/DataTransformer.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformer::~DataTransformer() = default;

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
