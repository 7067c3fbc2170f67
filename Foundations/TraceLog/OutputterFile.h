#pragma once

#include "TraceLog/Outputter.h"

#include <cstdint>
#include <cstdio>

namespace Foundations::TraceLog {

// A text file moved aside to "<path>.old" when it is found larger than its limit at open.
class OutputterFile : public Outputter {
public:
    static constexpr int32_t DefaultSizeLimit = 1048576;

    // A limit of 0 means 1 MiB.
    OutputterFile(const std::string& path, int32_t sizeLimit);
    ~OutputterFile() override;

    bool Open() override;
    bool Close() override;
    bool IsOpen() override;
    bool Write(const std::string& text) override;

    bool Seek(int64_t offset, int origin);
    bool WriteBytes(const void* data, size_t length);
    bool Flush();
    bool OpenWithMode(const char* mode);
    bool RotateIfLarger();
    bool Rotate();

    const std::string& GetPath() const { return m_Path; }
    int32_t GetSizeLimit() const { return m_SizeLimit; }

private:
    std::string m_Path;
    int32_t m_SizeLimit;
    std::FILE* m_File = nullptr;
};

} // namespace Foundations::TraceLog

namespace TraceLog = Foundations::TraceLog;
