#include "DataTypes/HostId.h"

#include <atomic>
#include <cctype>
#include <fstream>

namespace Orvane::DataModule {

namespace {

// Concurrent first callers compute the same value, so a relaxed store is enough.
std::atomic<uint32_t> g_CachedHostId{0};

std::string ReadFirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    if (file) {
        std::getline(file, line);
    }
    return line;
}

} // namespace

uint32_t HostIdFromMachineId(const std::string& text) {
    const std::string line = text.substr(0, text.find('\n'));
    if (line.size() != 32) {
        return 0;
    }
    for (const char c : line) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return 0;
        }
    }
    // FNV-1a over an application key and the identity, folded to 32 bits: the machine's identity
    // is confidential and must not be recoverable from the UIDs the system writes into files.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : std::string("Orvane.UIDGenerator.HostId:") + line) {
        hash ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
        hash *= 1099511628211ull;
    }
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}

uint32_t GetHostId() {
    uint32_t hostId = g_CachedHostId.load(std::memory_order_relaxed);
    if (hostId == 0) {
        hostId = HostIdFromMachineId(ReadFirstLine("/etc/machine-id"));
        g_CachedHostId.store(hostId, std::memory_order_relaxed);
    }
    return hostId;
}

} // namespace Orvane::DataModule
