/*
 * Maps a SOP class to a newly created controller through a table of creation functions filled once
 * in the constructor. Create asks the table first and falls back to the general image controller
 * or the base controller for classes that have no entry. A new SOP class with rules of its own
 * therefore needs a registration here, or it silently gets one of the two fallbacks.
 */
#include "DicomFile/DicomFileDataControllerFactory.h"

#include "DicomFile/CrImageDicomFileDataController.h"
#include "DicomFile/CtImageDicomFileDataController.h"
#include "DicomFile/DxImageDicomFileDataController.h"
#include "DicomFile/EncapsulatedPDFDicomFileDataController.h"
#include "DicomFile/IoImageDicomFileDataController.h"
#include "DicomFile/RawDataDicomFileDataController.h"
#include "DicomFile/ScImageDicomFileDataController.h"
#include "DicomFile/VlImageDicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

template <typename ControllerT> DicomFileDataController* Make() {
    return new ControllerT();
}

// The table stores plain functions without parameters, so the SOP class that the VL controller
// needs is fixed as a template argument. Each VL class thus has its own instantiation, while they
// share one controller class.
template <SOPClass::Enum SopClass> DicomFileDataController* MakeVl() {
    return new VlImageDicomFileDataController(SopClass);
}

} // namespace

DicomFileDataControllerFactory::DicomFileDataControllerFactory() {
    // The presentation and processing variants share a controller, which is built without being
    // told which of the two was asked for.
    m_Factory.Register(SOPClass::DigitalXRayImageStorage_ForPresentation, &Make<DxImageDicomFileDataController>);
    m_Factory.Register(SOPClass::DigitalXRayImageStorage_ForProcessing, &Make<DxImageDicomFileDataController>);
    m_Factory.Register(SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation,
                       &Make<IoImageDicomFileDataController>);
    m_Factory.Register(SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing,
                       &Make<IoImageDicomFileDataController>);
    m_Factory.Register(SOPClass::CTImageStorage, &Make<CtImageDicomFileDataController>);
    m_Factory.Register(SOPClass::ComputedRadiographyImageStorage, &Make<CrImageDicomFileDataController>);
    m_Factory.Register(SOPClass::SecondaryCaptureImageStorage, &Make<ScImageDicomFileDataController>);
    m_Factory.Register(SOPClass::VLEndoscopicImageStorage, &MakeVl<SOPClass::VLEndoscopicImageStorage>);
    m_Factory.Register(SOPClass::VLPhotographicImageStorage, &MakeVl<SOPClass::VLPhotographicImageStorage>);
    m_Factory.Register(SOPClass::RawDataStorage, &Make<RawDataDicomFileDataController>);
    m_Factory.Register(SOPClass::EncapsulatedPDFStorage, &Make<EncapsulatedPDFDicomFileDataController>);
}

DicomFileDataControllerFactory::~DicomFileDataControllerFactory() = default;

std::unique_ptr<DicomFileDataController> DicomFileDataControllerFactory::Create(SOPClass::Enum sopClass) const {
    // The raw pointer from the table is wrapped at once, which passes ownership to the caller.
    // Asking the table first lets classes such as raw data and encapsulated PDF get their own
    // controller without reaching the image test below.
    if (DicomFileDataController* registered = m_Factory.Create(sopClass)) {
        return std::unique_ptr<DicomFileDataController>(registered);
    }
    // Outside the table counts as the unknown class, which is no image.
    if (!SOPClass::IsNonImage(sopClass)) {
        return std::make_unique<GeneralImageDicomFileDataController>();
    }
    return std::make_unique<DicomFileDataController>();
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
