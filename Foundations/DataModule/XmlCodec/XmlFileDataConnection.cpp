/*
 * Checks whether an adapter's XML file path can serve for reading or for writing, without opening
 * the file. Open hands over to Test, which stops at the first unmet condition and reports it
 * through Fail, under the code given at construction.
 */
#include "XmlCodec/XmlFileDataConnection.h"

#include "Common/PathFunctions.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

XmlFileDataConnection::XmlFileDataConnection(DataAdapterType::Enum adapterType, const ErrorCodes& codes,
                                             const std::string& path)
    : DataConnection(adapterType), m_Codes(codes), m_Path(path) {}

XmlFileDataConnection::~XmlFileDataConnection() = default;

bool XmlFileDataConnection::IsValid() const {
    return !m_Path.empty();
}

bool XmlFileDataConnection::Open(bool forReading) {
    return Test(forReading);
}

bool XmlFileDataConnection::Close() {
    return true;
}

bool XmlFileDataConnection::Test(bool forReading) {
    if (m_Path.empty()) {
        return Fail(m_Codes.noPath);
    }
    if (forReading) {
        return PathIsFile(m_Path) || Fail(m_Codes.fileMissing);
    }
    const std::string folder = PathParent(m_Path);
    if (!PathIsDirectory(folder)) {
        return Fail(m_Codes.folderMissing);
    }
    return PathIsWritable(folder) || Fail(m_Codes.folderNotWritable);
}

// Answers false so that a check can end in "condition || Fail(code)". A test that passes does not
// touch the error.
bool XmlFileDataConnection::Fail(int32_t code) {
    GetError().Set(code, 0, DataAdapterError::GetCodeText(code));
    return false;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
