#include "DataTypes/UIDGenerator.h"

#include <sys/random.h>
#include <unistd.h>

#include "DataTypes/DateTime.h"
#include "DataTypes/HostId.h"
#include "DataTypes/UIDCounter.h"
#include "DataTypes/UIDRoot.h"
#include "DataTypes/UIDText.h"

namespace Orvane::DataModule {

namespace {

// Stands in for the host id on a machine without an identity, drawn once per process: without it
// two such machines would tell their UIDs apart only by process id and second.
uint32_t ProcessRandomId() {
    static const uint32_t id = [] {
        uint32_t value = 0;
        for (int attempt = 0; attempt < 4 && value == 0; ++attempt) {
            if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
                value = 0;
            }
        }
        return value;
    }();
    return id;
}

bool IsFourteenDigits(const std::string& text) {
    if (text.size() != 14) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string UIDGenerator::Generate(const std::string& root, int32_t type, const std::string& suffix) const {
    if (type < 0) {
        return std::string();
    }
    std::string uid = root + "." + std::to_string(type) + ".";
    if (!suffix.empty()) {
        uid += suffix;
    } else {
        uint32_t host = GetHostId();
        if (host == 0) {
            host = ProcessRandomId();
        }
        if (host != 0) {
            uid += std::to_string(host) + ".";
        }
        const std::string time = date_time::Now().Format("%Y%m%d%H%M%S");
        if (IsFourteenDigits(time)) {
            uid += time + ".";
        }
        const pid_t process = getpid();
        if (process > 0) {
            uid += std::to_string(process) + ".";
        }
        // After 2^32 calls the counter passes 0; a 0 would leave the UID ending in its dot.
        uint32_t counter = 0;
        while (counter == 0) {
            counter = static_cast<uint32_t>(NextUIDCounter());
        }
        uid += std::to_string(counter);
    }
    return UIDText::IsWellFormed(uid) ? uid : std::string();
}

std::string UIDGenerator::NewUIDWithOwnRoot(int32_t type, const std::string& suffix) const {
    return Generate(m_Root.empty() ? UIDRoot::Get() : m_Root, type, suffix);
}

std::string UIDGenerator::NewUID(int32_t type, const std::string& suffix) {
    return Instance().NewUIDWithOwnRoot(type, suffix);
}

std::string UIDGenerator::NewUIDWithRoot(const std::string& root, int32_t type, const std::string& suffix) {
    return Instance().Generate(root, type, suffix);
}

bool UIDGenerator::SetRoot(const std::string& root) {
    return UIDRoot::Set(root);
}

std::string UIDGenerator::DefaultRoot() {
    return UIDRoot::Get();
}

UIDGenerator& UIDGenerator::Instance() {
    static UIDGenerator instance;
    return instance;
}

} // namespace Orvane::DataModule
