#pragma once

#include "Security/Data.h"

namespace Vantel {
class Settings;
}

namespace Security {

// The 64 bytes that begin every key block of the payload protection. Payloads protected with one
// value only unprotect with the same value, so an installation keeps it for good. It is a setting
// of the machine-wide store; the factory value serves where the installation sets none.
class KeyConstant {
public:
    static constexpr std::size_t Size = 64;
    // The setting: 128 hexadecimal digits.
    static const char* const SettingKey;

    // The value the protection uses now: the factory value until Set is called.
    static Data Get();
    // Installs a value of exactly Size bytes; false (nothing changed) otherwise.
    static bool Set(const Data& value);
    // The store's value, or the factory value when the store has none or a malformed one.
    static Data Read(const Vantel::Settings& store);
    static Data Factory();
};

} // namespace Security
