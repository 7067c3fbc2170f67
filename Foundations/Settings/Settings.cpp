/*
 * Gives callers a light handle on a store and forwards reads and writes to it after joining the
 * key to the handle's current group. Ownership has two counted levels: copies of a handle share
 * one SharedState, and several states can share one implementation. Entering or leaving a group
 * first gives the handle a state of its own through Detach, so its copies stay in their group.
 * Values never detach, so a change made through one handle is seen by every handle on the same
 * store. When the last holder lets go, the store is synced once more and deleted.
 */
#include "Settings/Settings.h"

#include "Settings/NoCaseCompare.h"
#include "Settings/SettingsFile.h"
#include "Settings/SettingsGroup.h"
#include "Settings/SettingsImplementation.h"
#include "Settings/SettingsWindows.h"

#include <algorithm>
#include <deque>

namespace Vantel {

using IniStore = SettingsFile<SettingsGroup<NoCaseCompare, 0>>;

// The part that copies of a handle share. Each state accounts for one reference on the
// implementation, however many handles point at the state.
struct Settings::SharedState {
    SettingsImplementation* implementation;
    // Either empty or ending in "/", so that a key can be appended as it is.
    std::string prefix;
    // One entry per open BeginGroup: how many path levels that call added, so that one EndGroup
    // undoes all of them.
    std::deque<int32_t> depths;
    int32_t references;
};

namespace {

std::string Normalise(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool HasIniSuffix(const std::string& path) {
    // A bare ".ini" has no name before the suffix and does not count, so the path constructor
    // takes it as a registry path.
    if (path.size() <= 4)
        return false;
    std::string suffix = path.substr(path.size() - 4);
    for (char& ch : suffix)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return suffix == ".ini";
}

void ReleaseImplementation(SettingsImplementation* implementation) {
    if (implementation->ReleaseReference()) {
        // Changes still held in memory would be lost with the object, so they are written before
        // the delete.
        implementation->Sync(false);
        delete implementation;
    }
}

} // namespace

Settings::Settings(SettingsImplementation* implementation)
    : m_State(new SharedState{implementation, std::string(), {}, 1}) {
    // Fills the store before the first read: the INI store answers from its trees in memory, and
    // only Sync loads them from the file.
    implementation->Sync(false);
}

Settings::Settings() : m_State(new SharedState{new IniStore(std::string()), std::string(), {}, 1}) {}

// The cast gives both arms of the conditional one pointer type; the two store classes have no
// implicit conversion to each other.
Settings::Settings(const std::string& path)
    : Settings(HasIniSuffix(path) ? static_cast<SettingsImplementation*>(new IniStore(Normalise(path)))
                                  : new SettingsWindows(Normalise(path))) {}

Settings::Settings(const std::string& path, int32_t format)
    : Settings(format == IniFormat ? static_cast<SettingsImplementation*>(new IniStore(Normalise(path)))
                                   : new SettingsWindows(Normalise(path))) {}

Settings::Settings(const std::string& path, const std::string& organisation, bool systemWide, int32_t format)
    : Settings(format == IniFormat ? static_cast<SettingsImplementation*>(
                                         new IniStore(Normalise(path), organisation, systemWide ? 1 : 0))
                                   : new SettingsWindows(Normalise(path), organisation, systemWide ? 1 : 0)) {
}

Settings::Settings(const Settings& other) : m_State(other.m_State) {
    ++m_State->references;
}

Settings& Settings::operator=(const Settings& other) {
    // Also true for two different handles that still share a state, where there is nothing to
    // exchange.
    if (m_State == other.m_State)
        return *this;
    SharedState* previous = m_State;
    m_State = other.m_State;
    ++m_State->references;
    // A dying state gives up just its own reference; the store lives on if a state split off by
    // Detach still uses it.
    if (--previous->references == 0) {
        ReleaseImplementation(previous->implementation);
        delete previous;
    }
    return *this;
}

Settings::~Settings() {
    if (--m_State->references == 0) {
        ReleaseImplementation(m_State->implementation);
        delete m_State;
    }
}

void Settings::Detach() {
    if (m_State->references <= 1)
        return;
    // The count was above one, so the old state outlives this decrement and its fields can still
    // be copied below.
    --m_State->references;
    m_State = new SharedState{m_State->implementation, m_State->prefix, m_State->depths, 1};
    // The new state is a further holder of the same store and needs its own reference, which its
    // last handle releases.
    m_State->implementation->AddReference();
}

std::string Settings::FullPath(const std::string& key) const {
    return m_State->prefix + Normalise(key);
}

void Settings::BeginGroup(const std::string& name) {
    const std::string text = Normalise(name + "/");
    Detach();
    m_State->prefix += text;
    // Counted after normalising: "a\b" becomes "a/b/" and is stored as 2 levels.
    m_State->depths.push_back(static_cast<int32_t>(std::count(text.begin(), text.end(), '/')));
}

void Settings::EndGroup() {
    if (m_State->depths.empty())
        return;
    Detach();
    std::string& prefix = m_State->prefix;
    // Each pass drops one level. With prefix "x/a/b/" and a depth of 2, it becomes "x/a/" and then
    // "x/".
    for (int32_t level = m_State->depths.back(); level > 0 && !prefix.empty(); --level) {
        const size_t slash =
            prefix.size() >= 2 ? prefix.find_last_of('/', prefix.size() - 2) : std::string::npos;
        prefix.erase(slash == std::string::npos ? 0 : slash + 1);
    }
    m_State->depths.pop_back();
}

std::string Settings::Group() const {
    const std::string& prefix = m_State->prefix;
    return prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1);
}

std::vector<std::string> Settings::ChildGroups() const {
    return m_State->implementation->ChildGroups(m_State->prefix);
}

std::vector<std::string> Settings::ChildKeys() const {
    return m_State->implementation->ChildKeys(m_State->prefix);
}

bool Settings::Contains(const std::string& key) const {
    return m_State->implementation->Contains(FullPath(key));
}

bool Settings::ContainsGroup(const std::string& key) const {
    return m_State->implementation->ContainsGroup(FullPath(key));
}

void Settings::RemoveGroup(const std::string& key) {
    m_State->implementation->RemoveGroup(FullPath(key));
}

SettingsValue::Kind Settings::ValueType(const std::string& key) const {
    return m_State->implementation->ValueType(FullPath(key));
}

void Settings::Remove(const std::string& key) {
    // A null value stands for removal: the INI store records it as a change, which hides the key
    // at once and erases it from the file at the next Sync.
    m_State->implementation->SetValue(FullPath(key), SettingsValue());
}

void Settings::SetValue(const std::string& key, const std::string& value) {
    m_State->implementation->SetValue(FullPath(key), SettingsValue(value));
}

// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// in preference to std::string. Null is stored as empty text.
void Settings::SetValue(const std::string& key, const char* value) {
    SetValue(key, std::string(value ? value : ""));
}

void Settings::SetValue(const std::string& key, bool value) {
    m_State->implementation->SetValue(FullPath(key), SettingsValue(value));
}

void Settings::SetValue(const std::string& key, int32_t value) {
    m_State->implementation->SetValue(FullPath(key), SettingsValue(value));
}

void Settings::SetValue(const std::string& key, int64_t value) {
    m_State->implementation->SetValue(FullPath(key), SettingsValue(value));
}

void Settings::SetValue(const std::string& key, double value) {
    m_State->implementation->SetValue(FullPath(key), SettingsValue(value));
}

std::string Settings::Value(const std::string& key, const std::string& defaultValue) const {
    return m_State->implementation->Value(FullPath(key)).ToString(defaultValue);
}

// Keeps a literal default from choosing the bool overload, as in SetValue; a null default counts
// as empty text.
std::string Settings::Value(const std::string& key, const char* defaultValue) const {
    return Value(key, std::string(defaultValue ? defaultValue : ""));
}

double Settings::Value(const std::string& key, double defaultValue) const {
    return m_State->implementation->Value(FullPath(key)).ToDouble(defaultValue);
}

int32_t Settings::Value(const std::string& key, int32_t defaultValue) const {
    return m_State->implementation->Value(FullPath(key)).ToInt(defaultValue);
}

int64_t Settings::Value(const std::string& key, int64_t defaultValue) const {
    return m_State->implementation->Value(FullPath(key)).ToInt64(defaultValue);
}

bool Settings::Value(const std::string& key, bool defaultValue) const {
    return m_State->implementation->Value(FullPath(key)).ToBool(defaultValue);
}

bool Settings::IsWritable() const {
    // Can touch the disk: for an INI file that does not exist yet, the first call creates its
    // folders and tries a temporary file there. The store then keeps the answer.
    return m_State->implementation->IsWritable();
}

bool Settings::Sync() {
    return m_State->implementation->Sync(true);
}

void Settings::Clear() {
    m_State->implementation->Clear();
}

std::string Settings::FileName() const {
    return m_State->implementation->FileName();
}

std::string Settings::ApplicationName() const {
    return m_State->implementation->ApplicationName();
}

std::string Settings::OrganisationName() const {
    return m_State->implementation->OrganisationName();
}

int32_t Settings::IsSystemWide() const {
    return m_State->implementation->IsSystemWide();
}

int32_t Settings::Format() const {
    return m_State->implementation->Format();
}

} // namespace Vantel
