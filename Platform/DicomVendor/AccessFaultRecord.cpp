#include "ExportGuard.h"

namespace DicomVendor {

// The access library reports through its results only, a fault inside it as any other failure: the
// export's failure answer is the whole record.
void RecordExportFault(const char*, const char*) noexcept {}

} // namespace DicomVendor
