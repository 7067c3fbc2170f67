#pragma once

#include <cstdint>

namespace Orvane::DataModule::DataAdapterModule {

// Which store an adapter reaches; commands, connections and parameters carry the type of the
// adapter family they belong to. Values without an adapter class (1, 4, 12, 15) make nothing.
namespace DataAdapterType {

enum Enum : int32_t {
    None = -1,              // not given a type yet; also "not recognised" from the file signatures
    EtiamFile = 0,          // DICOM Part 10 file through the external DICOM access library
    VantelFile = 2,         // DICOM Part 10 file through the system's own DICOM stream
    EtiamDir = 3,           // DICOMDIR through the external DICOM access library
    VantelDir = 5,          // DICOMDIR through the system's own DICOM stream
    EtiamWorkList = 6,      // modality worklist query through the external DICOM network library
    EtiamStore = 7,         // DICOM storage through the external DICOM network library
    ImplantXml = 8,         // implant library XML file
    TransferSimpleXml = 9,  // transfer queue XML file
    DicomServerXml = 10,    // list of DICOM servers, XML file
    FileRepositoryXml = 11, // list of file repositories, XML file
    Jpeg = 13,              // JPEG, JPEG-LS or JPEG 2000 image file
    Tiff = 14,              // TIFF image file
    OtherXml = 15,          // a suite XML document of a kind no adapter reads
    Zip = 16,               // zip package of XML documents
    SQLite = 17,            // SQLite patient database file
};

} // namespace DataAdapterType

} // namespace Orvane::DataModule::DataAdapterModule
