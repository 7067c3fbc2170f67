/*
 * Keeps one data source for the whole process and swaps it on request between the file system and
 * the archive server. Create and Release destroy the source held so far, so a pointer taken
 * earlier from GetWrapper is dangling after either call.
 */
#include "DataSources/IOWrapperManager.h"

#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOTarvosWrapper.h"
#include "DataSources/PersistenceLog.h"

namespace {

IOWrapperManager::ArchiveSourceMaker& Maker() {
    // A function-local static is built on first use, so a maker can be installed even during
    // static initialisation.
    static IOWrapperManager::ArchiveSourceMaker maker;
    return maker;
}

} // namespace

void IOWrapperManager::SetArchiveSourceMaker(ArchiveSourceMaker maker) {
    Maker() = std::move(maker);
}

IOWrapperManager::IOWrapperManager()
    : m_Wrapper(std::make_unique<IOWrapper::IOFSWrapper>(wxFileName(), wxString(), wxString())), m_Mode(FileSystem) {}

IOWrapperManager& IOWrapperManager::Instance() {
    static IOWrapperManager manager;
    return manager;
}

bool IOWrapperManager::Create(int32_t& mode, const wxString& input, const wxString& applicationName,
                              const wxString& applicationVersion) {
    // The old source is gone and the mode is None before the new one is built, so a throwing
    // constructor leaves no stale pair behind.
    m_Wrapper.reset();
    m_Mode = None;
    if (mode != 0) {
        m_Wrapper = std::make_unique<IOWrapper::IOFSWrapper>(wxFileName(input), applicationName, applicationVersion);
        m_Mode = FileSystem;
    } else {
        m_Wrapper = Maker() ? Maker()(input, applicationName, applicationVersion)
                            : std::make_unique<IOWrapper::IOTarvosWrapper>(input, applicationName, applicationVersion);
        // An installed maker may return null; the mode then stays None and Create answers false.
        m_Mode = m_Wrapper ? ArchiveServer : None;
    }
    return m_Wrapper != nullptr;
}

void IOWrapperManager::ForgetFailedOpening() {
    if (auto* files = dynamic_cast<IOWrapper::IOFSWrapper*>(m_Wrapper.get()))
        files->ForgetFailedOpening();
}

bool IOWrapperManager::OpeningLackedMemory() const {
    const auto* files = dynamic_cast<const IOWrapper::IOFSWrapper*>(m_Wrapper.get());
    return files != nullptr && files->OpeningLackedMemory();
}

void IOWrapperManager::Release() {
    m_Wrapper.reset();
    m_Mode = None;
    IOWrapper::PersistenceLog::Release();
}
