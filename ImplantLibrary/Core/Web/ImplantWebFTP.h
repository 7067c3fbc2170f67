#pragma once

#include <functional>
#include <map>
#include <string>

#include "Web/TransferFailure.h"

namespace ImplantLibrary {

class InterfaceManager;

// How long a transfer may wait before it gives up: the time to connect, and a floor on the speed
// (below the bytes a second for the seconds given, the transfer ends). Tests shorten them. A stop asked
// for through `stop` (called on the transfer's thread while it waits, about once a second) gives the
// wait up, as the manager's stop request does.
struct TransferLimits {
    long connectSeconds = 30;
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 60;
    std::function<bool()> stop;
};

// One transfer object over the update server of the library folder's configuration ("server", the
// address with its scheme, http, https, ftp or ftps; "username" and "password", sent with every
// transfer as HTTP basic authentication or the FTP log-in). Documents are fetched into memory and
// unscrambled; files are streamed below the library folder. A transfer succeeds only when it completed:
// an HTTP error status fails, a connection that does not come up or a transfer that stalls times out,
// and a stop request of the manager aborts it. https checks the server's certificate; no redirect is
// followed, so the log-in never goes to another server. The log-in is never logged, nor told: a failure
// names the server by its address without one. One thread at a time; made for one operation.
class ImplantWebFTP {
public:
    using Configuration = std::map<std::string, std::string>;

    // Keeps the three (the manager asked whether a stop was requested; none: never) and sets up.
    ImplantWebFTP(InterfaceManager* manager, const Configuration& configuration, const std::string& libraryFolder,
                  const TransferLimits& limits = TransferLimits());
    ~ImplantWebFTP();
    ImplantWebFTP(const ImplantWebFTP&) = delete;
    ImplantWebFTP& operator=(const ImplantWebFTP&) = delete;

    // The transfer handle with the log-in; none, so that every transfer fails without a request, when
    // the configuration lacks the server, the user name or the password.
    bool Initialize();
    void Release();
    bool IsReady() const { return m_Handle != nullptr; }

    // The document at the path below the server, unscrambled.
    bool GetText(const std::string& remotePath, std::string& text);
    // The file at the path below the server into the path relative to the library folder (a relative
    // path without ".."), opened with the first byte received: an empty file writes nothing.
    bool DownloadFile(const std::string& remotePath, const std::string& localPath);

    // Whether the manager or the limits' stop asked for a stop (the transfers' progress callback).
    bool IsCancelled() const;
    // Why the last transfer (or the set-up) failed; none after one that succeeded.
    const TransferFailure& GetFailure() const { return m_Failure; }

private:
    std::string Address(const std::string& remotePath) const;
    bool Perform();
    // The failure of a transfer that libcurl ended with the code, its words and the HTTP status.
    void Failed(int code, const char* words, long status);

    InterfaceManager* m_Manager;
    void* m_Handle = nullptr;
    Configuration m_Configuration;
    std::string m_LibraryFolder;
    TransferLimits m_Limits;
    TransferFailure m_Failure;
};

} // namespace ImplantLibrary
