#include "Security/KeyConstant.h"

#include "Settings/Settings.h"

#include <mutex>

namespace Security {
namespace {

constexpr const char* FactoryHex =
    "afaaadd8a5827fae74879ffc6bf1ec3769a2b3896b747a3a236db1859e252aea"
    "208a2c7c54a256274261f766f012542d284c6cbf6972dc73d9182fb4fed56a3d";

bool FromHex(const std::string& text, Data& out) {
    if (text.size() != KeyConstant::Size * 2) {
        return false;
    }
    std::uint8_t bytes[KeyConstant::Size];
    for (std::size_t i = 0; i < KeyConstant::Size; ++i) {
        int value = 0;
        for (int half = 0; half < 2; ++half) {
            const char c = text[2 * i + static_cast<std::size_t>(half)];
            int digit = -1;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            }
            if (digit < 0) {
                return false;
            }
            value = value * 16 + digit;
        }
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    out.Assign(bytes, sizeof bytes);
    return true;
}

struct Installed {
    std::mutex lock;
    Data value = KeyConstant::Factory();
};

Installed& Current() {
    static Installed installed;
    return installed;
}

} // namespace

const char* const KeyConstant::SettingKey = "Security/PayloadKeyConstant";

Data KeyConstant::Factory() {
    Data value;
    FromHex(FactoryHex, value);
    return value;
}

Data KeyConstant::Get() {
    Installed& installed = Current();
    std::lock_guard<std::mutex> guard(installed.lock);
    return installed.value;
}

bool KeyConstant::Set(const Data& value) {
    if (value.GetLength() != Size) {
        return false;
    }
    Installed& installed = Current();
    std::lock_guard<std::mutex> guard(installed.lock);
    installed.value = value;
    return true;
}

Data KeyConstant::Read(const Vantel::Settings& store) {
    Data value;
    if (!FromHex(store.Value(SettingKey, std::string()), value)) {
        value = Factory();
    }
    return value;
}

} // namespace Security
