#pragma once

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace OrvaneTest {

// A new folder under TMPDIR (else /tmp), named the prefix and six characters nobody can guess; ""
// when it cannot be made.
inline std::string MakeWorkFolder(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + prefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) != nullptr ? std::string(buffer.data()) : std::string();
}

// The folder with everything in it; nothing for an empty path.
inline void RemoveWorkFolder(const std::string& path) {
    std::error_code ignored;
    if (!path.empty()) {
        std::filesystem::remove_all(path, ignored);
    }
}

// The folder of a fuzz process's own, for the files a target writes: made under a name nobody can
// guess, removed with everything in it when the object goes (a target keeps one as a function-local
// static). Header only: fuzz targets link no test library.
class FuzzWorkFolder {
public:
    FuzzWorkFolder() : m_Path(MakeWorkFolder("orvane-fuzz-")) {}
    ~FuzzWorkFolder() { RemoveWorkFolder(m_Path); }
    FuzzWorkFolder(const FuzzWorkFolder&) = delete;
    FuzzWorkFolder& operator=(const FuzzWorkFolder&) = delete;

    // The process's folder, made on first use; a run that cannot make it stops at once.
    static const FuzzWorkFolder& Process() {
        static const FuzzWorkFolder folder;
        if (folder.Path().empty()) {
            std::abort();
        }
        return folder;
    }

    // Empty when the folder could not be made.
    const std::string& Path() const { return m_Path; }
    std::string File(const std::string& name) const { return m_Path + "/" + name; }
    // Writes the bytes as the file of that name in the folder, replacing what it held; false when the
    // file could not be written whole. A plain write: the input of each run needs no flush or rename.
    bool Write(const std::string& name, const void* data, std::size_t size) const {
        return WriteFile(File(name), data, size);
    }
    // The same for a file by its path.
    static bool WriteFile(const std::string& path, const void* data, std::size_t size) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        return !out.fail();
    }
    // The names of what the folder holds, in no order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator it(m_Path, error), end; !error && it != end;
             it.increment(error)) {
            names.push_back(it->path().filename().string());
        }
        return names;
    }
    // Removes everything in the folder, keeping the folder.
    void Empty() const {
        std::error_code ignored;
        for (const std::string& name : Names()) {
            std::filesystem::remove_all(File(name), ignored);
        }
    }

private:
    std::string m_Path;
};

} // namespace OrvaneTest
