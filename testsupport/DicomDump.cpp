/*
 * Turns dump text into DICOM files through dump2dcm and filters what dciodvfy reports about a
 * file. CustomDataDump makes the lines of one private sequence, which a test can join to its own
 * dump lines. DicomDumpTest::File passes such text to WriteDicomFromDump, which puts the file in
 * the fixture's temporary folder.
 */
#include "DicomDump.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <cstdio>
#include <sstream>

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
        // The bytes must be unsigned: as a signed char, 0xe9 would be negative and index outside
        // the table. The text "AB" becomes 41\42, the backslash parting the bytes.
        for (const unsigned char c : value) {
            bytes += bytes.empty() ? "" : "\\";
            bytes += hex[c >> 4];
            bytes += hex[c & 15];
        }
        // A private creator reserves its block only within its own data set, so each item repeats
        // it. The length is stored apart because DICOM pads OB values to even length: "abc" has
        // length 3 but takes 4 bytes.
        lines += "(fffe,e000) na (Item with undefined length)\n(0009,0011) LO [VANTEL]\n(0009,11a1) LO [" + key +
                 "]\n(0009,11a2) UL " + std::to_string(value.size()) + "\n(0009,11a3) OB " + bytes +
                 "\n(fffe,e00d) na (ItemDelimitationItem)\n";
    }
    return lines + "(fffe,e0dd) na (SequenceDelimitationItem)\n";
}

std::string CustomDataDump(const std::string& key, const std::string& value) {
    return CustomDataDump({{key, value}});
}

void DicomDumpTest::SetUp() {
    if (!HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is not installed: no DICOM fixtures";
}

std::string DicomDumpTest::File(const std::string& name, const std::string& dump) {
    const std::string path = dir.File(name + ".dcm");
    // An EXPECT lets the function still return a value, which an ASSERT does not allow; the test
    // is marked as failed and goes on with the path.
    EXPECT_TRUE(WriteDicomFromDump(path, dump)) << name;
    return path;
}

std::string DciodvfyErrors(const std::string& file) {
    static const char* const ownFormat[] = {"Element=<ImageType> Module=<XRay3DImage>",
                                            "Element=<FrameType> Module=<XRay3DFrameTypeMacro>",
                                            "value 4 of attribute <Image Type>",
                                            "value 4 of attribute <Frame Type>"};
    const ToolResult check = RunTool({"dciodvfy", file}, ToolErrors::Capture);
    std::istringstream lines(check.output);
    std::string line, errors;
    while (std::getline(lines, line)) {
        bool expected = false;
        for (const char* known : ownFormat)
            expected = expected || line.find(known) != std::string::npos;
        // Searching backwards from position 0 matches only at the start, so a line that mentions
        // "Error" further on is not taken.
        if (line.rfind("Error", 0) == 0 && !expected)
            errors += line + "\n";
    }
    return errors;
}

} // namespace OrvaneTest
