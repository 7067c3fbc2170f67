#pragma once

/* The DICOM file-access library "dcmacc32.dll": data sets and their nodes, DICOM files and DICOMDIR.
 *
 * Handles are opaque and owned by the library. A data set is the node at the root of its tree; the
 * children of a data set or an item are its elements in tag order, the children of a sequence its
 * items. Texts are zero-terminated 8-bit strings; those the library answers stay valid until the
 * data set or DICOMDIR they come from is closed. Values are handed over as the raw bytes of the
 * element, binary numbers in the machine's byte order. VR values are the library's own numbers
 * (DCMACC32_VR_*). Results: 1 (or non-zero) for success, 0 or null for failure, unless a function
 * says otherwise. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DcAccNodeTag* DcAccNode;
typedef struct DcAccDicomDirTag* DcAccDicomDir;
typedef struct DcAccListTag* DcAccList;
typedef struct DcAccRecordTag* DcAccRecord;

/* The library's value representations. */
enum {
    DCMACC32_VR_UL = 0, DCMACC32_VR_UI = 1, DCMACC32_VR_CS = 2, DCMACC32_VR_US = 3, DCMACC32_VR_AE = 4,
    DCMACC32_VR_AT = 5, DCMACC32_VR_LO = 6, DCMACC32_VR_SH = 7, DCMACC32_VR_IS = 8, DCMACC32_VR_OB = 9,
    DCMACC32_VR_SQ = 10, DCMACC32_VR_DA = 11, DCMACC32_VR_TM = 12, DCMACC32_VR_LT = 13, DCMACC32_VR_ST = 14,
    DCMACC32_VR_PN = 15, DCMACC32_VR_DS = 16, DCMACC32_VR_AS = 17, DCMACC32_VR_SL = 18, DCMACC32_VR_FD = 19,
    DCMACC32_VR_OX = 20, DCMACC32_VR_SS = 21, DCMACC32_VR_OW = 22, DCMACC32_VR_FL = 23, DCMACC32_VR_UT = 24,
    DCMACC32_VR_DT = 25, DCMACC32_VR_XS = 28, DCMACC32_VR_UN = 29
};

/* Node types of dcAccGetNodeType. */
enum { DCMACC32_NODE_DATASET = 0, DCMACC32_NODE_ELEMENT = 1, DCMACC32_NODE_SEQUENCE = 2, DCMACC32_NODE_ITEM = 3 };

/* Options: values stay in the file until they are asked for (open); a Part 10 file with its
 * meta information and preamble (save). */
enum { DCMACC32_OPEN_DEFERRED = 1024, DCMACC32_SAVE_PART10 = 4 };

/* Every export, in the order of the library's export table: X(name). */
#define DCMACC32_EXPORTS(X)                                                                        \
    X(dcFindElementIdType) X(dcFindElementIdInfo) X(dcFindValueRepresentation)                     \
    X(dcGetTagPrintableName) X(dcGetVRPrintableName) X(dcGetTagElementId) X(dcIsDicomFile)         \
    X(dcSetPrivateDictionaryFile) X(dcTryToDecodeUNSequences) X(dcAccGetNodeType)                  \
    X(dcAccSetNodeType) X(dcAccGetValueRep) X(dcAccSetValueRep) X(dcAccGetGroup) X(dcAccSetGroup)  \
    X(dcAccGetElement) X(dcAccSetElement) X(dcAccGetLength) X(dcAccSetLength) X(dcAccGetNext)      \
    X(dcAccSetNext) X(dcAccGetFirst) X(dcAccSetFirst) X(dcAccOpenDataSetFile) X(dcAccCloseDataSet) \
    X(dcAccAllocateDataSetNode) X(dcAccFindNodeWithGroupElement) X(dcAccFindNodeWithElementId)     \
    X(dcAccAllocEmptyNode) X(dcAccAllocNode) X(dcAccFreeNode) X(dcAccFreeNodeHierarchy)            \
    X(dcAccGetValue) X(dcAccGetUSValue) X(dcAccGetULValue) X(dcAccGetSSValue)                      \
    X(dcAccGetDSIntValue) X(dcAccGetDSDoubleValue) X(dcAccDump) X(dcAccDumpToStream)               \
    X(dcAccDumpToFile) X(dcAccSaveDataSetAs) X(dcAccSeqAddTail) X(dcAccSeqAddHead)                 \
    X(dcAccSeqGetHead) X(dcAccRemoveNode) X(dcAccInsertNodeWithGroupElement)                       \
    X(dcAccInsertNodeWithElementId) X(dcAccSetValue) X(dcAccAddGroupLengths) X(dcAccWriteNode)     \
    X(dcAccInsertEncodedPixelDataNode) X(dcAccGetFileData) X(dcAccGetPixelData)                    \
    X(dcAccIsEncodedPixelData) X(dcAccSetEncodedPixelData) X(dcAccGetEncodedPixelInfo)             \
    X(dcAccOpenDicomDir) X(dcAccCloseDicomDir) X(dcAccIsDicomDir) X(dcAccDirBrowse)                \
    X(dcAccDirGetPatientList) X(dcAccDirGetPatientID) X(dcAccDirGetPatientsName)                   \
    X(dcAccDirGetPatientBirthDate) X(dcAccDirGetPatientSex) X(dcAccDirGetPatientNode)              \
    X(dcAccDirGetPatientClientData) X(dcAccDirSetPatientClientData) X(dcAccDirGetStudyList)        \
    X(dcAccDirGetStudyUID) X(dcAccDirGetStudyID) X(dcAccDirGetStudyDate) X(dcAccDirGetStudyTime)   \
    X(dcAccDirGetStudyAccessionNumber) X(dcAccDirGetStudyDesc) X(dcAccDirGetStudyManufacturer)     \
    X(dcAccDirGetStudyModality) X(dcAccDirGetStudyNode) X(dcAccDirGetStudyClientData)              \
    X(dcAccDirSetStudyClientData) X(dcAccDirGetSeriesList) X(dcAccDirGetSeriesUID)                 \
    X(dcAccDirGetSeriesDesc) X(dcAccDirGetSeriesNumber) X(dcAccDirGetSeriesModality)               \
    X(dcAccDirGetSeriesNode) X(dcAccDirGetSeriesClientData) X(dcAccDirSetSeriesClientData)         \
    X(dcAccDirGetLeafList) X(dcAccDirGetLeafType) X(dcAccDirGetLeafRecordType)                     \
    X(dcAccDirGetLeafInstanceUID) X(dcAccDirGetLeafSOPClassUID) X(dcAccDirGetLeafFilename)         \
    X(dcAccDirGetLeafFullPath) X(dcAccDirGetLeafInstanceNumber)                                    \
    X(dcAccDirGetLeafSpecificCharacterSet) X(dcAccDirGetLeafNode) X(dcAccDirGetLeafClientData)     \
    X(dcAccDirSetLeafClientData) X(dcAccDirGetReportVerificationFlag)                              \
    X(dcAccDirGetReportCompletionFlag) X(dcAccDirGetReportContentDate)                             \
    X(dcAccDirGetReportContentTime) X(dcAccDirGetKeyObjectContentDate)                             \
    X(dcAccDirGetKeyObjectContentTime) X(dcAccDirGetPresentationCreationDate)                      \
    X(dcAccDirGetPresentationCreationTime) X(dcAccDirGetPresentationCreatorsName)                  \
    X(dcAccDirGetPresentationLabel) X(dcAccDirGetPresentationDescription) X(dcAccDirGetImageRows)  \
    X(dcAccDirGetImageColumns) X(dcAccDirGetImageNumberOfFrames) X(dcAccDirGetImagePhotoInterp)    \
    X(dcAccDirGetImageType) X(dcAccListGetCount) X(dcAccListGetElementAt) X(dcCreateDicomdir)

/* ---- Dictionary ---- */
int dcFindElementIdType(int elementId);
int dcFindElementIdInfo(int elementId, uint16_t* group, uint16_t* element, int* vr);
/* The dictionary's VR of a tag; DCMACC32_VR_UN for a tag it lacks. */
int dcFindValueRepresentation(uint16_t group, uint16_t element);
const char* dcGetTagPrintableName(uint16_t group, uint16_t element);
const char* dcGetVRPrintableName(int vr);
int dcGetTagElementId(uint16_t group, uint16_t element);
int dcSetPrivateDictionaryFile(const char* path);
int dcTryToDecodeUNSequences(int enable);

/* ---- Files ---- */
/* Non-zero for a DICOM Part 10 file. */
int dcIsDicomFile(const char* path);
/* The data set of a Part 10 file, or of a data set stored without the Part 10 header. */
DcAccNode dcAccOpenDataSetFile(const char* path, int options);
int dcAccCloseDataSet(DcAccNode dataSet);
/* A new, empty data set, which may also become an item of a sequence. */
DcAccNode dcAccAllocateDataSetNode(void);
/* Writes the data set, group 0002 as its meta information, in the transfer syntax that names. */
int dcAccSaveDataSetAs(DcAccNode dataSet, const char* path, int options);
int dcAccAddGroupLengths(DcAccNode dataSet);
int dcAccWriteNode(DcAccNode node, const char* path);
int dcAccDump(DcAccNode node);
int dcAccDumpToStream(DcAccNode node, void* stream);
int dcAccDumpToFile(DcAccNode node, const char* path);

/* ---- Nodes ---- */
int dcAccGetNodeType(DcAccNode node);
int dcAccSetNodeType(DcAccNode node, int type);
int dcAccGetValueRep(DcAccNode node);
int dcAccSetValueRep(DcAccNode node, int vr);
uint16_t dcAccGetGroup(DcAccNode node);
int dcAccSetGroup(DcAccNode node, uint16_t group);
uint16_t dcAccGetElement(DcAccNode node);
int dcAccSetElement(DcAccNode node, uint16_t element);
/* The value's length in bytes; 0 for none, 0xFFFFFFFF for a sequence or encapsulated pixel data. */
uint32_t dcAccGetLength(DcAccNode node);
int dcAccSetLength(DcAccNode node, uint32_t length);
DcAccNode dcAccGetFirst(DcAccNode node);
int dcAccSetFirst(DcAccNode node, DcAccNode first);
DcAccNode dcAccGetNext(DcAccNode node);
int dcAccSetNext(DcAccNode node, DcAccNode next);
DcAccNode dcAccFindNodeWithGroupElement(DcAccNode parent, uint16_t group, uint16_t element);
DcAccNode dcAccFindNodeWithElementId(DcAccNode parent, int elementId);
/* A new element under a data set or item; null when it is there already. */
DcAccNode dcAccInsertNodeWithGroupElement(DcAccNode parent, uint16_t group, uint16_t element, int reserved1,
                                          int reserved2);
DcAccNode dcAccInsertNodeWithElementId(DcAccNode parent, int elementId);
DcAccNode dcAccAllocEmptyNode(void);
DcAccNode dcAccAllocNode(uint16_t group, uint16_t element, int vr);
int dcAccFreeNode(DcAccNode node);
int dcAccFreeNodeHierarchy(DcAccNode node);
int dcAccRemoveNode(DcAccNode dataSet, DcAccNode node);
/* The item (a node of dcAccAllocateDataSetNode) goes to the sequence, which owns it from then on. */
int dcAccSeqAddTail(DcAccNode sequence, DcAccNode item);
int dcAccSeqAddHead(DcAccNode sequence, DcAccNode item);
DcAccNode dcAccSeqGetHead(DcAccNode sequence);

/* ---- Values ---- */
/* The whole value into a buffer of dcAccGetLength bytes. */
int dcAccGetValue(DcAccNode node, void* buffer);
int dcAccSetValue(DcAccNode node, const void* bytes, uint32_t length);
int dcAccGetUSValue(DcAccNode node, uint16_t* value);
int dcAccGetULValue(DcAccNode node, uint32_t* value);
int dcAccGetSSValue(DcAccNode node, int16_t* value);
int dcAccGetDSIntValue(DcAccNode node, int32_t* value);
int dcAccGetDSDoubleValue(DcAccNode node, double* value);
int dcAccGetFileData(DcAccNode node, const char** path, int64_t* offset);

/* ---- Pixel data ---- */
/* The Pixel Data element of the parent, made for encapsulated frames when absent. */
DcAccNode dcAccInsertEncodedPixelDataNode(DcAccNode parent, uint32_t encoding);
int dcAccIsEncodedPixelData(DcAccNode node);
/* Size and file offset of an encapsulated frame read from a file (frame k is fragment k + 1). */
int dcAccGetEncodedPixelInfo(DcAccNode node, int32_t frame, uint32_t* size, int64_t* offset);
/* The bytes of one native frame of the given size. */
int dcAccGetPixelData(DcAccNode node, int32_t frame, uint32_t size, void* buffer);
int dcAccSetEncodedPixelData(DcAccNode node, int32_t frame, uint32_t size, const void* bytes);

/* ---- DICOMDIR ---- */
DcAccDicomDir dcAccOpenDicomDir(const char* path, int options);
int dcAccCloseDicomDir(DcAccDicomDir dicomDir);
int dcAccIsDicomDir(DcAccDicomDir dicomDir);
/* Reads the directory records into the lists below. */
int dcAccDirBrowse(DcAccDicomDir dicomDir, int reserved1, int reserved2);
int dcAccListGetCount(DcAccList list);
DcAccRecord dcAccListGetElementAt(DcAccList list, int index);

DcAccList dcAccDirGetPatientList(DcAccDicomDir dicomDir);
const char* dcAccDirGetPatientID(DcAccRecord patient);
const char* dcAccDirGetPatientsName(DcAccRecord patient);
const char* dcAccDirGetPatientBirthDate(DcAccRecord patient);
const char* dcAccDirGetPatientSex(DcAccRecord patient);
DcAccNode dcAccDirGetPatientNode(DcAccRecord patient);
void* dcAccDirGetPatientClientData(DcAccRecord patient);
int dcAccDirSetPatientClientData(DcAccRecord patient, void* data);

DcAccList dcAccDirGetStudyList(DcAccRecord patient);
const char* dcAccDirGetStudyUID(DcAccRecord study);
const char* dcAccDirGetStudyID(DcAccRecord study);
const char* dcAccDirGetStudyDate(DcAccRecord study);
const char* dcAccDirGetStudyTime(DcAccRecord study);
const char* dcAccDirGetStudyAccessionNumber(DcAccRecord study);
const char* dcAccDirGetStudyDesc(DcAccRecord study);
const char* dcAccDirGetStudyManufacturer(DcAccRecord study);
const char* dcAccDirGetStudyModality(DcAccRecord study);
DcAccNode dcAccDirGetStudyNode(DcAccRecord study);
void* dcAccDirGetStudyClientData(DcAccRecord study);
int dcAccDirSetStudyClientData(DcAccRecord study, void* data);

DcAccList dcAccDirGetSeriesList(DcAccRecord study);
const char* dcAccDirGetSeriesUID(DcAccRecord series);
const char* dcAccDirGetSeriesDesc(DcAccRecord series);
const char* dcAccDirGetSeriesNumber(DcAccRecord series);
const char* dcAccDirGetSeriesModality(DcAccRecord series);
DcAccNode dcAccDirGetSeriesNode(DcAccRecord series);
void* dcAccDirGetSeriesClientData(DcAccRecord series);
int dcAccDirSetSeriesClientData(DcAccRecord series, void* data);

/* Leaves: the records below a series (images, documents, presentation states ...). */
DcAccList dcAccDirGetLeafList(DcAccRecord series);
int dcAccDirGetLeafType(DcAccRecord leaf);
const char* dcAccDirGetLeafRecordType(DcAccRecord leaf);
const char* dcAccDirGetLeafInstanceUID(DcAccRecord leaf);
const char* dcAccDirGetLeafSOPClassUID(DcAccRecord leaf);
const char* dcAccDirGetLeafFilename(DcAccRecord leaf);
/* The referenced file in the DICOMDIR's folder; null for a file ID that leaves the folder. */
const char* dcAccDirGetLeafFullPath(DcAccRecord leaf);
int dcAccDirGetLeafInstanceNumber(DcAccRecord leaf);
const char* dcAccDirGetLeafSpecificCharacterSet(DcAccRecord leaf);
DcAccNode dcAccDirGetLeafNode(DcAccRecord leaf);
void* dcAccDirGetLeafClientData(DcAccRecord leaf);
int dcAccDirSetLeafClientData(DcAccRecord leaf, void* data);
const char* dcAccDirGetReportVerificationFlag(DcAccRecord leaf);
const char* dcAccDirGetReportCompletionFlag(DcAccRecord leaf);
const char* dcAccDirGetReportContentDate(DcAccRecord leaf);
const char* dcAccDirGetReportContentTime(DcAccRecord leaf);
const char* dcAccDirGetKeyObjectContentDate(DcAccRecord leaf);
const char* dcAccDirGetKeyObjectContentTime(DcAccRecord leaf);
const char* dcAccDirGetPresentationCreationDate(DcAccRecord leaf);
const char* dcAccDirGetPresentationCreationTime(DcAccRecord leaf);
const char* dcAccDirGetPresentationCreatorsName(DcAccRecord leaf);
const char* dcAccDirGetPresentationLabel(DcAccRecord leaf);
const char* dcAccDirGetPresentationDescription(DcAccRecord leaf);
int dcAccDirGetImageRows(DcAccRecord leaf);
int dcAccDirGetImageColumns(DcAccRecord leaf);
int dcAccDirGetImageNumberOfFrames(DcAccRecord leaf);
const char* dcAccDirGetImagePhotoInterp(DcAccRecord leaf);
const char* dcAccDirGetImageType(DcAccRecord leaf);

/* Writes the DICOMDIR of the DICOM files under a folder (the path is the folder, or the DICOMDIR to
 * write in it) for an application profile name ("STD-GEN-CD", "STD-GEN-DVD-RAM", "STD-DEN-CD"), or
 * for none; greater than 0 on success. */
int dcCreateDicomdir(const char* path, const char* profile, int reserved);

#ifdef __cplusplus
}
#endif
