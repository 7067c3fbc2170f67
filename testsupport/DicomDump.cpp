#include "DicomDump.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <cstdio>

namespace OrvaneTest {

bool WriteDicomFromDump(const std::string& path, const std::string& dump) {
    const std::string dumpPath = path + ".dump";
    WriteFile(dumpPath, "(0002,0010) UI =LittleEndianExplicit\n" + dump);
    // Payloads written as hexadecimal bytes make long lines.
    const bool ran = RunTool({"dump2dcm", "--line", "1000000", "--write-xfer-little", dumpPath, path}).Succeeded();
    std::remove(dumpPath.c_str());
    // The tool answers success even when it refused a damaged dump and wrote nothing.
    return ran && !ReadFile(path).empty();
}

std::string CustomDataDump(const std::vector<std::pair<std::string, std::string>>& items) {
    static const char* const hex = "0123456789abcdef";
    std::string lines = "(0009,0011) LO [VANTEL]\n(0009,11a0) SQ (Sequence with undefined length)\n";
    for (const auto& [key, value] : items) {
        std::string bytes;
        for (const unsigned char c : value) {
            bytes += bytes.empty() ? "" : "\\";
            bytes += hex[c >> 4];
            bytes += hex[c & 15];
        }
        lines += "(fffe,e000) na (Item with undefined length)\n(0009,0011) LO [VANTEL]\n(0009,11a1) LO [" + key +
                 "]\n(0009,11a2) UL " + std::to_string(value.size()) + "\n(0009,11a3) OB " + bytes +
                 "\n(fffe,e00d) na (ItemDelimitationItem)\n";
    }
    return lines + "(fffe,e0dd) na (SequenceDelimitationItem)\n";
}

std::string CustomDataDump(const std::string& key, const std::string& value) {
    return CustomDataDump({{key, value}});
}

} // namespace OrvaneTest
