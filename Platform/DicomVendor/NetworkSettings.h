#pragma once

#include <string>

namespace DicomVendor {

// The process-wide settings of the network library, as the last calls made them. Every service
// works on a copy taken when it starts, so a change while it runs applies to the next one.
struct NetworkSettings {
    int timeout = 10;
    int connectionTimeout = 1;
    std::string logFolder;
    std::string auditFile;
    bool verbose = false;
    bool debug = false;
    bool worklistVerbose = false;
    bool worklistDebug = false;

    // The seconds used: a value below 1 (which would wait for ever) gives the default.
    int EffectiveTimeout() const { return timeout >= 1 ? timeout : 10; }
    int EffectiveConnectionTimeout() const { return connectionTimeout >= 1 ? connectionTimeout : 1; }
};

NetworkSettings CurrentNetworkSettings();
// Changes one setting under the settings' lock.
template <typename T> void ChangeNetworkSetting(T NetworkSettings::*field, const T& value);

// Appends a line, after the local date and time, to "DcmScu32.log" in the log folder; nothing
// without a log folder or when the file cannot be written.
void WriteNetworkLog(const NetworkSettings& settings, const std::string& line);
// Appends a line, after the local date and time, to the audit file; nothing without one.
void WriteNetworkAudit(const NetworkSettings& settings, const std::string& line);

} // namespace DicomVendor
