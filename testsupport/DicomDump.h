#pragma once

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace OrvaneTest {

// Writes a DICOM file (explicit VR little endian) from dcmdump-style lines through DCMTK's dump2dcm;
// false when the tool fails or wrote nothing. Callers skip when dump2dcm is missing.
bool WriteDicomFromDump(const std::string& path, const std::string& dump);

// Dump lines of the suite's private custom-data sequence, one item per key with its text as value bytes.
std::string CustomDataDump(const std::vector<std::pair<std::string, std::string>>& items);
std::string CustomDataDump(const std::string& key, const std::string& value);

// A test of DICOM files it writes through dump2dcm into a folder of its own; skipped when dump2dcm is
// missing. The reader of the files is the test's to register.
class DicomDumpTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The file "<name>.dcm" of the folder, written from the dump; the test fails when it cannot be made.
    std::string File(const std::string& name, const std::string& dump);
    ScopedTempDir dir;
};

// dciodvfy's error lines for a file the suite's volume writer made, less those its own file format causes
// on purpose: the Image Type (and Frame Type) of a derived X-ray 3D volume carries "RESAMPLED" and the
// slice kind as its fourth and fifth values. Callers skip when dciodvfy is missing.
std::string DciodvfyErrors(const std::string& file);

} // namespace OrvaneTest
