#pragma once

#include <cstdint>
#include <string>

#include "DataSet/DataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The connection of an adapter that keeps its store in one XML file: the file's path. Opening only
// tests the path for the purpose, takes no lock and changes no file; closing does nothing. Each
// family of adapters reports the outcomes of the test under codes of its own.
class XmlFileDataConnection : public DataConnection {
public:
    struct ErrorCodes {
        int32_t noPath;            // the path is empty
        int32_t fileMissing;       // reading: the path names no file (a folder, nothing)
        int32_t folderMissing;     // writing: the path's folder is no folder
        int32_t folderNotWritable; // writing: the folder cannot be written
    };

    XmlFileDataConnection(DataAdapterType::Enum adapterType, const ErrorCodes& codes,
                          const std::string& path = std::string());
    ~XmlFileDataConnection() override;

    // The path is not empty.
    bool IsValid() const override;
    // What Test does.
    bool Open(bool forReading) override;
    // True; nothing stays open.
    bool Close() override;
    // Reading: the path names an existing file. Writing: the path's folder (none for a bare file name)
    // exists and can be written.
    // A failure leaves its code with the code's message in the error.
    bool Test(bool forReading) override;

    const std::string& GetPath() const { return m_Path; }
    void SetPath(const std::string& path) { m_Path = path; }

private:
    bool Fail(int32_t code);

    ErrorCodes m_Codes;
    std::string m_Path;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
