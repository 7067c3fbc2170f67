#include "Visualization/Volume/VolumeImport.h"

#include "Volume/CVolumeBuffer.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkImageImport.h>
#include <vtkInformation.h>
#include <vtkInformationObjectBaseKey.h>
#include <vtkObjectFactory.h>
#include <vtkPointData.h>
#include <vtkType.h>

#include <memory>
#include <utility>

namespace {

// A toolkit object that holds a share of a volume's samples.
class SampleShare : public vtkObject {
public:
    static SampleShare* New();
    vtkTypeMacro(SampleShare, vtkObject);

    std::shared_ptr<const void> samples;

protected:
    SampleShare() = default;
    ~SampleShare() override = default;
};

vtkStandardNewMacro(SampleShare);

// The information entry of a scalars array that holds its share. The entry stays with the array it is
// set on: a deep copy of the array (a copy of the samples) takes no share, so it does not keep the
// original samples alive.
class SampleShareKey : public vtkInformationObjectBaseKey {
public:
    SampleShareKey() : vtkInformationObjectBaseKey("SAMPLE_SHARE", "Orvane::VolumeImport") {}
    void ShallowCopy(vtkInformation*, vtkInformation*) override {}
    void DeepCopy(vtkInformation*, vtkInformation*) override {}
};

vtkInformationObjectBaseKey* ShareKey() {
    // Never deleted: arrays that hold an entry may go as late as the process's exit.
    static SampleShareKey* const key = new SampleShareKey;
    return key;
}

// An import that gives each image it makes a share of the samples it points into: the share goes into
// the information of the output's scalars array, on every execution (an update after Modified may
// make a new array), so whatever holds that array holds the samples.
class SharingImport : public vtkImageImport {
public:
    static SharingImport* New();
    vtkTypeMacro(SharingImport, vtkImageImport);

    std::shared_ptr<const void> samples;

protected:
    SharingImport() = default;
    ~SharingImport() override = default;

    void ExecuteDataWithInformation(vtkDataObject* output, vtkInformation* outInfo) override {
        Superclass::ExecuteDataWithInformation(output, outInfo);
        vtkImageData* image = vtkImageData::SafeDownCast(output);
        vtkDataArray* scalars = image != nullptr ? image->GetPointData()->GetScalars() : nullptr;
        if (scalars == nullptr)
            return;
        if (samples == nullptr) {
            ShareKey()->Set(scalars->GetInformation(), nullptr);
            return;
        }
        auto share = vtkSmartPointer<SampleShare>::New();
        share->samples = samples;
        ShareKey()->Set(scalars->GetInformation(), share);
    }
};

vtkStandardNewMacro(SharingImport);

} // namespace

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

vtkSmartPointer<vtkImageImport> MakeVolumeImport(const CVolumeBuffer& buffer) {
    const int scalarType = VolumeScalarType(buffer);
    const bool linearBlock = buffer.GetData() != nullptr && buffer.IsContiguous() && buffer.IsLinear() &&
                             buffer.channels == 1 && buffer.width > 0 && buffer.height > 0 && buffer.depth > 0 &&
                             buffer.rowPitch == buffer.GetRowBytes();
    if (!linearBlock || scalarType == 0)
        return nullptr;
    auto import = vtkSmartPointer<SharingImport>::New();
    import->samples = buffer.ShareSamples();
    const int extent[6] = {0, buffer.width - 1, 0, buffer.height - 1, 0, buffer.depth - 1};
    import->SetWholeExtent(extent[0], extent[1], extent[2], extent[3], extent[4], extent[5]);
    import->SetDataExtent(extent[0], extent[1], extent[2], extent[3], extent[4], extent[5]);
    import->SetDataSpacing(1.0, 1.0, 1.0);
    import->SetDataOrigin(0.0, 0.0, 0.0);
    import->SetNumberOfScalarComponents(1);
    import->SetDataScalarType(scalarType);
    // 1: the import never frees the samples; the shares do.
    import->SetImportVoidPointer(buffer.GetData(), 1);
    import->Modified();
    import->Update();
    return import;
}

} // namespace Visualization
