#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AccessNode.h"
#include "DicomVendor/DcmAcc32.h"

class DcmDicomDir;
class DcmDirectoryRecord;

// A list of directory records, owned by its DICOMDIR.
struct DcAccListTag {
    std::vector<DcAccRecordTag*> records;
};

// One directory record of an open DICOMDIR, with what the library has handed out for it: its node,
// its texts, the list of the records below it and the caller's client data.
struct DcAccRecordTag {
    DcAccRecordTag(DcAccDicomDirTag& owner, DcmDirectoryRecord& record);
    ~DcAccRecordTag();

    // The raw text of an element of the record up to its first zero byte; null when it is absent.
    const char* Text(std::uint16_t group, std::uint16_t element);
    // The value of a US element, or of an IS element as a number; 0 when it is absent.
    int Number(std::uint16_t group, std::uint16_t element);
    DcAccNode Node();
    DcAccList Lower(int type);

    DcAccDicomDirTag& owner;
    DcmDirectoryRecord& record;
    void* clientData = nullptr;

private:
    std::unique_ptr<DcAccNodeTag> m_Node;
    std::map<std::uint32_t, std::string> m_Texts;
    std::unique_ptr<DcAccListTag> m_Lower;
};

// An open DICOMDIR. The toolkit reads it; the file is never written through this handle.
struct DcAccDicomDirTag {
    DcAccDicomDirTag();
    ~DcAccDicomDirTag();

    // The toolkit's reading of the DICOMDIR at the path.
    bool Read();
    // The record's wrapper, made once.
    DcAccRecordTag* RecordOf(DcmDirectoryRecord& record);
    // The records of the type (a toolkit record type; -1 for any) below a record.
    std::unique_ptr<DcAccListTag> ListBelow(DcmDirectoryRecord& record, int type);

    std::string path;
    std::string folder;
    // The private copy the toolkit reads.
    std::string copy;
    bool isDicomDir = false;
    std::unique_ptr<DcmDicomDir> dicomDir;
    std::unique_ptr<DcAccListTag> patients;
    std::map<const DcmDirectoryRecord*, std::unique_ptr<DcAccRecordTag>> records;
    // Full paths handed out.
    std::map<const DcAccRecordTag*, std::string> fullPaths;
};
