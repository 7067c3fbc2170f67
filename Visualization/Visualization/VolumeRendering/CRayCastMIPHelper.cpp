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

template <class T>
struct NearestMaximum {
    const Volume<T>& volume;
    const ToIndex<T>& toIndex;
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

template <class T>
struct TrilinearMaximum {
    Trilinear<T> sampler;
    const unsigned short* color;

    void operator()(const Ray& ray, unsigned short* pixel) {
        unsigned int p[3] = {ray.position[0], ray.position[1], ray.position[2]};
        sampler.Reset(p);
        bool defined = false;
        unsigned int maximum = 0;
        for (unsigned int m = 0; m < ray.count; ++m) {
            if (m > 0)
                ray.Advance(p);
            sampler.Enter(p);
            // An interpolated value never exceeds its cell's largest corner.
            if (defined && sampler.CornerMax() <= maximum)
                continue;
            const unsigned int value = sampler.Value(p);
            if (!defined || value > maximum) {
                maximum = value;
                defined = true;
            }
        }
        StoreColor(color, maximum, pixel);
    }
};

} // namespace

CRayCastMIPHelper::CRayCastMIPHelper() = default;

CRayCastMIPHelper::~CRayCastMIPHelper() = default;

void CRayCastMIPHelper::GenerateImage(int threadId, int threadCount, vtkVolume* volume, CRayCastMapperOrtho* mapper) {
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
        const ToIndex<T> toIndex(*mapper);
        if (nearest) {
            NearestMaximum<T> walker{samples, toIndex, color};
            CastRows(*mapper, threadId, threadCount, walker);
        } else {
            TrilinearMaximum<T> walker{Trilinear<T>(samples, toIndex), color};
            CastRows(*mapper, threadId, threadCount, walker);
        }
    });
}
