/*
 * Holds the outcome of an operation as a code, a back end number and a message, and turns codes
 * into fixed texts and coarse groups. The lookups by code are static and work on the table and on
 * literal ranges; the forms without an argument pass the stored code to them. The stored message
 * is separate from the table text, so setting a code does not fill in a message. Reset brings a
 * record back to its no-error state, and both Dispose and destruction run through it. Copy
 * constructor, assignment and CopyFrom carry the same four fields.
 */
#include "DataSet/DataAdapterError.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {

// Codes 10 to 26 and 47 to 48 name a database library the system does not use; they stay in the
// table because the codes are shared with stored results.
constexpr const char* CodeTexts[] = {
    "Can't perform Update operation: adapter parameters not initialized",                         // 2
    "Can't perform Update operation: adapter connection not initialized",                         // 3
    "Can't perform Update operation: no affected rows found for this operation",                  // 4
    "Can't perform Update operation: wrong data row state encountered for this operation",        // 5
    "Can't perform Update operation: data row not initialized or data row attribute missing",     // 6
    "Can't perform Update operation: data file does not exist or is not accessible",              // 7
    "Can't perform Fill operation: adapter connection not initialized",                           // 8
    "Can't allocated memory (NULL pointer returned)",                                             // 9
    "Can't create database: connection data not initialized",                                     // 10
    "Can't create database: Data4::create() call failed",                                         // 11
    "Can't open database: connection data not initialized",                                       // 12
    "Can't open database: Data4::open() call failed",                                             // 13
    "Can't open database: Data4::open() call failed after database creation",                     // 14
    "Can't close database: connection data not initialized",                                      // 15
    "Can't close database: Data4::close() call failed",                                           // 16
    "Can't set field value: Field4::init() call failed",                                          // 17
    "Can't set field value: Field4::assign() call failed",                                        // 18
    "Can't get field value: Field4::init() call failed",                                          // 19
    "Can't get field value: Field4::str() call failed",                                           // 20
    "Can't verify patient name: Data4::seek() call failed",                                       // 21
    "Can't verify external id: Data4::seek() call failed",                                        // 22
    "Can't find internal id: Data4::seek() call failed",                                          // 23
    "Can't process current record: invalid filename",                                             // 24
    "Can't check patient existence: can't retrieve matching record",                              // 25
    "Can't check patient existence: Data4::seek() call failed",                                   // 26
    "Can't insert record: bad or missing required lastname parameter",                            // 27
    "Can't insert record: bad or missing required firstname parameter",                           // 28
    "Can't insert record: bad or missing required birthdate parameter",                           // 29
    "Can't insert record: bad optional Kanji lastname parameter",                                 // 30
    "Can't insert record: bad optional Kanji firstname parameter",                                // 31
    "Can't insert record: bad optional social security number parameter",                         // 32
    "Can't insert record: bad optional street parameter",                                         // 33
    "Can't insert record: bad optional zipcode parameter",                                        // 34
    "Can't insert record: bad optional city parameter",                                           // 35
    "Can't insert record: bad optional phone #1 parameter",                                       // 36
    "Can't insert record: bad optional phone #2 parameter",                                       // 37
    "Can't insert record: bad optional information parameter",                                    // 38
    "Can't insert record: bad optional picture parameter",                                        // 39
    "Can't insert record: bad optional external id parameter",                                    // 40
    "Can't insert record: invalid filename",                                                      // 41
    "Can't insert record: patient already exists",                                                // 42
    "Can't insert record: external id already exists",                                            // 43
    "Can't insert record: internal id not found",                                                 // 44
    "Can't insert record: external id not found",                                                 // 45
    "Can't insert record: internal id limit reached",                                             // 46
    "Can't insert record: Data4::appendStart() call failed",                                      // 47
    "Can't insert record: Data4::append() call failed",                                           // 48
    "Can't delete record: invalid filename",                                                      // 49
    "Can't delete record: bad or missing internal id required condition",                         // 50
    "Can't delete record: given internal id not found",                                           // 51
    "Can't update record: bad or missing internal id required condition",                         // 52
    "Can't update record: bad optional lastname parameter",                                       // 53
    "Can't update record: bad optional firstname parameter",                                      // 54
    "Can't update record: bad optional birthdate parameter",                                      // 55
    "Can't update record: bad optional Kanji lastname parameter",                                 // 56
    "Can't update record: bad optional Kanji firstname parameter",                                // 57
    "Can't update record: bad optional social security number parameter",                         // 58
    "Can't update record: bad optional street parameter",                                         // 59
    "Can't update record: bad optional zipcode parameter",                                        // 60
    "Can't update record: bad optional city parameter",                                           // 61
    "Can't update record: bad optional phone #1 parameter",                                       // 62
    "Can't update record: bad optional phone #2 parameter",                                       // 63
    "Can't update record: bad optional information parameter",                                    // 64
    "Can't update record: bad optional picture parameter",                                        // 65
    "Can't update record: no parameter provided",                                                 // 66
    "Can't update record: invalid filename",                                                      // 67
    "Can't update record: given internal id not found",                                           // 68
    "Can't update record: another patient with same lastname+firstname+birthdate already exists", // 69
    "Can't select record(s): missing required callback handler",                                  // 70
    "Can't open DICOM connection: server data not initialized",                                   // 71
    "Can't test DICOM connection: server data not initialized",                                   // 72
    "Can't test connection: C-ECHO failed",                                                       // 73
    "Can't perform Insert command: command not initialized",                                      // 74
    "Can't perform Insert command: operation failed",                                             // 75
    "Can't initialize Store operation: connection data not initialized",                          // 76
    "Can't initialize Store operation: request repository not accessible",                        // 77
    "Can't initialize Store operation: request repository not writable",                          // 78
    "Can't open connection: connection information not initialized",                              // 79
    "Can't open connection: database directory not accessible",                                   // 80
    "Can't open connection: database directory not writable",                                     // 81
    "Can't open connection: database file not accessible",                                        // 82
};

// Code 2 sits at index 0, so a code's index is the code minus this value; code 8, for example, is
// at index 6.
constexpr int32_t FirstCode = 2;
// Counted from the table itself: 81 texts give 2 + 81 - 1 = 82. Subtracting 1 makes this the last
// valid code, so range tests against it are inclusive.
constexpr int32_t LastCode = FirstCode + static_cast<int32_t>(sizeof CodeTexts / sizeof CodeTexts[0]) - 1;
// Stops the build when a text is added or dropped, or when a missing comma joins two neighbouring
// literals and shifts the codes after them. It checks the number of texts and not their order, so
// two swapped lines would still pass.
static_assert(LastCode == 82, "one text per code from 2 to 82");

} // namespace

// A new record equals one that was just Reset. The default native code is kept in a field of its
// own because Set overwrites the current one and Reset needs the starting value back.
DataAdapterError::DataAdapterError(int32_t defaultNativeCode)
    : m_DefaultNativeCode(defaultNativeCode), m_Code(DataAdapterErrorCode::NoError),
      m_NativeCode(defaultNativeCode) {}

// The base is built fresh and takes nothing from the other record. The fields are listed by hand
// here and again in CopyFrom, so a new field has to be added in both places.
DataAdapterError::DataAdapterError(const DataAdapterError& other)
    : IDisposer(), m_DefaultNativeCode(other.m_DefaultNativeCode), m_Code(other.m_Code),
      m_NativeCode(other.m_NativeCode), m_Message(other.m_Message) {}

DataAdapterError& DataAdapterError::operator=(const DataAdapterError& other) {
    CopyFrom(other);
    return *this;
}

DataAdapterError::~DataAdapterError() {
    // The qualified name fixes the call to this class's own version, which is also what a virtual
    // call would reach during destruction. The argument has no effect.
    DataAdapterError::Dispose(false);
}

// The record stays usable afterwards and can be disposed of repeatedly, since the work is a plain
// Reset.
void DataAdapterError::Dispose(bool) {
    Reset();
}

void DataAdapterError::Reset() {
    m_Code = DataAdapterErrorCode::NoError;
    // Goes back to the value given at construction or taken over by the last CopyFrom, not to
    // zero. With a default of -1, Set(3, 17, text) followed by Reset leaves -1 here.
    m_NativeCode = m_DefaultNativeCode;
    m_Message.clear();
}

// Nothing is checked: a code outside the table is kept, and then has an empty code text and
// category -1. Since HasError compares with code 1 alone, storing 1 reads as success whatever the
// message says, while storing 0 reads as an error.
void DataAdapterError::Set(int32_t code, int32_t nativeCode, const std::string& message) {
    m_Code = code;
    m_NativeCode = nativeCode;
    m_Message = message;
}

void DataAdapterError::CopyFrom(const DataAdapterError& other) {
    // Copying onto itself would change nothing, so the work is skipped.
    if (this == &other) {
        return;
    }
    // The target's own default is lost here. A record built with default 0 that copies one with
    // default -1 goes back to -1 on its next Reset.
    m_DefaultNativeCode = other.m_DefaultNativeCode;
    m_Code = other.m_Code;
    m_NativeCode = other.m_NativeCode;
    m_Message = other.m_Message;
}

std::string DataAdapterError::GetCodeText() const {
    // Looks at the code alone; the text can differ from the message stored beside it.
    return GetCodeText(m_Code);
}

int32_t DataAdapterError::GetCategory() const {
    return GetCategory(m_Code);
}

std::string DataAdapterError::GetCodeText(int32_t code) {
    // Guards the array index below: code 1 would give index -1, and code 83 would give 81, one
    // past the last text.
    if (code < FirstCode || code > LastCode) {
        return std::string();
    }
    // Code 71, for instance, reads index 69, the text about opening a DICOM connection. The caller
    // gets a string of its own.
    return CodeTexts[code - FirstCode];
}

// The ranges are literals that do not follow the table: a text added after code 82 needs its range
// here too, or its category is -1. Together they cover 2 to 82 without gap or overlap, so the
// order of the tests does not matter.
int32_t DataAdapterError::GetCategory(int32_t code) {
    // Code 1 lies in none of the ranges below, so without this test success would come out as -1.
    if (code == DataAdapterErrorCode::NoError) {
        return 0;
    }
    if (code >= 2 && code <= 9) {
        return 1;
    }
    // The widest group: it takes in the database texts from 10, the patient record texts, and the
    // missing callback handler of a select at 70.
    if (code >= 10 && code <= 70) {
        return 2;
    }
    // The two Insert command failures, 74 and 75, count with the DICOM connection codes 71 to 73.
    if (code >= 71 && code <= 75) {
        return 3;
    }
    if (code >= 76 && code <= 78) {
        return 4;
    }
    if (code >= 79 && code <= 82) {
        return 5;
    }
    // Reached by 0, negative codes and codes from 83 up. Code 0 is therefore not the no-error
    // group, although that group's number is 0.
    return -1;
}

} // namespace Orvane::DataModule::DataAdapterModule
