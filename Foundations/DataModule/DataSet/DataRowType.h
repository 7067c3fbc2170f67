#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// The exact class of a row. Set once by the row's constructor; stored and exchanged as a number.
namespace DataRowType {

enum Enum : int32_t {
    Unknown = 0,
    Patient,
    Study,
    Series,
    DxSeries,
    IoSeries,
    CtSeries,
    CrSeries,
    ScSeries,
    XRay3DCraniofacialSeries,
    PresentationStateSeries,
    EncapsulatedPDFSeries,
    Equipment,
    DxEquipment,
    ScEquipment,
    EncapsulatedPDFEquipment,
    GeneralInstance,
    GeneralImage,
    DxImage,
    IoImage,
    CtImage,
    ScImage,
    VlImage,
    CrImage,
    XRay3DCraniofacialImage,
    PresentationState,
    GrayscalePresentationState,
    RawData,
    EncapsulatedDocument,
    EncapsulatedPDFDocument,
    DicomServer,
    FileRepository,
    Transfer,
    Report,
    VantelReport,
    ImplantBrand,
    ImplantManufacturer,
    ImplantModel,
};

} // namespace DataRowType

// The display text of a type ("CT Image"); the empty text for a number that is no type.
std::string DataRowTypeToString(int32_t type);

} // namespace Orvane::DataModule
