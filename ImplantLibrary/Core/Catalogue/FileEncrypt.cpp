#include "Catalogue/FileEncrypt.h"

#include <vector>

#include "Manager/LibraryFolder.h"
#include "Settings/Settings.h"
#include "Win32/FileReplace.h"
#include "Zip/ZipArchiveReader.h"

#include <wx/strconv.h>

namespace ImplantLibrary {

namespace FileEncrypt {

using Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveReader;

const char* const ModelFilePassword::SettingKey = "ImplantLibrary/ModelFilePassword";

std::string ModelFilePassword::Read(const Vantel::Settings& store) {
    return store.Value(SettingKey, std::string());
}

CFile::CFile(const std::string& path, const std::string& password) {
    open(path, password);
}

CFile::~CFile() {
    close();
}

bool CFile::open(const std::string& path, const std::string& password) {
    m_Path = path;
    m_Password = password;
    if (m_Open) {
        return true;
    }
    std::string bytes;
    if (!Platform::Win32::ReadFileContents(path, bytes, MaxModelFileSize)) {
        return false;
    }
    auto archive = std::make_unique<ZipArchiveReader>(std::move(bytes));
    std::vector<std::string> names;
    if (!archive->IsOpen() || !archive->ListNames(names) || names.empty()) {
        return false;
    }
    m_FirstEntry = names.front();
    m_Archive = std::move(archive);
    m_Open = true;
    return true;
}

bool CFile::close() {
    if (!m_Open) {
        return false;
    }
    m_Archive.reset();
    m_FirstEntry.clear();
    m_Open = false;
    return true;
}

bool CFile::isOpen() {
    return m_Open;
}

bool CFile::read(std::string& text) {
    if (!m_Open) {
        return false;
    }
    // Entries are found by name without regard to case from the first one on: the first entry's name
    // finds the first entry.
    return m_Archive->ReadEntry(m_FirstEntry, m_Password, text);
}

} // namespace FileEncrypt

bool readEncryptedFile(const std::string& path, const std::string& password, std::string& text) {
    FileEncrypt::CFile file(path, password);
    if (!file.isOpen()) {
        return false;
    }
    const bool read = file.read(text);
    file.close();
    return read;
}

bool readPlainFile(const std::string& path, std::string& text) {
    if (path.empty()) {
        return false;
    }
    text.clear();
    std::string bytes;
    if (!Platform::Win32::ReadFileContents(path, bytes, FileEncrypt::MaxModelFileSize)) {
        return false;
    }
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A line ends with LF, or with CR LF as files made on other systems end theirs.
        if (bytes[i] == '\n' || (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            continue;
        }
        text.push_back(bytes[i]);
    }
    return true;
}

bool readLibraryFile(const std::string& path, std::string& text) {
    std::string bytes;
    bool read = readEncryptedFile(path, FileEncrypt::ModelFilePassword::Read(MachineStore()), bytes);
    if (!read) {
        read = readPlainFile(path, bytes);
    }
    text.clear();
    // Measured by the toolkit's converter, which refuses what is not UTF-8, without converting.
    if (bytes.empty() || wxConvUTF8.ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED) {
        text = std::move(bytes);
    }
    return read;
}

} // namespace ImplantLibrary
