#pragma once

#include <memory>

#include "DataSet/Factory.h"
#include "DataTypes/SOPClass.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomFileDataController;

// Picks the controller of an instance by its SOP class: the SOP classes the system writes have a
// controller of their own, every other image storage class the general image controller, and
// everything else the base controller.
class DicomFileDataControllerFactory {
public:
    DicomFileDataControllerFactory();
    virtual ~DicomFileDataControllerFactory();

    // The caller owns the controller; never null.
    std::unique_ptr<DicomFileDataController> Create(SOPClass::Enum sopClass) const;

private:
    Factory<DicomFileDataController, SOPClass::Enum, DicomFileDataController* (*)()> m_Factory;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
