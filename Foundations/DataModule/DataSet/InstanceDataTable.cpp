/*
 * Decides which row class the instance table makes for a SOP class. The constructor hands the base
 * table a fallback rule and then registers the SOP classes that have a fixed row class. Several
 * SOP classes may share one row class, as the presentation and processing variants of DX and
 * intra-oral images do.
 */
#include "DataSet/InstanceDataTable.h"

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/EncapsulatedPDFDataRow.h"
#include "DataSet/GrayscalePresentationStateDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/VantelReportDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"

namespace Orvane::DataModule {

InstanceDataTable::InstanceDataTable(const std::string& name)
    : SOPClassDataTable(name, [](SOPClass::Enum sopClass) {
          // The test is for non-images, so a SOP class that IsNonImage does not report gets an
          // ImageDataRow, even if nothing else is known about it.
          return SOPClass::IsNonImage(sopClass) ? Class<InstanceDataRow>() : Class<ImageDataRow>();
      }) {
    Register<GrayscalePresentationStateDataRow>(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass);
    // The colour presentation state has no row of its own: it is kept as a plain instance.
    RegisterPlain(SOPClass::ColorSoftcopyPresentationStateStorageSOPClass);
    Register<CrImageDataRow>(SOPClass::ComputedRadiographyImageStorage);
    // Both variants make the same row class; the row's SOP class is what still tells them apart.
    Register<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    Register<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForProcessing);
    Register<IoImageDataRow>(SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation);
    Register<IoImageDataRow>(SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing);
    Register<CtImageDataRow>(SOPClass::CTImageStorage);
    Register<ScImageDataRow>(SOPClass::SecondaryCaptureImageStorage);
    Register<XRay3DCraniofacialImageDataRow>(SOPClass::XRay3DCraniofacialImageStorage);
    Register<RawDataDataRow>(SOPClass::RawDataStorage);
    Register<VlImageDataRow>(SOPClass::VLEndoscopicImageStorage);
    Register<VlImageDataRow>(SOPClass::VLPhotographicImageStorage);
    Register<EncapsulatedPDFDataRow>(SOPClass::EncapsulatedPDFStorage);
    Register<VantelReportDataRow>(SOPClass::VantelReportSOPClass);
}

} // namespace Orvane::DataModule
