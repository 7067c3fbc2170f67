#include "Visualization/VolumeRendering/ImageArrayPool.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkPointData.h>

#include <vector>

namespace ImageArrayPool {
namespace {

constexpr std::size_t MaximumArrays = 4;

std::vector<vtkSmartPointer<vtkDataArray>>& Pool() {
    static std::vector<vtkSmartPointer<vtkDataArray>> arrays;
    return arrays;
}

} // namespace

void GiveScalars(vtkImageData* image) {
    // The image held by its caller alone (no view shows it) and its samples by the image alone (no
    // other image shows them).
    if (image == nullptr || image->GetReferenceCount() != 1)
        return;
    vtkDataArray* scalars = image->GetPointData()->GetScalars();
    if (scalars == nullptr || scalars->GetReferenceCount() != 1)
        return;
    std::vector<vtkSmartPointer<vtkDataArray>>& pool = Pool();
    if (pool.size() >= MaximumArrays)
        pool.erase(pool.begin());
    pool.emplace_back(scalars);
    image->GetPointData()->SetScalars(nullptr);
}

vtkSmartPointer<vtkDataArray> Take(int type, vtkIdType tuples) {
    std::vector<vtkSmartPointer<vtkDataArray>>& pool = Pool();
    for (auto array = pool.begin(); array != pool.end(); ++array) {
        if ((*array)->GetDataType() == type && (*array)->GetNumberOfComponents() == 1 &&
            (*array)->GetNumberOfTuples() == tuples) {
            vtkSmartPointer<vtkDataArray> taken = *array;
            pool.erase(array);
            return taken;
        }
    }
    return nullptr;
}

void AllocateScalars(vtkImageData* image, int type) {
    if (vtkSmartPointer<vtkDataArray> array = Take(type, image->GetNumberOfPoints())) {
        image->GetPointData()->SetScalars(array);
        array = nullptr;
        // Held by the image alone, the array is kept; the rest of what allocating records is done.
    }
    image->AllocateScalars(type, 1);
}

void Clear() {
    Pool().clear();
}

int GetCount() {
    return static_cast<int>(Pool().size());
}

} // namespace ImageArrayPool
