// One fuzz entry for what the data-adapter core reads of outside files: a file's first bytes,
// matched against the signature table, and an existing file beside a data file, tested for being
// one of our data-error reports. Every input goes through both.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataSet/DataAdapterSignature.h"
#include "DataSet/DataErrors.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DataAdapterType::Enum type = MatchFileSignature(data, size);
    if (type < DataAdapterType::None || type > DataAdapterType::SQLite) {
        __builtin_trap();
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    DataErrors::IsReportText(text, "\n", "\t");
    DataErrors::IsReportText(text, "\r\n", ";");
    return 0;
}
