/*
 * Keeps one process-wide settings object behind a mutex and appends time-stamped lines to the log
 * and audit files. Settings are read by copying the whole object under the lock and changed one
 * field at a time under the same lock, so a reader never copies a half-changed string. The two
 * writers work on the settings their caller passes in, not on the shared object, and both end in
 * one append routine with a lock of its own.
 */
#include "NetworkSettings.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace DicomVendor {

namespace {

std::mutex& SettingsLock() {
    static std::mutex lock;
    return lock;
}

NetworkSettings& Settings() {
    static NetworkSettings settings;
    return settings;
}

// Lines from several threads of the caller must not interleave within a file.
std::mutex& FileLock() {
    static std::mutex lock;
    return lock;
}

void AppendLine(const std::string& path, const std::string& line) {
    if (path.empty())
        return;
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::lock_guard<std::mutex> guard(FileLock());
    // The file is opened and closed for each line, so nothing stays buffered between calls. A
    // missing folder makes the open fail, and the line is dropped without a sign to the caller.
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr)
        return;
    std::fprintf(file, "%s %s\n", stamp, line.c_str());
    std::fclose(file);
}

// The folders come from the caller's settings, written with either separator.
std::string ToSlashes(std::string path) {
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

} // namespace

NetworkSettings CurrentNetworkSettings() {
    std::lock_guard<std::mutex> guard(SettingsLock());
    return Settings();
}

template <typename T> void ChangeNetworkSetting(T NetworkSettings::*field, const T& value) {
    std::lock_guard<std::mutex> guard(SettingsLock());
    Settings().*field = value;
}

// The template's body is visible in this source file only, so other sources link against these
// three instantiations; a setting of another type needs its own line here.
template void ChangeNetworkSetting<int>(int NetworkSettings::*, const int&);
template void ChangeNetworkSetting<bool>(bool NetworkSettings::*, const bool&);
template void ChangeNetworkSetting<std::string>(std::string NetworkSettings::*, const std::string&);

void WriteNetworkLog(const NetworkSettings& settings, const std::string& line) {
    if (settings.logFolder.empty())
        return;
    // The value "logs\net" becomes "logs/net/DcmScu32.log"; back() relies on the empty check
    // above.
    std::string folder = ToSlashes(settings.logFolder);
    if (folder.back() != '/')
        folder += '/';
    AppendLine(folder + "DcmScu32.log", line);
}

void WriteNetworkAudit(const NetworkSettings& settings, const std::string& line) {
    AppendLine(ToSlashes(settings.auditFile), line);
}

} // namespace DicomVendor
