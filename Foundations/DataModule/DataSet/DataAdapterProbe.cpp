#include "DataSet/DataAdapterProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterSignature.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {

// Closes the descriptor on every path out.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path) : m_Descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (m_Descriptor >= 0) {
            ::close(m_Descriptor);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    int Get() const { return m_Descriptor; }

private:
    int m_Descriptor;
};

// Reads up to `wanted` bytes from the start; false on an error (an end of file is no error).
bool ReadStart(int descriptor, unsigned char* bytes, std::size_t wanted, std::size_t& got) {
    got = 0;
    while (got < wanted) {
        const ssize_t n = ::pread(descriptor, bytes + got, wanted - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

DataAdapterType::Enum ProbeDataAdapterType(const std::string& path) {
    if (path.empty()) {
        return DataAdapterType::None;
    }
    const ReadOnlyFile file(path);
    struct stat status {};
    // A folder opens for reading here too; only a regular file has bytes to probe.
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
        return DataAdapterType::None;
    }
    const std::size_t wanted =
        std::min<std::size_t>(static_cast<std::size_t>(status.st_size), GetSignatureProbeLength());
    // One byte more, kept zero, so that the text of a suite document always ends.
    std::vector<unsigned char> bytes(wanted + 1, 0);
    std::size_t got = 0;
    if (!ReadStart(file.Get(), bytes.data(), wanted, got) || got == 0) {
        return DataAdapterType::None;
    }
    return MatchFileSignature(bytes.data(), got);
}

DataAdapterType::Enum DetectDataAdapterType(const std::string& path) {
    return ProbeDataAdapterType(path);
}

bool IsSupportedDataFile(const std::string& path) {
    return ProbeDataAdapterType(path) != DataAdapterType::None;
}

std::unique_ptr<DataAdapter> CreateDataAdapterForFile(const std::string& path) {
    const DataAdapterType::Enum type = ProbeDataAdapterType(path);
    if (type == DataAdapterType::None) {
        return nullptr;
    }
    return CreateDataAdapter(type, path);
}

} // namespace Orvane::DataModule::DataAdapterModule
