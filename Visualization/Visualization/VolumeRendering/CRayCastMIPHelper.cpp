#include "Visualization/VolumeRendering/CRayCastMIPHelper.h"

#include "Visualization/VolumeRendering/RayCastLoop.h"

#include <vtkObjectFactory.h>

vtkObjectFactoryNewMacro(CRayCastMIPHelper);

namespace {

using namespace RayCastLoop;

// Writes the colour of a table index, fully opaque.
inline void StoreColor(const unsigned short* color, unsigned int index, unsigned short* pixel) {
    pixel[0] = color[3 * index];
    pixel[1] = color[3 * index + 1];
    pixel[2] = color[3 * index + 2];
    pixel[3] = 32767;
}

// The largest raw sample of a ray in the type's own order (signed values as signed), the first of
// equal ones; its index picks the colour.
template <class T, class Index>
struct NearestMaximum {
    const Volume<T>& volume;
    const Index toIndex;
    const unsigned short* color;

    void operator()(const Ray& ray, unsigned short* pixel) const {
        const T lowest = toIndex.Lowest();
        unsigned int p[3] = {ray.position[0], ray.position[1], ray.position[2]};
        T maximum = Clean(volume.At(p), lowest);
        for (unsigned int m = 1; m < ray.count; ++m) {
            ray.Advance(p);
            const T value = Clean(volume.At(p), lowest);
            if (value > maximum)
                maximum = value;
        }
        StoreColor(color, toIndex(maximum), pixel);
    }
};

// The largest interpolated index of a ray. A sample in a cell whose largest corner does not exceed the
// maximum so far is not interpolated: no value of the cell can.
template <class T, class Index>
struct TrilinearMaximum {
    const Volume<T>& volume;
    const Index toIndex;
    const unsigned short* color;

    void operator()(const Ray& ray, unsigned short* pixel) const {
        unsigned int p[3] = {ray.position[0], ray.position[1], ray.position[2]};
        Cell<T, Index> cell(volume, toIndex, p);
        bool defined = false;
        unsigned int maximum = 0;
        for (unsigned int m = 0; m < ray.count; ++m) {
            if (m > 0)
                ray.Advance(p);
            cell.Enter(p);
            if (defined && cell.CornerMax() <= maximum)
                continue;
            const unsigned int value = cell.Value(p);
            if (!defined || value > maximum) {
                maximum = value;
                defined = true;
            }
        }
        StoreColor(color, maximum, pixel);
    }
};

// Eight rays at a time in vector registers.
struct VectorMaximum {
    RayCastVector::Samples16 samples;
    const unsigned short* color;

    void Walk(const RayGroup* groups, int count) const {
        RayCastVector::CastMaximum(samples, groups, count, color);
    }
};

} // namespace

CRayCastMIPHelper::CRayCastMIPHelper() = default;

CRayCastMIPHelper::~CRayCastMIPHelper() = default;

void CRayCastMIPHelper::GenerateImage(int, int, vtkVolume* volume, CRayCastMapperOrtho* mapper) {
    vtkImageData* input = mapper != nullptr ? mapper->GetCastInput() : nullptr;
    if (input == nullptr)
        return;
    const bool nearest = mapper->ShouldUseNearestNeighborInterpolation(volume);
    if (input->GetNumberOfScalarComponents() != 1) {
        ReportOneComponentOnly();
        return;
    }
    const void* scalars = input->GetScalarPointer();
    const unsigned short* color = mapper->GetColorTable(0);
    DispatchScalarType(input->GetScalarType(), [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        Volume<T> samples;
        if (!MakeVolume(input, scalars, samples))
            return;
        WithIndex<T>(*mapper, [&](const auto& toIndex) {
            using Index = std::decay_t<decltype(toIndex)>;
            RayCastVector::Samples16 vector;
            if (nearest) {
                OneByOne<NearestMaximum<T, Index>> walker{{samples, toIndex, color}};
                CastRows(*mapper, walker);
            } else if (VectorSamples(samples, toIndex, input, vector)) {
                VectorMaximum walker{vector, color};
                CastRows(*mapper, walker);
            } else {
                OneByOne<TrilinearMaximum<T, Index>> walker{{samples, toIndex, color}};
                CastRows(*mapper, walker);
            }
        });
    });
}
