#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ExternalTool.h"
#include "StreamTestBytes.h"

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/ImageDataRow.h"
#include "DicomFile/DicomDataSet.h"
#include "DicomFile/DicomFileDataStream.h"
#include "Dictionary/DicomAttributeId.h"

namespace DicomDirTest {

using namespace StreamTest;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;
using Id = DicomAttributeId;

inline const std::string CtImage = "1.2.840.10008.5.1.4.1.1.2";
inline const std::string RawData = "1.2.840.10008.5.1.4.1.1.66";
inline const std::string UidRoot = "1.2.826.0.1.3680043.10.543.36.";

// The keys of one DICOM file of a test folder.
struct InstanceFile {
    std::string patientId = "P1";
    std::string patientName = "Doe^Jane";
    std::string studyUid = UidRoot + "1";
    std::string seriesUid = UidRoot + "1.1";
    std::string instanceUid = UidRoot + "1.1.1";
    std::string sopClass = CtImage;
    std::string modality = "CT";
    int instanceNumber = 1;
    int seriesNumber = 1;
    std::string characterSet;
};

inline WStringDataType Text(const std::string& utf8) {
    return WStringDataType(utf8);
}

inline PersonNameDataType Name(const std::string& utf8, const MultiCharSetDataType& sets) {
    PersonNameDataType name;
    name.FromCharSetString(sets, utf8);
    return name;
}

// A Part 10 CT (or other) file in explicit VR little endian with the keys a DICOMDIR takes and a
// tiny image, written by the own stream.
inline bool WriteInstanceFile(const std::string& path, const InstanceFile& keys) {
    DicomDataSet dataSet;
    CodecValue::ByteList version;
    version[0].SetValue(0);
    version[1].SetValue(1);
    dataSet.Set(Id::FileMetaInformationVersion, version);
    dataSet.Set(Id::MediaStorageSOPClassUID, UIDDataType(keys.sopClass));
    dataSet.Set(Id::MediaStorageSOPInstanceUID, UIDDataType(keys.instanceUid));
    dataSet.Set(Id::TransferSyntaxUID, UIDDataType("1.2.840.10008.1.2.1"));
    dataSet.Set(Id::ImplementationClassUID, UIDDataType(UidRoot + "99"));
    MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    if (!keys.characterSet.empty()) {
        sets.FromString(keys.characterSet, "\\");
        dataSet.Set(Id::SpecificCharacterSet, sets);
    }
    StringDataType imageType;
    imageType.SetValue("ORIGINAL\\PRIMARY\\AXIAL");
    dataSet.Set(Id::ImageType, imageType);
    dataSet.Set(Id::SOPClassUID, UIDDataType(keys.sopClass));
    dataSet.Set(Id::SOPInstanceUID, UIDDataType(keys.instanceUid));
    DateTimeDataType when;
    when.FromString("20240102103000");
    dataSet.Set(Id::StudyDate, when);
    dataSet.Set(Id::StudyTime, when);
    dataSet.Set(Id::ContentDate, when);
    dataSet.Set(Id::ContentTime, when);
    dataSet.Set(Id::AccessionNumber, Text("A1"));
    dataSet.Set(Id::Modality, CodedStringDataType<Modality::Enum>(Modality::FromCode(keys.modality)));
    dataSet.Set(Id::Manufacturer, Text("Maker"));
    dataSet.Set(Id::StudyDescription, Text("Study"));
    dataSet.Set(Id::SeriesDescription, Text("Series"));
    dataSet.Set(Id::PatientsName, Name(keys.patientName, sets));
    dataSet.Set(Id::PatientID, Text(keys.patientId));
    dataSet.Set(Id::StudyInstanceUID, UIDDataType(keys.studyUid));
    dataSet.Set(Id::SeriesInstanceUID, UIDDataType(keys.seriesUid));
    dataSet.Set(Id::StudyID, Text("S1"));
    dataSet.Set(Id::SeriesNumber, NumberDataType<int>(keys.seriesNumber));
    dataSet.Set(Id::InstanceNumber, NumberDataType<int>(keys.instanceNumber));
    if (keys.sopClass == CtImage) {
        dataSet.Set(Id::Rows, NumberDataType<int>(2));
        dataSet.Set(Id::Columns, NumberDataType<int>(2));
        dataSet.Set(Id::BitsAllocated, NumberDataType<int>(16));
        dataSet.Set(Id::BitsStored, NumberDataType<int>(12));
        dataSet.Set(Id::PhotometricInterpretation, CodedStringDataType<PhotometricInterpretation::Enum>(
                                                       PhotometricInterpretation::Monochrome2));
    }
    dataSet.Set(Id::GroupLength_0002, NumberDataType<unsigned int>(
                                          static_cast<unsigned int>(dataSet.GetGroupLength(false, 0x0002))));
    DicomFileDataStream file(path, false);
    bool written = file.Open() && file.Write(dataSet, DicomDataStream::ExplicitLittleEndian);
    return file.Close() && written;
}

// Two patients, two studies, three series, four CT images and one raw data object, in sub-folders.
inline bool MakeInstanceFolder(const std::string& folder) {
    std::filesystem::create_directories(folder + "/DATA/P1");
    std::filesystem::create_directories(folder + "/DATA/P2");
    InstanceFile a;
    InstanceFile b = a;
    b.instanceUid = UidRoot + "1.1.2";
    b.instanceNumber = 2;
    InstanceFile c = a;
    c.seriesUid = UidRoot + "1.2";
    c.seriesNumber = 2;
    c.instanceUid = UidRoot + "1.2.1";
    InstanceFile d;
    d.patientId = "P2";
    d.patientName = "Roe^Richard";
    d.studyUid = UidRoot + "2";
    d.seriesUid = UidRoot + "2.1";
    d.instanceUid = UidRoot + "2.1.1";
    InstanceFile raw = d;
    raw.sopClass = RawData;
    raw.modality = "OT";
    raw.seriesUid = UidRoot + "2.2";
    raw.seriesNumber = 2;
    raw.instanceUid = UidRoot + "2.2.1";
    return WriteInstanceFile(folder + "/DATA/P1/IM1", a) && WriteInstanceFile(folder + "/DATA/P1/IM2", b) &&
           WriteInstanceFile(folder + "/DATA/P1/IM3", c) && WriteInstanceFile(folder + "/DATA/P2/IM1", d) &&
           WriteInstanceFile(folder + "/DATA/P2/RAW1", raw);
}

// One directory record of a crafted DICOMDIR: its type text, its links by record index (-1 none)
// or, when set, as raw offsets, and its other elements as explicit VR bytes in tag order.
struct CraftedRecord {
    std::string type;
    int next = -1;
    int lower = -1;
    std::string elements;
    std::int64_t rawNext = -1;
    std::int64_t rawLower = -1;
};

inline std::string Ul(std::uint32_t group, std::uint32_t element, std::uint32_t value) {
    return Bytes().Short(group, element, "UL", 4).U32(value).str();
}

// An explicit VR element with a short header, padded to even length.
inline std::string Element(std::uint32_t group, std::uint32_t element, const char* vr, std::string value) {
    if (value.size() & 1)
        value.push_back(std::string(vr) == "UI" ? '\0' : ' ');
    return Bytes().Short(group, element, vr, std::uint32_t(value.size())).Text(value).str();
}

// A Part 10 DICOMDIR of the records with their offsets filled in; the root offset names a record by
// index (-1: 0, no root given) or, when rawRoot is set, an offset as it is.
inline std::string CraftDicomDir(const std::vector<CraftedRecord>& records, int root,
                                 std::int64_t rawRoot = -1) {
    const std::string header = Part10("");
    // The root offset element, then the sequence's header, then the items.
    std::vector<std::uint32_t> offsets;
    std::uint32_t offset = std::uint32_t(header.size()) + 12 + 12;
    std::vector<std::string> bodies(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        offsets.push_back(offset);
        std::string type = records[i].type;
        const std::size_t length =
            12 + 10 + 12 + 8 + type.size() + (type.size() & 1) + records[i].elements.size();
        offset += std::uint32_t(8 + length);
    }
    const auto link = [&](int index, std::int64_t raw) {
        return raw >= 0 ? std::uint32_t(raw) : index >= 0 ? offsets[std::size_t(index)] : 0u;
    };
    std::string items;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CraftedRecord& record = records[i];
        const std::string body = Ul(0x0004, 0x1400, link(record.next, record.rawNext)) +
                                 Bytes().Short(0x0004, 0x1410, "US", 2).U16(0xFFFF).str() +
                                 Ul(0x0004, 0x1420, link(record.lower, record.rawLower)) +
                                 Element(0x0004, 0x1430, "CS", record.type) + record.elements;
        items += Bytes().Item(std::uint32_t(body.size())).str() + body;
    }
    return header + Ul(0x0004, 0x1200, link(root, rawRoot)) +
           Bytes().Long(0x0004, 0x1220, "SQ", std::uint32_t(items.size())).str() + items;
}

// What a patient data set holds, one line per row with its parents' keys, sorted: rows compare as
// sets, since collections are ordered by address. The row's category is each adapter's choice.
inline std::vector<std::string> RowLines(CorePatientDataSet& dataSet, bool withFiles = true,
                                         bool withCategory = true) {
    std::vector<std::string> lines;
    DataCollection<InstanceDataRow*> instances;
    dataSet.GetInstanceRows(instances);
    for (InstanceDataRow* instance : instances) {
        PatientDataRow* patient = nullptr;
        StudyDataRow* study = nullptr;
        SeriesDataRow* series = nullptr;
        dataSet.GetPatient(instance, patient);
        dataSet.GetStudy(instance, study);
        dataSet.GetSeries(instance, series);
        std::string line;
        if (patient)
            line += patient->m_PatientID.GetValue(Encoding::UTF8) + "|" +
                    patient->m_PatientName.ToDisplayString();
        if (study)
            line += "|" + study->m_StudyInstanceUID.ToString() + "|" + study->m_StudyDateTime.ToString() +
                    "|" + study->m_StudyID.GetValue(Encoding::UTF8);
        if (series)
            line += "|" + series->m_SeriesInstanceUID.ToString() + "|" + series->m_Modality.ToString() + "|" +
                    series->m_SeriesNumber.ToString();
        const DicomFileMetaInformationDataType& meta = instance->m_FileMetaInformation;
        line += "|" + (withCategory ? std::to_string(instance->GetCategory()) : std::string()) + "|" +
                instance->m_InstanceNumber.ToString() +
                "|" + meta.MediaStorageSOPClassUID.ToString() + "|" +
                meta.MediaStorageSOPInstanceUID.ToString() + "|" + meta.TransferSyntaxUID.ToString();
        if (withFiles)
            line += "|" + instance->m_ReferencedFileID.GetValue() + "|" + instance->m_SourceFile.GetValue();
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The records dcmdump lists in a DICOMDIR: one line per record type and referenced file, sorted, so
// that directories listing the same records in another order compare equal.
inline std::vector<std::string> DumpedRecords(const std::string& dicomDir) {
    const std::string dump =
        OrvaneTest::ToolOutput({"dcmdump", "+P", "0004,1430", "+P", "0004,1500", dicomDir});
    std::vector<std::string> lines;
    TextList dumped;
    Split(dump, '\n', dumped);
    for (const std::string& line : dumped) {
        const std::size_t open = line.find('[');
        const std::size_t close = line.find(']', open);
        if (open != std::string::npos && close != std::string::npos)
            lines.push_back(line.substr(open + 1, close - open - 1));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace DicomDirTest
