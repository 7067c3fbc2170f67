#pragma once

#include <map>
#include <string>

namespace ImplantLibrary {

class InterfaceManager;

// How long a transfer may wait before it gives up: the time to connect, and a floor on the speed
// (below the bytes a second for the seconds given, the transfer ends). Tests shorten them.
struct TransferLimits {
    long connectSeconds = 30;
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 60;
};

// One transfer object over the update server of the library folder's configuration ("server", the
// address with its scheme, http, https, ftp or ftps; "username" and "password", sent with every
// transfer as HTTP basic authentication or the FTP log-in). Documents are fetched into memory and
// unscrambled; files are streamed below the library folder. A transfer succeeds only when it completed:
// an HTTP error status fails, a connection that does not come up or a transfer that stalls times out,
// and a stop request of the manager aborts it. https checks the server's certificate; no redirect is
// followed, so the log-in never goes to another server. Neither the log-in nor the addresses are
// logged. One thread at a time; made for one operation.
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

    // Whether the manager asked for a stop (the transfers' progress callback). Any thread.
    bool IsCancelled() const;

private:
    std::string Address(const std::string& remotePath) const;
    bool Perform();

    InterfaceManager* m_Manager;
    void* m_Handle = nullptr;
    Configuration m_Configuration;
    std::string m_LibraryFolder;
    TransferLimits m_Limits;
};

} // namespace ImplantLibrary
