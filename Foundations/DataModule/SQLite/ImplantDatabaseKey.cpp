#include "SQLite/ImplantDatabaseKey.h"

#include "Settings/Settings.h"

namespace Orvane::DataModule::SQLiteModule {
namespace {

// The factory value, for stores the installation left without the setting.
constexpr const char* FactoryKey = "pebRM@k47";

} // namespace

const char* const ImplantDatabaseKey::SettingKey = "ImplantLibrary/DatabaseKey";

std::string ImplantDatabaseKey::Read(const Vantel::Settings& store) {
    std::string key = store.Value(SettingKey, FactoryKey);
    return key.empty() ? FactoryKey : key;
}

} // namespace Orvane::DataModule::SQLiteModule
