/*
 * Fetches documents and files from the configured update server through one libcurl handle.
 * Initialize sets the options that hold for the handle's whole life, while GetText and
 * DownloadFile set the address and the write callback for each request and then hand over to
 * Perform. During the transfer libcurl calls back into WriteToText or WriteToFile with the data,
 * and into IsTransferCancelled to learn whether to stop. Perform judges the outcome, and Failed
 * turns a libcurl code into the TransferFailure that GetFailure returns. A null m_Handle means
 * that set-up did not succeed, and both fetching methods then return before touching libcurl.
 */
#include "Web/ImplantWebFTP.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>
#include <system_error>

#include <wx/log.h>

#include "FileUtils/FileUtilsUTF8.h"
#include "Manager/InterfaceManager.h"
#include "Web/ServerDocuments.h"
#include "Web/TextScrambler.h"

namespace ImplantLibrary {

namespace {

// The protocols an update server may speak; anything else (file, scp, ...) in the address fails.
const char* const ServerProtocols = "http,https,ftp,ftps";
// A document read into memory is a listing or a catalogue: far less than this.
constexpr size_t MaxDocumentBytes = size_t(256) << 20;

// libcurl's global state, set up once for the process (its set-up is not to be raced) and left to
// the process's end.
bool GlobalReady() {
    // The outcome of the one attempt is kept: if it fails, later callers get false without another
    // try.
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; });
    return ready;
}

// The header holds the handle as void*, so that its users need not include curl.h; this cast
// brings the type back.
CURL* Handle(void* handle) {
    return static_cast<CURL*>(handle);
}

// libcurl's write callback for GetText. Returning a count other than the one handed in makes
// libcurl end the transfer with a write error, which Failed reports as Kind::Other.
size_t WriteToText(char* data, size_t size, size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    const size_t length = size * count;
    // Compared by subtraction so that no sum can overflow. The text never grows past
    // MaxDocumentBytes, so the difference cannot wrap below zero either.
    if (length > MaxDocumentBytes - text.size()) {
        return 0;
    }
    text.append(data, length);
    return length;
}

// One file download: the local path, the file opened with the first chunk.
struct DownloadTarget {
    std::string path;
    std::FILE* file = nullptr;
};

// libcurl's write callback for DownloadFile. The file is opened here and not before the request,
// so a server that cannot be reached leaves the local path untouched. DownloadFile closes it,
// since this callback is not told which chunk is the last.
size_t WriteToFile(char* data, size_t size, size_t count, void* target) {
    auto& download = *static_cast<DownloadTarget*>(target);
    const size_t length = size * count;
    if (download.file == nullptr) {
        if (download.path.empty()) {
            return 0;
        }
        download.file = FileUtilsUTF8::OpenFile(download.path, "wb");
        if (download.file == nullptr) {
            return 0;
        }
    }
    // A short write, such as on a full disk, is returned as 0 so that the transfer ends at once.
    return std::fwrite(data, 1, length, download.file) == length ? length : 0;
}

// libcurl's progress callback; the four ignored numbers are byte counts. A result other than 0
// ends the transfer with CURLE_ABORTED_BY_CALLBACK, which Failed turns into Kind::Stopped.
int IsTransferCancelled(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const ImplantWebFTP*>(transfer)->IsCancelled() ? 1 : 0;
}

} // namespace

ImplantWebFTP::ImplantWebFTP(InterfaceManager* manager, const Configuration& configuration,
                             const std::string& libraryFolder, const TransferLimits& limits)
    : m_Manager(manager), m_Configuration(configuration), m_LibraryFolder(libraryFolder), m_Limits(limits) {
    // The result is not lost: IsReady tells whether the set-up worked and GetFailure why not.
    Initialize();
}

ImplantWebFTP::~ImplantWebFTP() {
    Release();
}

// Can be called again: the old handle is released first. The failure is filled in step by step and
// cleared only at the end, so each early return leaves its own reason behind.
bool ImplantWebFTP::Initialize() {
    Release();
    m_Failure = TransferFailure();
    const auto server = m_Configuration.find("server");
    const auto user = m_Configuration.find("username");
    const auto password = m_Configuration.find("password");
    // An empty server counts as none, whereas the user name and password need only be present and
    // may be empty.
    if (server == m_Configuration.end() || server->second.empty()) {
        m_Failure.kind = TransferFailure::Kind::NoServer;
        return false;
    }
    // Set before the log-in is checked, because the message for NoLogIn names the server.
    m_Failure.server = ShownServerAddress(server->second);
    if (user == m_Configuration.end() || password == m_Configuration.end()) {
        m_Failure.kind = TransferFailure::Kind::NoLogIn;
        return false;
    }
    CURL* handle = GlobalReady() ? curl_easy_init() : nullptr;
    if (handle == nullptr) {
        m_Failure.kind = TransferFailure::Kind::Other;
        m_Failure.reason = "the transfer cannot be set up";
        return false;
    }
    // The log-in goes as its two parts: a user name holding ":" stays whole.
    const bool ready = curl_easy_setopt(handle, CURLOPT_USERNAME, user->second.c_str()) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_PASSWORD, password->second.c_str()) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, ServerProtocols) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_UNRESTRICTED_AUTH, 0L) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, m_Limits.connectSeconds) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, m_Limits.lowSpeedBytesPerSecond) ==
                           CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, m_Limits.lowSpeedSeconds) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &IsTransferCancelled) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this) == CURLE_OK &&
                       curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    // The chain above stops at the first option libcurl refuses. The handle is then thrown away
    // whole, so no transfer runs without the certificate checks, the protocol limit or the
    // timeouts.
    if (!ready) {
        curl_easy_cleanup(handle);
        m_Failure.kind = TransferFailure::Kind::Other;
        m_Failure.reason = "the transfer cannot be set up";
        return false;
    }
    // Stored only now, so a handle in m_Handle has every option above. Its progress data is this
    // object's address, which stays valid because the class cannot be copied and the destructor
    // releases the handle.
    m_Handle = handle;
    m_Failure = TransferFailure();
    return true;
}

// Setting the pointer to null lets Initialize and the destructor call this whether or not a handle
// exists, without freeing one twice.
void ImplantWebFTP::Release() {
    if (m_Handle != nullptr) {
        curl_easy_cleanup(Handle(m_Handle));
        m_Handle = nullptr;
    }
}

// Either source is enough. The manager may be null and stop may be an empty function, which would
// throw if called, so both are tested before use.
bool ImplantWebFTP::IsCancelled() const {
    return (m_Manager != nullptr && m_Manager->IsCancelRequested()) || (m_Limits.stop && m_Limits.stop());
}

// Needs a handle: Initialize creates one only after finding "server", so at() does not throw here.
// With the server S, the path "a b/c#1" becomes "S/a%20b/c%231".
std::string ImplantWebFTP::Address(const std::string& remotePath) const {
    // Each piece of the path escaped, so that a name with blanks or "#" stays one path piece.
    std::string address = m_Configuration.at("server");
    std::string::size_type start = 0;
    // The test is <= so that the piece after a final slash is handled too: "a/" gives the pieces
    // "a" and "", hence "S/a/". An empty path gives one empty piece, hence "S/".
    while (start <= remotePath.size()) {
        std::string::size_type end = remotePath.find('/', start);
        if (end == std::string::npos) {
            end = remotePath.size();
        }
        const std::string piece = remotePath.substr(start, end - start);
        char* escaped = curl_easy_escape(Handle(m_Handle), piece.c_str(), static_cast<int>(piece.size()));
        address += "/";
        address += escaped != nullptr ? escaped : "";
        curl_free(escaped);
        start = end + 1;
    }
    return address;
}

// Runs the request that the caller has put on the handle; the address, the write callback and its
// target must be set beforehand. On return m_Failure is empty for a success and holds the reason
// otherwise.
bool ImplantWebFTP::Perform() {
    CURL* handle = Handle(m_Handle);
    m_Failure = TransferFailure();
    m_Failure.server = ShownServerAddress(m_Configuration.at("server"));
    char words[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, words);
    const CURLcode code = curl_easy_perform(handle);
    // The buffer is local to this call and the handle outlives it, so libcurl must not keep the
    // pointer.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, nullptr);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        Failed(code, words, status);
        return false;
    }
    // Error statuses fail the transfer already; an answer that is no content (a redirect, which is not
    // followed, or an informational answer) fails too. FTP's replies are not HTTP statuses.
    const char* scheme = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_SCHEME, &scheme) != CURLE_OK || scheme == nullptr) {
        Failed(CURLE_UNSUPPORTED_PROTOCOL, "", 0);
        return false;
    }
    const std::string protocol = scheme;
    // The scheme is compared in both spellings because libcurl's releases differ in its case. A
    // 302 arrives here with CURLE_OK, since FAILONERROR acts from 400 upwards, and is reported as
    // Kind::Status with the number 302.
    if ((protocol == "HTTP" || protocol == "HTTPS" || protocol == "http" || protocol == "https") &&
        (status < 200 || status >= 300)) {
        m_Failure.kind = TransferFailure::Kind::Status;
        m_Failure.number = status;
        return false;
    }
    m_Failure = TransferFailure();
    return true;
}

// Reads further details from the handle, so it must run before the next transfer replaces them. It
// also serves requests that could not be set up, with empty words and status 0.
void ImplantWebFTP::Failed(int code, const char* words, long status) {
    using Kind = TransferFailure::Kind;
    m_Failure = TransferFailure();
    m_Failure.server = ShownServerAddress(m_Configuration.at("server"));
    long systemError = 0;
    curl_easy_getinfo(Handle(m_Handle), CURLINFO_OS_ERRNO, &systemError);
    // The system's own reason where it gave one ("Connection refused"), else the transfer's words.
    m_Failure.reason =
        systemError != 0 ? std::error_code(static_cast<int>(systemError), std::generic_category()).message()
        : words != nullptr && words[0] != '\0' ? std::string(words)
                                               : std::string(curl_easy_strerror(static_cast<CURLcode>(code)));
    // Grouped by what the user can be told. A rejected certificate counts as unreachable although
    // the server did answer, and the reason text carries the difference.
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        m_Failure.kind = Kind::Unreachable;
        break;
    case CURLE_HTTP_RETURNED_ERROR:
        m_Failure.kind = Kind::Status;
        m_Failure.number = status;
        break;
    case CURLE_OPERATION_TIMEDOUT: {
        // No connection within its time, or a connection that brought nothing for the low speed's.
        curl_off_t connected = 0;
        curl_easy_getinfo(Handle(m_Handle), CURLINFO_CONNECT_TIME_T, &connected);
        m_Failure.kind = Kind::Silent;
        // A connect time of 0 means the connection never came up. With the default limits the user
        // is told 30 seconds in that case and 60 for a transfer that stalled later.
        m_Failure.number = connected == 0 ? m_Limits.connectSeconds : m_Limits.lowSpeedSeconds;
        break;
    }
    case CURLE_ABORTED_BY_CALLBACK:
        m_Failure.kind = Kind::Stopped;
        break;
    // Also takes the write errors raised by the two write callbacks and a log-in refused by an FTP
    // server.
    default:
        m_Failure.kind = Kind::Other;
        break;
    }
}

// The raw bytes go into a buffer of their own, so text holds either the unscrambled document or
// nothing.
bool ImplantWebFTP::GetText(const std::string& remotePath, std::string& text) {
    text.clear();
    // m_Failure is left alone and still tells why the set-up failed.
    if (m_Handle == nullptr) {
        return false;
    }
    std::string received;
    CURL* handle = Handle(m_Handle);
    const std::string address = Address(remotePath);
    // Set for every request, because the handle keeps its options and the last write target was a
    // local variable of a call that has ended.
    if (curl_easy_setopt(handle, CURLOPT_DIRLISTONLY, 0L) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteToText) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str()) != CURLE_OK) {
        Failed(CURLE_FAILED_INIT, "", 0);
        return false;
    }
    if (!Perform()) {
        return false;
    }
    // An empty answer fails here as well, since an empty text does not unscramble. Perform has
    // cleared the failure by then, so this one carries no server name; Updater::NoList adds it.
    if (!TextScrambler::Unscramble(received, text)) {
        wxLogError("ImplantWebFTP:: cannot understand the flux");
        m_Failure.kind = TransferFailure::Kind::Unreadable;
        return false;
    }
    return true;
}

// The bytes are stored as received, without unscrambling. The local path is checked before it is
// joined to the library folder, so a ".." in it cannot lead outside.
bool ImplantWebFTP::DownloadFile(const std::string& remotePath, const std::string& localPath) {
    if (m_Handle == nullptr || !IsSafeRelativePath(localPath)) {
        return false;
    }
    DownloadTarget target;
    target.path = FileUtilsUTF8::JoinPath(m_LibraryFolder, localPath);
    CURL* handle = Handle(m_Handle);
    const std::string address = Address(remotePath);
    // Perform stands last in the chain, so no request is sent unless all four options were
    // accepted.
    bool done = curl_easy_setopt(handle, CURLOPT_DIRLISTONLY, 0L) == CURLE_OK &&
                curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteToFile) == CURLE_OK &&
                curl_easy_setopt(handle, CURLOPT_WRITEDATA, &target) == CURLE_OK &&
                curl_easy_setopt(handle, CURLOPT_URL, address.c_str()) == CURLE_OK && Perform();
    if (target.file != nullptr) {
        // fclose comes first in the condition so that the file is closed after a failed transfer
        // too. Its result counts because buffered bytes may reach the disk only now.
        done = std::fclose(target.file) == 0 && done;
    }
    return done;
}

} // namespace ImplantLibrary
