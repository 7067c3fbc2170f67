#pragma once

#include "DataSources/IOWrapperBase.h"

#include <functional>
#include <memory>

// The process-wide holder of the current data source.
class IOWrapperManager {
public:
    enum Mode : int32_t { ArchiveServer = 0, FileSystem = 1, None = 2 };

    // Makes the archive-server source for a reference in place of IOWrapper::IOTarvosWrapper; an empty maker
    // brings that source back.
    using ArchiveSourceMaker = std::function<std::unique_ptr<IOWrapper::IOWrapperBase>(
        const wxString& reference, const wxString& applicationName, const wxString& applicationVersion)>;
    static void SetArchiveSourceMaker(ArchiveSourceMaker maker);

    // Made on first use holding a file-system source on an empty path.
    static IOWrapperManager& Instance();

    // Replaces the source: a file-system source on the input for a non-zero mode, the archive server's for 0
    // (the installed maker's, when one is installed).
    // Answers whether a source exists; whether the input was usable tells the source's volume UID.
    bool Create(int32_t& mode, const wxString& input, const wxString& applicationName,
                const wxString& applicationVersion);
    IOWrapper::IOWrapperBase* GetWrapper() const { return m_Wrapper.get(); }
    int32_t GetMode() const { return m_Mode; }
    // A file-system source whose input opened no volume takes back the file table its opening wrote
    // into the input's folder, which is left as it was.
    void ForgetFailedOpening();
    // The file-system source's opening ended for memory it could not have (its error text tells it).
    bool OpeningLackedMemory() const;
    // Deletes the source and detaches the data sources' log.
    void Release();

private:
    IOWrapperManager();

    std::unique_ptr<IOWrapper::IOWrapperBase> m_Wrapper;
    int32_t m_Mode = None;
};
