/*
 * Supplies the version records and the basic memory functions: allocating, freeing, copying,
 * filling and zeroing runs of elements. The functions with a type in their name are thin wrappers
 * that pick the element type for the templates Allocate, CopyRun and SetRun, so a change to a
 * check there reaches all their types at once. Lengths count elements, not bytes. What the
 * ippsMalloc functions return is given back through ippsFree.
 */
#include "Ipp/IppColour.h"
#include "Ipp/IppImage.h"
#include "Ipp/IppJpeg.h"
#include "Ipp/IppSignal.h"
#include "Ipp/IppVision.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* BuildDate = "Jun 14 2024";

// The records live as long as the program, and callers get pointers to them, which they must not
// free.
const IppLibraryVersion ImageVersion = {
    7, 0, 205, 1, {'p', 'x', ' ', ' '}, "ippIP portable", "7.0 build 205.1", BuildDate};
const IppLibraryVersion JpegVersion = {
    7, 0, 205, 1, {'p', 'x', ' ', ' '}, "ippJP portable", "7.0 build 205.1", BuildDate};
const IppLibraryVersion VisionVersion = {
    7, 0, 205, 1, {'p', 'x', ' ', ' '}, "ippCV portable", "7.0 build 205.1", BuildDate};
const IppLibraryVersion ColourVersion = {
    7, 0, 205, 1, {'p', 'x', ' ', ' '}, "ippCC portable", "7.0 build 205.1", BuildDate};
const IppLibraryVersion SignalVersion = {
    7, 0, 205, 1, {'p', 'x', ' ', ' '}, "ippSP portable", "7.0 build 205.1", BuildDate};

// The memory is aligned to 64 bytes and not initialised; null means a length below 1 or a failed
// allocation.
template <class T> T* Allocate(int len) {
    if (len < 1)
        return nullptr;
    // Rounded up to a multiple of 64, which std::aligned_alloc asks of the size for this
    // alignment: 100 elements of 2 bytes are 200 bytes and become 256.
    const size_t bytes = (static_cast<size_t>(len) * sizeof(T) + 63) / 64 * 64;
    return static_cast<T*>(std::aligned_alloc(64, bytes));
}

template <class T> IppStatus CopyRun(const T* src, T* dst, int len) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (len < 1)
        return ippStsSizeErr;
    // memmove and not memcpy, so source and destination may overlap. The length is widened first,
    // so the byte count is not computed in int.
    std::memmove(dst, src, static_cast<size_t>(len) * sizeof(T));
    return ippStsNoErr;
}

template <class T> IppStatus SetRun(T value, T* dst, int len) {
    if (!dst)
        return ippStsNullPtrErr;
    if (len < 1)
        return ippStsSizeErr;
    std::fill_n(dst, len, value);
    return ippStsNoErr;
}

} // namespace

// There is nothing to set up here, so the functions below do not depend on this call.
IppStatus ippStaticInit() {
    return ippStsNoErr;
}

const IppLibraryVersion* ippiGetLibVersion() {
    return &ImageVersion;
}
const IppLibraryVersion* ippjGetLibVersion() {
    return &JpegVersion;
}
const IppLibraryVersion* ippcvGetLibVersion() {
    return &VisionVersion;
}
const IppLibraryVersion* ippccGetLibVersion() {
    return &ColourVersion;
}
const IppLibraryVersion* ippsGetLibVersion() {
    return &SignalVersion;
}

Ipp8u* ippsMalloc_8u(int len) {
    return Allocate<Ipp8u>(len);
}
Ipp16u* ippsMalloc_16u(int len) {
    return Allocate<Ipp16u>(len);
}
Ipp16s* ippsMalloc_16s(int len) {
    return Allocate<Ipp16s>(len);
}
Ipp32s* ippsMalloc_32s(int len) {
    return Allocate<Ipp32s>(len);
}
Ipp32f* ippsMalloc_32f(int len) {
    return Allocate<Ipp32f>(len);
}
// std::free matches std::aligned_alloc, and a null pointer is accepted and ignored.
void ippsFree(void* ptr) {
    std::free(ptr);
}

IppStatus ippsCopy_8u(const Ipp8u* pSrc, Ipp8u* pDst, int len) {
    return CopyRun(pSrc, pDst, len);
}
IppStatus ippsCopy_16s(const Ipp16s* pSrc, Ipp16s* pDst, int len) {
    return CopyRun(pSrc, pDst, len);
}
IppStatus ippsCopy_32s(const Ipp32s* pSrc, Ipp32s* pDst, int len) {
    return CopyRun(pSrc, pDst, len);
}
IppStatus ippsCopy_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len) {
    return CopyRun(pSrc, pDst, len);
}
IppStatus ippsSet_8u(Ipp8u val, Ipp8u* pDst, int len) {
    return SetRun(val, pDst, len);
}
IppStatus ippsSet_16s(Ipp16s val, Ipp16s* pDst, int len) {
    return SetRun(val, pDst, len);
}
IppStatus ippsSet_32s(Ipp32s val, Ipp32s* pDst, int len) {
    return SetRun(val, pDst, len);
}
IppStatus ippsSet_32f(Ipp32f val, Ipp32f* pDst, int len) {
    return SetRun(val, pDst, len);
}
IppStatus ippsZero_8u(Ipp8u* pDst, int len) {
    // The type is spelled out because the literal 0 is an int and would clash with the element
    // type deduced from pDst.
    return SetRun<Ipp8u>(0, pDst, len);
}
IppStatus ippsZero_16s(Ipp16s* pDst, int len) {
    return SetRun<Ipp16s>(0, pDst, len);
}
IppStatus ippsZero_32s(Ipp32s* pDst, int len) {
    return SetRun<Ipp32s>(0, pDst, len);
}
IppStatus ippsZero_32f(Ipp32f* pDst, int len) {
    return SetRun<Ipp32f>(0, pDst, len);
}
