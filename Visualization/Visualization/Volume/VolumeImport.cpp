#include "Visualization/Volume/VolumeImport.h"

#include "Volume/CVolumeBuffer.h"

#include <vtkImageImport.h>
#include <vtkType.h>

namespace Visualization {

int VolumeScalarType(const NxPixelType& type) {
    switch (type.GetStorageBits()) {
    case 8:
        return type.isUnsigned ? VTK_UNSIGNED_CHAR : VTK_SIGNED_CHAR;
    case 16:
        return type.isUnsigned ? VTK_UNSIGNED_SHORT : VTK_SHORT;
    case 32:
        return VTK_INT;
    default:
        return 0;
    }
}

bool ImportVolumeBuffer(vtkImageImport* import, const CVolumeBuffer& buffer) {
    if (import == nullptr)
        return false;
    const int scalarType = VolumeScalarType(buffer);
    const bool linearBlock = buffer.GetData() != nullptr && buffer.IsContiguous() && buffer.IsLinear() &&
                             buffer.channels == 1 && buffer.width > 0 && buffer.height > 0 && buffer.depth > 0 &&
                             buffer.rowPitch == buffer.GetRowBytes();
    if (!linearBlock || scalarType == 0) {
        import->SetImportVoidPointer(nullptr);
        return false;
    }
    const int extent[6] = {0, buffer.width - 1, 0, buffer.height - 1, 0, buffer.depth - 1};
    import->SetWholeExtent(extent[0], extent[1], extent[2], extent[3], extent[4], extent[5]);
    import->SetDataExtent(extent[0], extent[1], extent[2], extent[3], extent[4], extent[5]);
    import->SetDataSpacing(1.0, 1.0, 1.0);
    import->SetDataOrigin(0.0, 0.0, 0.0);
    import->SetNumberOfScalarComponents(1);
    import->SetDataScalarType(scalarType);
    // 1: the import never frees the samples; the buffer owns them.
    import->SetImportVoidPointer(buffer.GetData(), 1);
    import->Modified();
    import->Update();
    return true;
}

vtkSmartPointer<vtkImageImport> MakeVolumeImport(const CVolumeBuffer& buffer) {
    auto import = vtkSmartPointer<vtkImageImport>::New();
    if (!ImportVolumeBuffer(import, buffer))
        return nullptr;
    return import;
}

} // namespace Visualization
