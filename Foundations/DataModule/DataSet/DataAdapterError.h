#pragma once

#include <cstdint>
#include <string>

#include "DataSet/IDisposer.h"

namespace Orvane::DataModule::DataAdapterModule {

// The codes that the adapter core and the adapters set; the table of DataAdapterError holds the
// text of every code from 2 to 82.
namespace DataAdapterErrorCode {

enum Enum : int32_t {
    NoError = 1,
    UpdateConnectionNotInitialized = 3,
    UpdateNoAffectedRows = 4,
    UpdateWrongRowState = 5,
    FillConnectionNotInitialized = 8,
    OutOfMemory = 9,
    DicomOpenServerNotInitialized = 71,
    DicomTestServerNotInitialized = 72,
    DicomEchoFailed = 73,
    InsertCommandNotInitialized = 74,
    InsertCommandFailed = 75,
    StoreConnectionNotInitialized = 76,
    StoreRepositoryNotAccessible = 77,
    StoreRepositoryNotWritable = 78,
    FileConnectionNotInitialized = 79,
    FileConnectionFolderNotAccessible = 80,
    FileConnectionFolderNotWritable = 81,
    FileConnectionFileNotAccessible = 82,
};

} // namespace DataAdapterErrorCode

// The result record of an adapter, a command or a connection: a code of the fixed table (1 = no
// error), the back end's own error number and a text. The object that fails fills its own
// record; the adapter that ran it copies that record into its own.
class DataAdapterError : public IDisposer {
public:
    explicit DataAdapterError(int32_t defaultNativeCode = 0);
    DataAdapterError(const DataAdapterError& other);
    DataAdapterError& operator=(const DataAdapterError& other);
    ~DataAdapterError() override;

    // Reset; the flag plays no part.
    void Dispose(bool disposing) override;

    // Code 1, the default native code, no message.
    void Reset();
    // Stores the three as given: the caller chooses the message (the table text, a back end's
    // text, or none).
    void Set(int32_t code, int32_t nativeCode, const std::string& message);
    // Every field, the default native code included.
    void CopyFrom(const DataAdapterError& other);

    bool HasError() const { return m_Code != DataAdapterErrorCode::NoError; }
    int32_t GetCode() const { return m_Code; }
    int32_t GetNativeCode() const { return m_NativeCode; }
    int32_t GetDefaultNativeCode() const { return m_DefaultNativeCode; }
    const std::string& GetMessage() const { return m_Message; }

    // The table text of this error's code; empty for 0, 1 and codes outside 2..82.
    std::string GetCodeText() const;
    // The group of the code: 0 no error, 1 adapter operation, 2 database and patient record,
    // 3 DICOM connection and storage command, 4 storage request repository, 5 connection to a
    // file or folder, -1 anything else.
    int32_t GetCategory() const;

    static std::string GetCodeText(int32_t code);
    static int32_t GetCategory(int32_t code);

private:
    int32_t m_DefaultNativeCode;
    int32_t m_Code;
    int32_t m_NativeCode;
    std::string m_Message;
};

} // namespace Orvane::DataModule::DataAdapterModule
