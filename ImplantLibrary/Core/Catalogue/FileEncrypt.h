#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::ZipModule {
class ZipArchiveReader;
}

namespace Vantel {
class Settings;
}

namespace ImplantLibrary {

// The implant library's model files: the makers' files are zip archives whose one entry, an object3D
// text, is enciphered with the zip format's traditional encryption under one password for all of
// them; the files the user made are plain text. Texts are UTF-8.
namespace FileEncrypt {

// The password of the makers' model files, a setting the installation supplies in the suite's
// machine-wide store (never in the code, never logged).
class ModelFilePassword {
public:
    static const char* const SettingKey;
    // The store's value; empty when the store has none (enciphered files then do not read).
    static std::string Read(const Vantel::Settings& store);
};

// The largest model file read: a mesh of the library holds far less.
constexpr uint64_t MaxModelFileSize = uint64_t(256) << 20;

class IFile {
public:
    // Opens the archive at the path (when not open yet) for reads with the password.
    virtual bool open(const std::string& path, const std::string& password) = 0;
    virtual bool close() = 0;
    virtual bool isOpen() = 0;
    // The archive's first entry, deciphered with the password.
    virtual bool read(std::string& text) = 0;
    virtual ~IFile() = default;
};

// A zip archive read through the zip library's reader: open when the file is an archive the reader
// takes (its entry names checked) with at least one entry. Reading answers the whole first entry, or
// false when it cannot be deciphered with the password (a wrong one fails the entry's checksum), is
// damaged or larger than it declares.
class CFile : public IFile {
public:
    CFile(const std::string& path, const std::string& password);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool open(const std::string& path, const std::string& password) override;
    bool close() override;
    bool isOpen() override;
    bool read(std::string& text) override;

private:
    std::string m_Path;
    std::string m_Password;
    bool m_Open = false;
    std::unique_ptr<Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveReader> m_Archive;
    std::string m_FirstEntry;
};

} // namespace FileEncrypt

// The first entry of the archive at the path, deciphered with the password.
bool readEncryptedFile(const std::string& path, const std::string& password, std::string& text);
// Every line of the text file without its line end, the lines joined with nothing between them.
bool readPlainFile(const std::string& path, std::string& text);
// A library file: enciphered with the machine-wide model file password, else plain text. Bytes that
// are not UTF-8 give an empty text. The result is that of the read used last.
bool readLibraryFile(const std::string& path, std::string& text);

} // namespace ImplantLibrary
