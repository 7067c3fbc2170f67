/*
 * Casts the average projection: it walks the rays of the mapper's image and writes one pixel for
 * each. GenerateImage reads the mapper's cast input and tables, resolves the scalar type and index
 * mapping at compile time, and picks one of three walkers for CastRows to drive. Average sums one
 * ray at a time through WeightedSum, with nearest or trilinear sampling, while VectorAverage
 * passes groups of rays to the vector code. The walkers hold pointers and references into the
 * mapper's tables and the local volume, so they must not outlive the call that made them.
 */
#include "Visualization/VolumeRendering/CRayCastAverageHelperOrtho.h"

#include "Visualization/VolumeRendering/RayCastLoop.h"

#include <vtkObjectFactory.h>

vtkObjectFactoryNewMacro(CRayCastAverageHelperOrtho);

namespace {

using namespace RayCastLoop;

// The opacity-weighted sums of one ray's colours.
class WeightedSum {
public:
    WeightedSum(const unsigned short* color, const unsigned short* opacity) : m_Color(color), m_Opacity(opacity) {}

    // A product of two 16-bit values stays below 2^32, so the 64-bit sums cannot overflow even at
    // the largest 32-bit sample count.
    void Add(unsigned int index) {
        const std::uint64_t o = m_Opacity[index];
        if (o == 0)
            return;
        m_Red += m_Color[3 * index] * o;
        m_Green += m_Color[3 * index + 1] * o;
        m_Blue += m_Color[3 * index + 2] * o;
        m_Weight += o;
    }

    // The mean colour, each channel within 32767, and as alpha the opacity of the mean red.
    void Store(unsigned short* pixel) const {
        std::uint64_t red = m_Red, green = m_Green, blue = m_Blue;
        // Red 10000 at opacity 1 and red 20000 at opacity 3 sum to 70000 over 4, giving 17500.
        // With no weight the sums are zero too, so the pixel is black with the opacity of entry 0.
        if (m_Weight != 0) {
            red /= m_Weight;
            green /= m_Weight;
            blue /= m_Weight;
        }
        // Red is limited before it serves as the index into the opacity table below.
        red = std::min<std::uint64_t>(red, MaxIndex);
        pixel[0] = static_cast<unsigned short>(red);
        pixel[1] = static_cast<unsigned short>(std::min<std::uint64_t>(green, MaxIndex));
        pixel[2] = static_cast<unsigned short>(std::min<std::uint64_t>(blue, MaxIndex));
        pixel[3] = m_Opacity[red];
    }

private:
    const unsigned short* m_Color;
    const unsigned short* m_Opacity;
    std::uint64_t m_Red = 0, m_Green = 0, m_Blue = 0, m_Weight = 0;
};

// The mean colour of a ray, every sample weighted by its opacity (transparent ones not counting).
template <class T, class Index, bool Trilinear>
struct Average {
    const Volume<T>& volume;
    const Index toIndex;
    const unsigned short* color;
    const unsigned short* opacity;

    void operator()(const Ray& ray, unsigned short* pixel) const {
        WeightedSum sum(color, opacity);
        unsigned int p[3] = {ray.position[0], ray.position[1], ray.position[2]};
        if constexpr (Trilinear) {
            Cell<T, Index> cell(volume, toIndex, p);
            for (unsigned int m = 0; m < ray.count; ++m) {
                // The first sample lies at the start itself, so a ray of count samples takes count
                // - 1 steps.
                if (m > 0)
                    ray.Advance(p);
                // The cell has to follow the position before Value interpolates in it.
                cell.Enter(p);
                sum.Add(cell.Value(p));
            }
        } else {
            for (unsigned int m = 0; m < ray.count; ++m) {
                if (m > 0)
                    ray.Advance(p);
                sum.Add(toIndex(volume.At(p)));
            }
        }
        sum.Store(pixel);
    }
};

// Eight rays at a time in vector registers.
struct VectorAverage {
    RayCastVector::Samples16 samples;
    const unsigned short* color;
    const unsigned short* opacity;

    void Walk(const RayGroup* groups, int count) const {
        RayCastVector::CastAverage(samples, groups, count, color, opacity);
    }
};

} // namespace

CRayCastAverageHelperOrtho::CRayCastAverageHelperOrtho() = default;

CRayCastAverageHelperOrtho::~CRayCastAverageHelperOrtho() = default;

// The thread numbers go unused, because the parts share the work through the mapper's tiles.
void CRayCastAverageHelperOrtho::GenerateImage(int, int, vtkVolume* volume, CRayCastMapperOrtho* mapper) {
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
    const unsigned short* opacity = mapper->GetScalarOpacityTable(0);
    // The tag serves for its type alone; its value is not read.
    DispatchScalarType(input->GetScalarType(), [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        Volume<T> samples;
        if (!MakeVolume(input, scalars, samples))
            return;
        WithIndex<T>(*mapper, [&](const auto& toIndex) {
            using Index = std::decay_t<decltype(toIndex)>;
            RayCastVector::Samples16 vector;
            if (nearest) {
                OneByOne<Average<T, Index, false>> walker{{samples, toIndex, color, opacity}};
                CastRows(*mapper, walker);
            } else if (VectorSamples(samples, toIndex, input, vector)) {
                VectorAverage walker{vector, color, opacity};
                CastRows(*mapper, walker);
            } else {
                OneByOne<Average<T, Index, true>> walker{{samples, toIndex, color, opacity}};
                CastRows(*mapper, walker);
            }
        });
    });
}
