#include "Settings/SettingsWindows.h"

#include "Win32/CodePage.h"
#include "Win32/RegistryKey.h"

#include <cstring>

namespace Vantel {

using Platform::Win32::RegistryKey;
using Platform::Win32::RegistryKeyInfo;
using Platform::Win32::RegistryRoot;
using Platform::Win32::RegistryStatus;
using Platform::Win32::RegistryType;

namespace {

constexpr unsigned ReadAccess = Platform::Win32::RegistryRead;
constexpr unsigned WriteAccess = Platform::Win32::RegistryRead | Platform::Win32::RegistryWrite;

// A malformed UTF-8 name must never turn into the empty name of the key itself.
bool Wide(const std::string& text, std::u16string& wide) {
    return Platform::Win32::MultiByteToWide(Platform::Win32::CodePageUtf8, text, wide) || text.empty();
}

std::string Utf8(const std::u16string& wide) {
    std::string text;
    Platform::Win32::WideToMultiByte(Platform::Win32::CodePageUtf8, wide, text);
    return text;
}

std::string AsciiUpper(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

std::vector<uint8_t> Utf16Data(const std::string& text) {
    std::u16string wide;
    Wide(text, wide);
    std::vector<uint8_t> data;
    data.reserve((wide.size() + 1) * 2);
    for (const char16_t unit : wide) {
        data.push_back(static_cast<uint8_t>(unit & 0xFF));
        data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    data.push_back(0);
    data.push_back(0);
    return data;
}

template <class T> std::vector<uint8_t> LittleEndian(T value) {
    std::vector<uint8_t> data(sizeof(T));
    auto bits = static_cast<uint64_t>(value);
    for (auto& byte : data) {
        byte = static_cast<uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    return data;
}

uint64_t FromLittleEndian(const std::vector<uint8_t>& data) {
    uint64_t value = 0;
    for (size_t i = data.size(); i > 0; --i)
        value = (value << 8) | data[i - 1];
    return value;
}

// Splits a store path into the key path and the value name.
void SplitValuePath(const std::string& path, std::string& keyPath, std::string& name) {
    const std::string converted = SettingsWindows::ToKeyPath(path);
    const size_t slash = converted.find_last_of('\\');
    if (slash == std::string::npos) {
        keyPath.clear();
        name = converted;
    } else {
        keyPath = converted.substr(0, slash);
        name = converted.substr(slash + 1);
    }
}

} // namespace

struct SettingsWindows::Keys {
    bool resolved = false;
    RegistryKey root;
    RegistryKey base;

    // Opens base\path for reading (or writing), creating it when asked and missing.
    bool OpenSubKey(const std::string& path, bool write, bool create, RegistryKey& key) const {
        std::u16string wide;
        if (!base.IsOpen() || !Wide(path, wide))
            return false;
        const unsigned access = write ? WriteAccess : ReadAccess;
        RegistryStatus status = key.Open(base, wide, access);
        if (create && status == RegistryStatus::NotFound)
            status = key.Create(base, wide, access);
        return status == RegistryStatus::Success;
    }

    // The names of the sub-keys (or of the values) of base\path.
    std::vector<std::string> Names(const std::string& path, bool values) const {
        std::vector<std::string> names;
        RegistryKey key;
        RegistryKeyInfo info;
        if (!OpenSubKey(path, false, false, key) || key.QueryInfo(info) != RegistryStatus::Success)
            return names;
        const uint32_t count = values ? info.values : info.subKeys;
        for (uint32_t index = 0; index < count; ++index) {
            std::u16string name;
            if ((values ? key.EnumValue(index, name) : key.EnumKey(index, name)) == RegistryStatus::Success)
                names.push_back(Utf8(name));
        }
        return names;
    }

    // The type and bytes of the value a store path names; false when there is none.
    bool QueryValue(const std::string& path, RegistryType& type, std::vector<uint8_t>& data) const {
        std::string keyPath;
        std::string name;
        SplitValuePath(path, keyPath, name);
        RegistryKey key;
        std::u16string wide;
        return OpenSubKey(keyPath, false, false, key) && Wide(name, wide) &&
               key.QueryValue(wide, type, data) == RegistryStatus::Success;
    }
};

std::string SettingsWindows::ToKeyPath(const std::string& path) {
    std::string key;
    key.reserve(path.size());
    for (const char ch : path) {
        if (ch != '/')
            key += ch;
        else if (!key.empty() && key.back() != '\\')
            key += '\\';
    }
    return key;
}

SettingsWindows::SettingsWindows(const std::string& registryPath)
    : SettingsImplementation("", "", 0, 0), m_Keys(std::make_unique<Keys>()) {
    m_FileName = registryPath;
    Resolve();
}

SettingsWindows::SettingsWindows(const std::string& applicationPath, const std::string& organisation,
                                 int32_t systemWide)
    : SettingsImplementation(applicationPath, organisation, systemWide, 0), m_Keys(std::make_unique<Keys>()) {
    m_FileName = systemWide ? "HKEY_LOCAL_MACHINE/Software" : "HKEY_CURRENT_USER/Software";
    if (!applicationPath.empty())
        m_FileName += "/" + applicationPath;
    Resolve();
}

SettingsWindows::~SettingsWindows() = default;

void SettingsWindows::Resolve() {
    const size_t slash = m_FileName.find('/');
    const std::string first = AsciiUpper(m_FileName.substr(0, slash));
    RegistryRoot root = RegistryRoot::LocalMachine;
    const bool matched = RegistryKey::RootFromName(first, root);
    m_SystemWide = (matched && root == RegistryRoot::CurrentUser) ? 0 : 1;
    m_KeyPath = ToKeyPath(matched && slash != std::string::npos ? m_FileName.substr(slash + 1) : m_FileName);

    m_Keys->root = RegistryKey::Root(root);
    m_Keys->base.Close();
    m_Writable = false;
    std::u16string wide;
    if (Wide(m_KeyPath, wide)) {
        if (m_Keys->base.Create(m_Keys->root, wide, WriteAccess) == RegistryStatus::Success)
            m_Writable = true;
        else if (m_Keys->base.Open(m_Keys->root, wide, ReadAccess) != RegistryStatus::Success)
            m_Keys->base.Close();
    }
    m_Keys->resolved = true;
}

bool SettingsWindows::EnsureResolved() {
    if (!m_Keys->resolved)
        Resolve();
    return m_Keys->base.IsOpen();
}

bool SettingsWindows::IsWritable() {
    EnsureResolved();
    return m_Writable;
}

std::vector<std::string> SettingsWindows::ChildGroups(const std::string& group) {
    if (!EnsureResolved())
        return {};
    return m_Keys->Names(ToKeyPath(group), false);
}

bool SettingsWindows::ContainsGroup(const std::string& path) {
    RegistryKey key;
    return EnsureResolved() && m_Keys->OpenSubKey(ToKeyPath(path), false, false, key);
}

void SettingsWindows::RemoveGroup(const std::string& path) {
    if (!EnsureResolved() || !m_Writable) {
        m_Dropped = true;
        return;
    }
    for (const std::string& name : ChildGroups(path))
        RemoveGroup(path + "/" + name);
    std::u16string wide;
    if (Wide(ToKeyPath(path), wide))
        m_Keys->base.DeleteKey(wide);
}

std::vector<std::string> SettingsWindows::ChildKeys(const std::string& group) {
    if (!EnsureResolved())
        return {};
    return m_Keys->Names(ToKeyPath(group), true);
}

bool SettingsWindows::Contains(const std::string& path) {
    RegistryType type;
    std::vector<uint8_t> data;
    return EnsureResolved() && m_Keys->QueryValue(path, type, data);
}

SettingsValue::Kind SettingsWindows::ValueType(const std::string& path) {
    RegistryType type;
    std::vector<uint8_t> data;
    if (!EnsureResolved() || !m_Keys->QueryValue(path, type, data))
        return SettingsValue::None;
    switch (type) {
    case RegistryType::String:
    case RegistryType::ExpandString:
        return SettingsValue::String;
    case RegistryType::Dword:
    case RegistryType::DwordBigEndian:
        return SettingsValue::Int;
    case RegistryType::Qword:
        return SettingsValue::Int64;
    default:
        return SettingsValue::None;
    }
}

SettingsValue SettingsWindows::Value(const std::string& path) {
    RegistryType type;
    std::vector<uint8_t> data;
    if (!EnsureResolved() || !m_Keys->QueryValue(path, type, data))
        return SettingsValue();
    switch (type) {
    case RegistryType::String:
    case RegistryType::ExpandString: {
        if (data.empty())
            return SettingsValue();
        // The text ends at the first NUL, or with the data when another program left none.
        std::u16string text;
        for (size_t i = 0; i + 1 < data.size(); i += 2) {
            const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
            if (unit == 0)
                break;
            text.push_back(unit);
        }
        return SettingsValue(Utf8(text));
    }
    case RegistryType::Dword:
    case RegistryType::DwordBigEndian:
        if (data.size() != 4)
            return SettingsValue();
        return SettingsValue(static_cast<int32_t>(static_cast<uint32_t>(FromLittleEndian(data))));
    case RegistryType::Qword:
        if (data.size() != 8)
            return SettingsValue();
        return SettingsValue(static_cast<int64_t>(FromLittleEndian(data)));
    default:
        return SettingsValue();
    }
}

void SettingsWindows::SetValue(const std::string& path, const SettingsValue& value) {
    if (!EnsureResolved() || !m_Writable) {
        m_Dropped = true;
        return;
    }
    std::string keyPath;
    std::string name;
    SplitValuePath(path, keyPath, name);
    RegistryKey key;
    std::u16string wide;
    const bool remove = value.IsNull() || value.GetKind() == SettingsValue::None;
    if (!Wide(name, wide) || !m_Keys->OpenSubKey(keyPath, true, !remove, key)) {
        if (!remove)
            m_Dropped = true;
        return;
    }
    if (remove) {
        key.DeleteValue(wide);
        return;
    }
    RegistryType type = RegistryType::String;
    std::vector<uint8_t> data;
    switch (value.GetKind()) {
    case SettingsValue::Bool:
    case SettingsValue::Int:
        type = RegistryType::Dword;
        data = LittleEndian<uint32_t>(static_cast<uint32_t>(value.ToInt(0)));
        break;
    case SettingsValue::Int64:
        type = RegistryType::Qword;
        data = LittleEndian<uint64_t>(static_cast<uint64_t>(value.ToInt64(0)));
        break;
    default:
        data = Utf16Data(value.ToString(std::string()));
        break;
    }
    if (key.SetValue(wide, type, data.data(), data.size()) != RegistryStatus::Success)
        m_Dropped = true;
}

bool SettingsWindows::Sync(bool flush) {
    const bool dropped = m_Dropped;
    m_Dropped = false;
    if (flush && EnsureResolved() && m_Writable && m_Keys->base.Flush() != RegistryStatus::Success)
        return false;
    return !dropped;
}

void SettingsWindows::Clear() {
    if (!EnsureResolved() || !m_Writable) {
        m_Dropped = true;
        return;
    }
    for (const std::string& name : ChildGroups(std::string()))
        RemoveGroup(name);
    for (const std::string& name : ChildKeys(std::string()))
        SetValue(name, SettingsValue());
    m_Keys->base.Close();

    std::u16string wide;
    if (Wide(m_KeyPath, wide) && m_Keys->root.DeleteKey(wide) == RegistryStatus::Success) {
        // Parents that became empty go too, innermost first; an application's store stops below
        // its own path, so "Software" is never deleted.
        const std::string applicationKey = ToKeyPath(m_ApplicationPath);
        for (size_t slash = m_KeyPath.find_last_of('\\'); slash != std::string::npos && slash > 0;
             slash = m_KeyPath.find_last_of('\\', slash - 1)) {
            if (!m_ApplicationPath.empty() && m_KeyPath.substr(slash + 1) == applicationKey)
                break;
            const std::string parent = m_KeyPath.substr(0, slash);
            RegistryKey key;
            RegistryKeyInfo info;
            std::u16string parentWide;
            if (!Wide(parent, parentWide) ||
                key.Open(m_Keys->root, parentWide, ReadAccess) != RegistryStatus::Success ||
                key.QueryInfo(info) != RegistryStatus::Success || info.subKeys != 0 || info.values != 0)
                break;
            key.Close();
            if (m_Keys->root.DeleteKey(parentWide) != RegistryStatus::Success)
                break;
        }
    }
    m_Keys->resolved = false;
}

} // namespace Vantel
