#include "Visualization/Processing/BlendImages.h"

#include <vtkDataArray.h>
#include <vtkImageBlend.h>
#include <vtkImageData.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>
#include <vtkType.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace Visualization::Processing {

namespace {

// The toolkit's blend of input 1 over input 0 for the integer types, as one loop: the second image at
// `1 - r`, the first at `r`, computed in float and truncated, as the toolkit's normal blend mode does.
// The loop is inlined into one copy per instruction set below; each copy gives the same samples, since
// every sample is formed by the same two products and one sum (the file is compiled without fused
// multiply-adds) and the truncation is exact in every copy.
template <class T>
inline __attribute__((always_inline)) void BlendSamples(const T* first, const T* second, T* out,
                                                        vtkIdType count, float r) {
    const float f = 1.0f - r;
    for (vtkIdType i = 0; i < count; ++i)
        out[i] = static_cast<T>(static_cast<float>(second[i]) * f + static_cast<float>(first[i]) * r);
}

template <class T> void BlendBase(const T* first, const T* second, T* out, vtkIdType count, float r) {
    BlendSamples(first, second, out, count, r);
}

#if defined(__x86_64__)
// The build asks for the x86-64 base (SSE2) alone, where the conversions between the samples and float
// leave the loop bound by its instructions at ten times a copy of the slice; with wider vectors the same
// loop takes a half (AVX2) or a quarter (AVX-512) of that time.
template <class T>
__attribute__((target("avx2"))) void BlendAvx2(const T* first, const T* second, T* out, vtkIdType count,
                                               float r) {
    BlendSamples(first, second, out, count, r);
}

template <class T>
__attribute__((target("avx512f,avx512bw"))) void BlendAvx512(const T* first, const T* second, T* out,
                                                             vtkIdType count, float r) {
    BlendSamples(first, second, out, count, r);
}

BlendVectors WidestOfProcessor() {
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
        return BlendVectors::Avx512;
    return __builtin_cpu_supports("avx2") ? BlendVectors::Avx2 : BlendVectors::Base;
}
#else
BlendVectors WidestOfProcessor() {
    return BlendVectors::Base;
}
#endif

std::atomic<BlendVectors> g_Limit{BlendVectors::Avx512};

template <class T> void Blend(const T* first, const T* second, T* out, vtkIdType count, float r) {
#if defined(__x86_64__)
    switch (BlendVectorsInUse()) {
    case BlendVectors::Avx512:
        BlendAvx512(first, second, out, count, r);
        return;
    case BlendVectors::Avx2:
        BlendAvx2(first, second, out, count, r);
        return;
    case BlendVectors::Base:
        break;
    }
#endif
    BlendBase(first, second, out, count, r);
}

bool SameLayout(vtkImageData* a, vtkImageData* b) {
    vtkDataArray* sa = a->GetPointData()->GetScalars();
    vtkDataArray* sb = b->GetPointData()->GetScalars();
    if (sa == nullptr || sb == nullptr || sa->GetDataType() != sb->GetDataType() ||
        sa->GetNumberOfComponents() != sb->GetNumberOfComponents() || sa->GetNumberOfTuples() != sb->GetNumberOfTuples())
        return false;
    const int* ea = a->GetExtent();
    const int* eb = b->GetExtent();
    for (int i = 0; i < 6; ++i)
        if (ea[i] != eb[i])
            return false;
    return true;
}

// The target's own samples when they can take the result: the same layout as the first image, shared
// with neither input and held by the target alone; else a new array.
vtkDataArray* ResultArray(vtkImageData* target, vtkImageData* first, vtkImageData* second) {
    vtkDataArray* own = target->GetPointData()->GetScalars();
    vtkDataArray* a = first->GetPointData()->GetScalars();
    vtkDataArray* b = second->GetPointData()->GetScalars();
    if (own != nullptr && own != a && own != b && own->GetReferenceCount() == 1 && SameLayout(target, first))
        return own;
    target->ShallowCopy(first);
    vtkSmartPointer<vtkDataArray> fresh = vtkSmartPointer<vtkDataArray>::Take(a->NewInstance());
    fresh->SetNumberOfComponents(a->GetNumberOfComponents());
    fresh->SetNumberOfTuples(a->GetNumberOfTuples());
    fresh->SetName(a->GetName());
    target->GetPointData()->SetScalars(fresh);
    return fresh;
}

bool BlendByLoop(vtkImageData* target, vtkImageData* first, vtkImageData* second, float r) {
    if (!SameLayout(first, second))
        return false;
    const int type = first->GetPointData()->GetScalars()->GetDataType();
    if (type != VTK_SHORT && type != VTK_UNSIGNED_SHORT && type != VTK_UNSIGNED_CHAR)
        return false;
    vtkDataArray* a = first->GetPointData()->GetScalars();
    vtkDataArray* b = second->GetPointData()->GetScalars();
    vtkDataArray* out = ResultArray(target, first, second);
    const vtkIdType count = a->GetNumberOfValues();
    switch (type) {
    case VTK_SHORT:
        Blend(static_cast<const std::int16_t*>(a->GetVoidPointer(0)),
              static_cast<const std::int16_t*>(b->GetVoidPointer(0)),
              static_cast<std::int16_t*>(out->GetVoidPointer(0)), count, r);
        break;
    case VTK_UNSIGNED_SHORT:
        Blend(static_cast<const std::uint16_t*>(a->GetVoidPointer(0)),
              static_cast<const std::uint16_t*>(b->GetVoidPointer(0)),
              static_cast<std::uint16_t*>(out->GetVoidPointer(0)), count, r);
        break;
    default:
        Blend(static_cast<const std::uint8_t*>(a->GetVoidPointer(0)),
              static_cast<const std::uint8_t*>(b->GetVoidPointer(0)),
              static_cast<std::uint8_t*>(out->GetVoidPointer(0)), count, r);
        break;
    }
    out->Modified();
    return true;
}

} // namespace

BlendVectors BlendVectorsInUse() {
    static const BlendVectors widest = WidestOfProcessor();
    return std::min(widest, g_Limit.load(std::memory_order_relaxed));
}

void LimitBlendVectors(BlendVectors widest) {
    g_Limit.store(widest, std::memory_order_relaxed);
}

void BlendImages(vtkImageData* target, vtkImageData* first, vtkImageData* second, float weight) {
    if (target == nullptr || first == nullptr || second == nullptr)
        return;
    if (weight <= 0.0f) {
        target->ShallowCopy(first);
        return;
    }
    if (weight >= 1.0f) {
        target->ShallowCopy(second);
        return;
    }
    // The opacity of the first image, laid over the second.
    const double r = 1.0L - static_cast<long double>(weight);
    if (target == first || target == second) {
        auto result = vtkSmartPointer<vtkImageData>::New();
        BlendImages(result, first, second, weight);
        target->ShallowCopy(result);
        return;
    }
    // The slices of the views take the loop, which does in one pass what the toolkit's blend does with
    // its pipeline and threads; other images go through the toolkit.
    if (BlendByLoop(target, first, second, static_cast<float>(r)))
        return;
    auto blend = vtkSmartPointer<vtkImageBlend>::New();
    blend->AddInputData(second);
    blend->AddInputData(first);
    blend->SetOpacity(0, weight);
    blend->SetOpacity(1, r);
    blend->Update();
    target->ShallowCopy(blend->GetOutput());
}

} // namespace Visualization::Processing
