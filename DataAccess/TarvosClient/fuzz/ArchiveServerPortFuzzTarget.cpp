// The archive server's configuration file is written by its installation, outside the suite: whatever it
// holds, reading the port ends with a port a connection can use.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "TarvosClient/ArchiveServerEndpoint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int port = TarvosInterfaces::ArchiveServerPortFromText(text);
    if (port < 1 || port > 65535)
        std::abort();
    return 0;
}
