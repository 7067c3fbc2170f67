#include "Visualization/VolumeRendering/vtkFixedPointVolumeRayCastMapperEx.h"

#include "Visualization/VolumeRendering/RayCastGradients.h"
#include "Volume/VolumeParallel.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkObjectFactory.h>
#include <vtkPiecewiseFunction.h>
#include <vtkType.h>
#include <vtkVolume.h>
#include <vtkVolumeProperty.h>

#include <cstring>
#include <new>

vtkStandardNewMacro(vtkFixedPointVolumeRayCastMapperEx);

namespace {

// Whether the gradient opacity weighs the samples: a function other than the constant 1 (the toolkit's
// own test, on the one component).
bool GradientOpacityWeighs(vtkVolumeProperty* property) {
    vtkPiecewiseFunction* opacity = property->GetGradientOpacity(0);
    return opacity == nullptr || std::strcmp(opacity->GetType(), "Constant") != 0 ||
           opacity->GetValue(0) != 1.0;
}

// Whether the toolkit's render makes gradient tables at all: for shading, or for the gradient opacity.
bool NeedsGradients(vtkVolume* volume) {
    vtkVolumeProperty* property = volume != nullptr ? volume->GetProperty() : nullptr;
    if (property == nullptr)
        return false;
    return property->GetShade(0) != 0 || GradientOpacityWeighs(property);
}

} // namespace

vtkFixedPointVolumeRayCastMapperEx::vtkFixedPointVolumeRayCastMapperEx() = default;

vtkFixedPointVolumeRayCastMapperEx::~vtkFixedPointVolumeRayCastMapperEx() = default;

void vtkFixedPointVolumeRayCastMapperEx::SetPrecomputedGradients(
    std::shared_ptr<const Visualization::RayCastGradients> gradients) {
    m_Pending = std::move(gradients);
}

bool vtkFixedPointVolumeRayCastMapperEx::TookPrecomputedGradients() const {
    return m_TookFor != nullptr && m_TookFor == SavedGradientsInput && m_TookAt == SavedGradientsMTime.GetMTime();
}

void vtkFixedPointVolumeRayCastMapperEx::Render(vtkRenderer* renderer, vtkVolume* volume) {
    vtkImageData* input = vtkImageData::SafeDownCast(GetInput());
    // Only for an input the ray caster has not drawn yet: its other tables then see a new input too,
    // although the scalars it compares with the last render's are the ones installed here.
    if (m_Pending != nullptr && input != nullptr && input != SavedGradientsInput && input != SavedParametersInput &&
        input != SavedMinMaxInput && NeedsGradients(volume)) {
        int cellFlag = 0;
        vtkDataArray* scalars =
            vtkAbstractMapper::GetScalars(input, ScalarMode, ArrayAccessMode, ArrayId, ArrayName, cellFlag);
        if (scalars != nullptr && cellFlag == 0 && Install(input, scalars)) {
            m_TookFor = input;
            m_TookAt = SavedGradientsMTime.GetMTime();
            m_Pending = nullptr;
        }
    }
    // The toolkit's space leaping keeps, per block of voxels, the largest gradient magnitude only while
    // a gradient opacity weighs the samples when it builds its blocks: one that comes later found each
    // block's largest magnitude 0, its gradient opacity at 0 transparent, and skipped the whole volume.
    // The blocks are built again for the input, with the magnitudes, once the gradient opacity comes in.
    vtkVolumeProperty* property = volume != nullptr ? volume->GetProperty() : nullptr;
    const bool weighs = property != nullptr && GradientOpacityWeighs(property);
    if (weighs && !m_BlocksWeighed)
        SavedMinMaxInput = nullptr;
    Superclass::Render(renderer, volume);
    m_BlocksWeighed = weighs && SavedMinMaxInput != nullptr;
}

void vtkFixedPointVolumeRayCastMapperEx::FreeGradients() {
    // As the toolkit frees its own: one block, or one per slice.
    if (GradientNormal != nullptr) {
        if (ContiguousGradientNormal != nullptr)
            delete[] ContiguousGradientNormal;
        else
            for (int i = 0; i < NumberOfGradientSlices; ++i)
                delete[] GradientNormal[i];
        delete[] GradientNormal;
    }
    if (GradientMagnitude != nullptr) {
        if (ContiguousGradientMagnitude != nullptr)
            delete[] ContiguousGradientMagnitude;
        else
            for (int i = 0; i < NumberOfGradientSlices; ++i)
                delete[] GradientMagnitude[i];
        delete[] GradientMagnitude;
    }
    GradientNormal = nullptr;
    GradientMagnitude = nullptr;
    ContiguousGradientNormal = nullptr;
    ContiguousGradientMagnitude = nullptr;
    NumberOfGradientSlices = 0;
}

bool vtkFixedPointVolumeRayCastMapperEx::Install(vtkImageData* input, vtkDataArray* scalars) {
    const Visualization::RayCastGradients& tables = *m_Pending;
    int dimensions[3];
    double spacing[3];
    input->GetDimensions(dimensions);
    input->GetSpacing(spacing);
    const int type = scalars->GetDataType();
    const int* made = tables.GetDimensions();
    const double* madeSpacing = tables.GetSpacing();
    if (scalars->GetNumberOfComponents() != 1 || scalars->GetVoidPointer(0) != tables.GetSamples() ||
        type != (tables.IsSigned() ? VTK_SHORT : VTK_UNSIGNED_SHORT) || GetNumberOfThreads() != tables.GetRayCasterThreads())
        return false;
    for (int axis = 0; axis < 3; ++axis)
        if (dimensions[axis] != made[axis] || spacing[axis] != madeSpacing[axis])
            return false;
    const int slices = dimensions[2];
    const size_t sliceSize = static_cast<size_t>(dimensions[0]) * dimensions[1];
    unsigned short** normals = new (std::nothrow) unsigned short*[static_cast<size_t>(slices)];
    unsigned char** magnitudes = new (std::nothrow) unsigned char*[static_cast<size_t>(slices)];
    unsigned short* normalBlock = new (std::nothrow) unsigned short[sliceSize * slices];
    unsigned char* magnitudeBlock = new (std::nothrow) unsigned char[sliceSize * slices];
    if (normals == nullptr || magnitudes == nullptr || normalBlock == nullptr || magnitudeBlock == nullptr) {
        // Too little memory for a copy: the toolkit makes its tables as it can.
        delete[] normals;
        delete[] magnitudes;
        delete[] normalBlock;
        delete[] magnitudeBlock;
        return false;
    }
    VolumeParallel::For(slices, [&](int z, int) {
        const size_t offset = sliceSize * static_cast<size_t>(z);
        std::memcpy(normalBlock + offset, tables.GetNormals() + offset, sliceSize * sizeof(unsigned short));
        std::memcpy(magnitudeBlock + offset, tables.GetMagnitudes() + offset, sliceSize);
        normals[z] = normalBlock + offset;
        magnitudes[z] = magnitudeBlock + offset;
    });
    FreeGradients();
    GradientNormal = normals;
    GradientMagnitude = magnitudes;
    ContiguousGradientNormal = normalBlock;
    ContiguousGradientMagnitude = magnitudeBlock;
    NumberOfGradientSlices = slices;
    // The render's gradient update then finds them made for this input, after its last change, and
    // from the scalars it takes.
    SavedGradientsInput = input;
    SavedGradientsMTime.Modified();
    CurrentScalars = scalars;
    return true;
}
