#pragma once

#include <string>

namespace Vantel {
class Settings;
}

namespace Orvane::DataModule::SQLiteModule {

// The key of the implant database's page encryption (also the password of its log-in), a setting
// the installation supplies in the product's machine-wide store.
class ImplantDatabaseKey {
public:
    // The key and group of the setting in the store.
    static const char* const SettingKey;

    // The store's value; the factory value when the store has none (or an empty one: an empty key
    // would leave the database in clear).
    static std::string Read(const Vantel::Settings& store);
};

} // namespace Orvane::DataModule::SQLiteModule
