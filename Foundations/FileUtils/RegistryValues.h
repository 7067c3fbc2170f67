#pragma once

#include <cstdint>
#include <string>

// Typed registry values of the suite read and written by key path ("\" between names). Roots by
// index: 0 the current user ("Software\"), 1 the users' default (".DEFAULT\Software\"), 2 the local
// machine ("Software\Classes\"); the prefix goes before a key path only where a call says so. A read
// takes a value only of exactly the type asked for, and a text only up to 255 bytes of UTF-16.
namespace FileUtilsUTF8 {

// Bound of ReadRegistryInt and its kin that means "no bound".
constexpr int32_t NoBound = -100000;

bool RegistryRootPrefix(int index, std::string& prefix);

bool ReadRegistryString(int index, const std::string& keyPath, const std::string& valueName, std::string& out,
                        bool view64);
bool ReadRegistryInt(int index, const std::string& keyPath, const std::string& valueName, int32_t& out,
                     int32_t fallback, int32_t minimum, int32_t maximum, bool view64);
bool WriteRegistryString(int index, const std::string& keyPath, const std::string& valueName,
                         const std::string& text, bool view64);
bool WriteRegistryInt(int index, const std::string& keyPath, const std::string& valueName, int32_t value,
                      bool view64);

bool ReadRegistryStringAnyRoot(const std::string& keyPath, const std::string& valueName, std::string& out,
                               const std::string& fallback, bool view64);
bool ReadRegistryIntAnyRoot(const std::string& keyPath, const std::string& valueName, int32_t& out,
                            int32_t fallback, int32_t minimum, int32_t maximum, bool view64);
bool WriteRegistryStringToRoot(const std::string& keyPath, const std::string& valueName,
                               const std::string& text, bool perUser, bool withPrefix, bool view64);
bool WriteRegistryIntToRoot(const std::string& keyPath, const std::string& valueName, int32_t value,
                            bool perUser, bool withPrefix, bool view64);

bool ReadMachineString(const std::string& keyPath, const std::string& valueName, std::string& out,
                       const std::string& fallback, bool withClassesPrefix, bool view64);
bool ReadMachineInt(const std::string& keyPath, const std::string& valueName, int32_t& out, int32_t fallback,
                    int32_t minimum, int32_t maximum, bool withClassesPrefix, bool view64);
bool WriteMachineString(const std::string& keyPath, const std::string& valueName, const std::string& text,
                        bool withPrefix, bool view64);
bool WriteMachineInt(const std::string& keyPath, const std::string& valueName, int32_t value, bool withPrefix,
                     bool view64);

} // namespace FileUtilsUTF8
