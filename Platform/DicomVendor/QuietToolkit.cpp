/*
 * Turns two toolkit loggers down to fatal messages; threads arriving during the first call wait
 * until it is done.
 */
#include "QuietToolkit.h"

#include <dcmtk/oflog/oflog.h>

#include <mutex>

namespace DicomVendor {

void QuietToolkit() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* name : {"dcmtk.dcmdata", "dcmtk.dcmnet"})
            OFLog::getLogger(name).setLogLevel(OFLogger::FATAL_LOG_LEVEL);
    });
}

} // namespace DicomVendor
