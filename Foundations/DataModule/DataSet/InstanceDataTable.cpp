#include "DataSet/InstanceDataTable.h"

#include "DataSet/ImageDataRow.h"
#include "DataSet/PresentationStateDataRow.h"

namespace Orvane::DataModule {

InstanceDataTable::InstanceDataTable(const std::string& name)
    : SOPClassDataTable(name, [](SOPClass::Enum sopClass) {
          return SOPClass::IsNonImage(sopClass) ? Class<InstanceDataRow>() : Class<ImageDataRow>();
      }) {
    Register<PresentationStateDataRow>(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass);
    // The colour presentation state has no row of its own: it is kept as a plain instance.
    RegisterPlain(SOPClass::ColorSoftcopyPresentationStateStorageSOPClass);
}

} // namespace Orvane::DataModule
