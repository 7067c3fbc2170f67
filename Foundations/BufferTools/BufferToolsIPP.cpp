/*
 * Runs the image operations through function tables of the IPP library, fetched afresh in each
 * call. Without the main table, API_IPPI, most operations return false; those that need a
 * secondary table mostly fall back to the base class when it is absent. Blending and the two-plane
 * minimum and maximum use kernel objects instead of, or beside, the tables. Filters and
 * convolutions treat the inner region first and then copy the untouched frame from the source.
 * Pitches are in bytes, while widths and borders are in samples.
 */
#include "BufferToolsIPP.h"

#include "API_Singletons.h"
#include "BlendKernels.h"
#include "LuminanceKernels.h"
#include "PlaneKernels.h"
#include "ProcessorFeatures.h"
#include "SelectionKernels.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string>

namespace {

// Deletes the tables with the program's static objects.
API_Singletons g_Tables;

// Gives the main image-processing table, or null when there is none, so each caller tests the
// pointer before using it.
API_IPPI* Ippi() {
    return API_Table::Instance<API_IPPI>();
}

inline IppiSize Size(int32_t width, int32_t height) {
    return IppiSize{width, height};
}

// Turns a library status into the bool of the public methods. IPP uses negative codes for errors
// and positive ones for warnings, so this exact comparison makes a warning count as a failure too.
inline bool Ok(IppStatus status) {
    return status == ippStsNoErr;
}

// The pitch steps whole rows in bytes and x steps samples of T, so for uint16_t an x of 3 moves 6
// bytes along the row. T may be const, which lets one helper serve source and destination.
template <class T> inline T* Offset(T* plane, int32_t pitch, int32_t x, int32_t y) {
    return BufferToolsKernels::RowAt(plane, pitch, y) + x;
}

// 0, 1, ..., 65536: the levels of the histogram and look-up functions. Its first entry is non-zero
// until the table is filled.
const Ipp32s* IdentityLevels() {
    // There are 65537 entries because n bins need n + 1 bounds: the last of 65536 bins, for the
    // value 65535, ends at level 65536. The shorter tables that the 8-bit functions need are
    // prefixes of this one.
    static Ipp32s levels[65537] = {1};
    static std::once_flag filled;
    // Threads that arrive together wait here until one of them has filled the table, so no caller
    // is handed a half-written one. Later calls pass straight through.
    std::call_once(filled, [] {
        // Counting down writes entry 0 last, which is what keeps the first entry non-zero until
        // the rest is in place.
        for (int32_t i = 65536; i >= 0; --i)
            levels[i] = i;
    });
    return levels;
}

// Joins name, version text, build date and the four version numbers, the last with dots between
// them. A null pointer gives an empty string, which GetDescription takes as a sign to leave that
// library out. Each text field is tested because building a std::string from a null pointer is
// undefined.
std::string VersionText(const IppLibraryVersion* v) {
    if (!v)
        return std::string();
    return std::string(v->Name ? v->Name : "") + " " + (v->Version ? v->Version : "") + " " +
           (v->BuildDate ? v->BuildDate : "") + " " + std::to_string(v->major) + "." +
           std::to_string(v->minor) + "." + std::to_string(v->majorBuild) + "." + std::to_string(v->build);
}

// The version function is the first entry of every table.
const IppLibraryVersion* VersionOf(API_IPPI* t) {
    // These overloads give one name to the differently named version functions, so callers need
    // not know which table they hold. A missing table gives null instead of a call through a null
    // pointer.
    return t ? t->ippiGetLibVersion() : nullptr;
}
const IppLibraryVersion* VersionOf(API_IPPJ* t) {
    return t ? t->ippjGetLibVersion() : nullptr;
}
const IppLibraryVersion* VersionOf(API_IPPCV* t) {
    return t ? t->ippcvGetLibVersion() : nullptr;
}
const IppLibraryVersion* VersionOf(API_IPPCC* t) {
    return t ? t->ippccGetLibVersion() : nullptr;
}
const IppLibraryVersion* VersionOf(API_IPPS* t) {
    return t ? t->ippsGetLibVersion() : nullptr;
}

// Square-mask filters: the IPP filter on the inner region, then the frame copied from the source.
template <class T, class Filter, class CopyAll, class CopyFrame>
bool SquareFilter(const T* src, T* dst, int32_t width, int32_t height, int32_t mask, int32_t srcPitch,
                  int32_t dstPitch, Filter filter, CopyAll copy, CopyFrame frame) {
    // A filter reads neighbours of each sample, so in one buffer it would read results in place of
    // source samples. The casts to const void* compare plain addresses.
    if (!src || !dst || static_cast<const void*>(src) == static_cast<const void*>(dst))
        return false;
    // A mask of 1 or less has nothing to combine, and one larger than the image leaves no inner
    // region. Both cases succeed with an unfiltered copy, so the destination is still filled.
    if (width < mask || height < mask || mask < 2)
        return copy();
    // The left and top frame is one thinner than the right and bottom one for even masks: mask 4
    // gives lead 1 and trail 2, mask 5 gives 2 and 2. Lead plus trail is mask - 1 in each case.
    const int32_t lead = mask - mask / 2 - 1;
    // The filter starts lead samples in and covers width - mask + 1 columns: width 10 with mask 4
    // gives 7, and 1 + 7 + 2 fills the row again. Using lead as the anchor too lines the mask up
    // so that it never reads outside the source.
    if (!Ok(filter(Offset(src, srcPitch, lead, lead), srcPitch, Offset(dst, dstPitch, lead, lead), dstPitch,
                   Size(width - mask + 1, height - mask + 1), Size(mask, mask), IppiPoint{lead, lead})))
        return false;
    // The frame comes from the source only once the filter has succeeded; trail, mask / 2, is the
    // thickness at the right and bottom.
    return frame(lead, mask / 2);
}

// Borders of a kernel from its anchor: an anchor outside the kernel means its centre.
struct Borders {
    // Samples of the kernel that lie to each side of its anchor, which is also the thickness of
    // the frame that cannot be filtered. Left plus right is the kernel width minus 1, and top plus
    // bottom its height minus 1.
    int32_t left, right, top, bottom;
};
// Each axis is settled on its own, so a valid ax may go with a centred ay. For kw = 5 and ax = 1,
// right is 3 and left is 1, the anchor itself. For ax = -1 the centre is taken: kw = 5 gives 2 and
// 2, kw = 4 gives right 2 and left 1.
Borders FromAnchor(int32_t kw, int32_t kh, int32_t ax, int32_t ay) {
    Borders b{};
    b.right = (ax >= 0 && ax < kw) ? kw - ax - 1 : kw / 2;
    b.left = kw - b.right - 1;
    b.bottom = (ay >= 0 && ay < kh) ? kh - ay - 1 : kh / 2;
    b.top = kh - b.bottom - 1;
    return b;
}

// The unnamed kernel pointer serves just to deduce K; the coefficients reach the library through
// the filter callable. Callers have ruled out null pointers, a shared buffer and a zero divisor
// before they come here, since none of that is tested again.
template <class T, class K, class Filter, class CopyAll, class CopyFrame>
bool Convolution(const T* src, T* dst, int32_t width, int32_t height, const K*, int32_t kw, int32_t kh,
                 int32_t ax, int32_t ay, int32_t srcPitch, int32_t dstPitch, Filter filter, CopyAll copy,
                 CopyFrame frame) {
    // An empty kernel, or one that does not fit into the image, is not an error: the source is
    // copied unfiltered.
    if (kw <= 0 || kh <= 0 || kw > width || kh > height)
        return copy();
    const Borders b = FromAnchor(kw, kh, ax, ay);
    // The anchor handed on is (right, bottom), not (left, top), because IPP's general filter runs
    // through the coefficients in reverse order, so the anchor counts from the other end. With kw
    // = 5 and ax = 1 the library gets 3. Passing ax itself would shift the result and make the
    // filter read beyond the row for anchors off the centre.
    if (!Ok(filter(Offset(src, srcPitch, b.left, b.top), srcPitch, Offset(dst, dstPitch, b.left, b.top),
                   dstPitch, Size(width - kw + 1, height - kh + 1), Size(kw, kh),
                   IppiPoint{b.right, b.bottom})))
        return false;
    // The filter has left exactly these four borders unwritten, so the frame callable gets the
    // same b that placed the filtered region.
    return frame(b);
}

// Up to four bands, each only when it has a thickness and the ones before succeeded.
template <class Band>
bool FourBands(int32_t width, int32_t height, int32_t left, int32_t right, int32_t top, int32_t bottom,
               Band band) {
    bool ok = true;
    // Top and bottom bands span the full width, so the side bands cover just the rows between them
    // and no corner is written twice. In a 10 x 8 region with borders of 2, the sides are 2 wide
    // and 4 high.
    const int32_t middle = height - top - bottom;
    // Bands without thickness are skipped and not passed on, because IPP answers an empty size
    // with an error, which would turn a frame with one absent side into a failure.
    if (ok && top > 0)
        ok = band(0, 0, width, top);
    if (ok && bottom > 0)
        ok = band(0, height - bottom, width, bottom);
    if (ok && left > 0)
        ok = band(0, top, left, middle);
    if (ok && right > 0)
        ok = band(width - right, top, right, middle);
    return ok;
}

template <class T> bool IsPowerOfTwo(T n) {
    // Subtracting 1 flips the lowest set bit and all bits below it, so the result is 0 just when a
    // single bit was set: 8 & 7 is 0, 6 & 5 is 4. The first test shuts out 0 and negative numbers;
    // 1 counts as a power of two.
    return n > 0 && (n & (n - 1)) == 0;
}

// Finds the smallest bits with 1 << bits at least n. The look-up methods call it for powers of two
// alone, where the result is exact: 1 gives 0, 256 gives 8 and 65536 gives 16.
int32_t Log2(int32_t n) {
    int32_t bits = 0;
    while ((1 << bits) < n)
        ++bits;
    return bits;
}

} // namespace

// Asks the base class not to build colour tables. The answer of IsMMXSupported is dropped here;
// methods with an MMX kernel ask again at each call.
BufferToolsIPP::BufferToolsIPP() : BufferTools(false) {
    IsMMXSupported();
}

// Any thread may ask first: the text is built under a lock and never changes once it is whole.
const char* BufferToolsIPP::GetDescription() const {
    static std::mutex building;
    static std::string description;
    std::lock_guard<std::mutex> guard(building);
    // An empty text means not built yet. If no library reports a version the text stays empty, and
    // the next call simply tries again.
    if (description.empty()) {
        // Each piece is empty when its table is missing, so the array always has the same five
        // places, and the loop below decides what is shown.
        const std::string pieces[] = {VersionText(VersionOf(API_Table::Instance<API_IPPI>())),
                                      VersionText(VersionOf(API_Table::Instance<API_IPPJ>())),
                                      VersionText(VersionOf(API_Table::Instance<API_IPPCV>())),
                                      VersionText(VersionOf(API_Table::Instance<API_IPPCC>())),
                                      VersionText(VersionOf(API_Table::Instance<API_IPPS>()))};
        for (const std::string& piece : pieces) {
            // Skipping empty pieces before the separator is added keeps stray commas out when a
            // library in the middle or at the front of the list is absent.
            if (piece.empty())
                continue;
            if (!description.empty())
                description += ", ";
            description += piece;
        }
    }
    // The pointer stays good after the lock is released because the string is static and a
    // non-empty text is not changed again.
    return description.c_str();
}

const char* BufferToolsIPP::GetName() const {
    return "IPP";
}

BufferToolsKind BufferToolsIPP::GetKind() const {
    return 2;
}

// The table's text lives for the whole program; a buffer rewritten at every call would be torn
// under callers on other threads.
const char* BufferToolsIPP::GetLinkage() const {
    API_IPPI* ippi = Ippi();
    // A missing table gives an empty text and not null. Passing on c_str() relies on the table
    // handing out a string that outlives this statement; a temporary one would leave the caller
    // with a dangling pointer.
    return ippi ? ippi->GetLinkage().c_str() : "";
}

// Decides whether this back end can be used: the main library must be there with major version 7
// or higher. The other four may be missing, but one that is present and too old rules the back end
// out.
bool BufferToolsIPP::IsAvailable() const {
    // The library's own initialisation comes first, before the tables are asked for their
    // functions.
    ippStaticInit();
    API_IPPI* ippi = Ippi();
    if (!ippi)
        return false;
    // A null version stands for an absent library and passes, since the operations that need a
    // secondary table test for it themselves.
    auto recent = [](const IppLibraryVersion* v) { return !v || v->major >= 7; };
    const IppLibraryVersion* own = VersionOf(ippi);
    // The main table is held to a stricter rule than the lambda above: here a missing version is a
    // refusal.
    if (!own || own->major < 7)
        return false;
    return recent(VersionOf(API_Table::Instance<API_IPPJ>())) &&
           recent(VersionOf(API_Table::Instance<API_IPPCV>())) &&
           recent(VersionOf(API_Table::Instance<API_IPPCC>())) &&
           recent(VersionOf(API_Table::Instance<API_IPPS>()));
}

// ---- Square-mask filters, gradient, convolutions ----

#define SQUARE_FILTER(Operation, T, Bits, Function)                                                          \
    bool BufferToolsIPP::Operation(const T* src, T* dst, const int32_t& width, const int32_t& height,        \
                                   const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) {  \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi)                                                                                           \
            return false;                                                                                    \
        return SquareFilter(                                                                                 \
            src, dst, width, height, mask, srcPitch, dstPitch, ippi->Function,                               \
            [&] { return Copy##Bits(src, dst, width, height, srcPitch, dstPitch); },                         \
            [&](int32_t lead, int32_t trail) {                                                               \
                return CopyBorder##Bits(src, dst, width, height, lead, trail, lead, trail, srcPitch,         \
                                        dstPitch);                                                           \
            });                                                                                              \
    }
// Each use of the macro fixes the sample type, the suffix of the copy helpers and the table entry
// that filters; SquareFilter does the rest. The frame is plain source: mask 3 leaves one
// unfiltered row or column on each side, mask 4 leaves one at the left and top and two at the
// right and bottom. A further square-mask filter takes one more line here, provided its table
// entry has the same argument list.
SQUARE_FILTER(FilterMean8u, uint8_t, 8u, ippiFilterBox_8u_C1R)
SQUARE_FILTER(FilterMean16u, uint16_t, 16u, ippiFilterBox_16u_C1R)
SQUARE_FILTER(FilterMin8u, uint8_t, 8u, ippiFilterMin_8u_C1R)
SQUARE_FILTER(FilterMin16u, uint16_t, 16u, ippiFilterMin_16u_C1R)
SQUARE_FILTER(FilterMax8u, uint8_t, 8u, ippiFilterMax_8u_C1R)
SQUARE_FILTER(FilterMax16u, uint16_t, 16u, ippiFilterMax_16u_C1R)
SQUARE_FILTER(FilterMedian8u, uint8_t, 8u, ippiFilterMedian_8u_C1R)
SQUARE_FILTER(FilterMedian16u, uint16_t, 16u, ippiFilterMedian_16u_C1R)
#undef SQUARE_FILTER

// Maximum minus minimum: the frames of both are copies of the source, so the frame comes out 0.
#define GRADIENT_FILTER(Operation, T, Bits, Sub)                                                             \
    bool BufferToolsIPP::Operation(const T* src, T* dst, const int32_t& width, const int32_t& height,        \
                                   const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) {  \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || static_cast<const void*>(src) == static_cast<const void*>(dst) ||                       \
            static_cast<int64_t>(width) * height <= 0)                                                       \
            return false;                                                                                    \
        std::unique_ptr<T[]> temp(new (std::nothrow)                                                         \
                                      T[static_cast<size_t>(width) * static_cast<size_t>(height)]);          \
        if (!temp)                                                                                           \
            return false;                                                                                    \
        const int32_t tempPitch = width * static_cast<int32_t>(sizeof(T));                                   \
        if (!FilterMax##Bits(src, dst, width, height, mask, srcPitch, dstPitch) ||                           \
            !FilterMin##Bits(src, temp.get(), width, height, mask, srcPitch, tempPitch))                     \
            return false;                                                                                    \
        return Ok(ippi->Sub(temp.get(), tempPitch, dst, dstPitch, Size(width, height), 0));                  \
    }
GRADIENT_FILTER(FilterGradient8u, uint8_t, 8u, ippiSub_8u_C1IRSfs)
GRADIENT_FILTER(FilterGradient16u, uint16_t, 16u, ippiSub_16u_C1IRSfs)
#undef GRADIENT_FILTER

#define INTEGER_CONVOLUTION(Operation, T, Bits, Function)                                                    \
    bool BufferToolsIPP::Operation(                                                                          \
        const T* src, T* dst, const int32_t& width, const int32_t& height, const int32_t* kernel,            \
        const int32_t& kernelWidth, const int32_t& kernelHeight, const int32_t& divisor,                     \
        const int32_t& anchorX, const int32_t& anchorY, const int32_t& srcPitch, const int32_t& dstPitch) {  \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst || !kernel ||                                                              \
            static_cast<const void*>(src) == static_cast<const void*>(dst) || divisor == 0)                  \
            return false;                                                                                    \
        const int32_t d = divisor;                                                                           \
        return Convolution(                                                                                  \
            src, dst, width, height, kernel, kernelWidth, kernelHeight, anchorX, anchorY, srcPitch,          \
            dstPitch,                                                                                        \
            [&](const T* s, int ss, T* o, int os, IppiSize size, IppiSize kernelSize, IppiPoint anchor) {    \
                return ippi->Function(s, ss, o, os, size, kernel, kernelSize, anchor, d);                    \
            },                                                                                               \
            [&] { return Copy##Bits(src, dst, width, height, srcPitch, dstPitch); },                         \
            [&](const Borders& b) {                                                                          \
                return CopyBorder##Bits(src, dst, width, height, b.left, b.right, b.top, b.bottom, srcPitch, \
                                        dstPitch);                                                           \
            });                                                                                              \
    }
INTEGER_CONVOLUTION(Convolve8u, uint8_t, 8u, ippiFilter_8u_C1R)
INTEGER_CONVOLUTION(Convolve16u, uint16_t, 16u, ippiFilter_16u_C1R)
#undef INTEGER_CONVOLUTION

bool BufferToolsIPP::Convolve16s(const int16_t* src, int16_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t* kernel, const int32_t& kernelWidth,
                                 const int32_t& kernelHeight, const int32_t& divisor, const int32_t& anchorX,
                                 const int32_t& anchorY, const int32_t& srcPitch, const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    // All that Convolution takes for granted is tested here. A zero divisor is refused because the
    // weighted sum is divided by it, and a shared buffer because the filter needs unchanged
    // neighbours.
    if (!ippi || !src || !dst || !kernel || src == dst || divisor == 0)
        return false;
    const int32_t d = divisor;
    auto asBytes = [](const int16_t* p) { return reinterpret_cast<const uint8_t*>(p); };
    // The first lambda adds the kernel and divisor, which Convolution does not pass on; the other
    // two are called when the kernel does not fit and when the frame has to be filled.
    return Convolution(
        src, dst, width, height, kernel, kernelWidth, kernelHeight, anchorX, anchorY, srcPitch, dstPitch,
        [&](const int16_t* s, int ss, int16_t* o, int os, IppiSize size, IppiSize kernelSize,
            IppiPoint anchor) {
            return ippi->ippiFilter_16s_C1R(s, ss, o, os, size, kernel, kernelSize, anchor, d);
        },
        [&] {
            // Signed samples travel through the unsigned copy as bit patterns: -1 goes as 0xFFFF
            // and is -1 again when read as int16_t. No value is converted on the way.
            return Copy16u(reinterpret_cast<const uint16_t*>(src), reinterpret_cast<uint16_t*>(dst), width,
                           height, srcPitch, dstPitch);
        },
        [&](const Borders& b) {
            // The frame is copied as bytes, so horizontal measures double: width 10 and left 1
            // become 20 and 2. Top and bottom count rows and the pitches are bytes already, so
            // neither is scaled.
            const int32_t w = width * 2, l = b.left * 2, r = b.right * 2;
            return CopyBorder8u(asBytes(src), reinterpret_cast<uint8_t*>(dst), w, height, l, r, b.top,
                                b.bottom, srcPitch, dstPitch);
        });
}

// The float form has no divisor, so the coefficients must carry their own scale: a 3 x 3 mean
// needs nine values of 1/9. Otherwise it follows Convolve16s, with the kernel reversed by the
// library and the anchor turned round in Convolution.
bool BufferToolsIPP::Convolve32f(const float* src, float* dst, const int32_t& width, const int32_t& height,
                                 const float* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                                 const int32_t& anchorX, const int32_t& anchorY, const int32_t& srcPitch,
                                 const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst || !kernel || src == dst)
        return false;
    return Convolution(
        src, dst, width, height, kernel, kernelWidth, kernelHeight, anchorX, anchorY, srcPitch, dstPitch,
        [&](const float* s, int ss, float* o, int os, IppiSize size, IppiSize kernelSize, IppiPoint anchor) {
            return ippi->ippiFilter_32f_C1R(s, ss, o, os, size, kernel, kernelSize, anchor);
        },
        [&] { return Ok(ippi->ippiCopy_32f_C1R(src, srcPitch, dst, dstPitch, Size(width, height))); },
        [&](const Borders& b) {
            // Four bytes to a float: width 10 and left 2 become 40 and 8. Copying bytes also
            // carries NaN and infinity samples into the frame unaltered.
            const int32_t w = width * 4, l = b.left * 4, r = b.right * 4;
            return CopyBorder8u(reinterpret_cast<const uint8_t*>(src), reinterpret_cast<uint8_t*>(dst), w,
                                height, l, r, b.top, b.bottom, srcPitch, dstPitch);
        });
}

// ---- Colour ----

bool BufferToolsIPP::RGBToYUV8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    // The test covers the two arrays of plane pointers, not the planes inside them; those go on to
    // the library or the base class as given.
    if (!src || !dst)
        return false;
    // Colour conversion lives in a table of its own. When it is missing the base class does the
    // work, so the call does not fail for want of a library, and the main table is not consulted
    // at all.
    API_IPPCC* ippcc = API_Table::Instance<API_IPPCC>();
    if (!ippcc)
        return BufferTools::RGBToYUV8u(src, dst, width, height, srcPitch, dstPitch);
    return Ok(ippcc->ippiRGBToYUV_8u_P3R(src, srcPitch, dst, dstPitch, Size(width, height)));
}

// The way back from RGBToYUV8u, with the same choice between the colour table and the base class.
// Planes are passed in the caller's order on both sides.
bool BufferToolsIPP::YUVToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    API_IPPCC* ippcc = API_Table::Instance<API_IPPCC>();
    if (!ippcc)
        return BufferTools::YUVToRGB8u(src, dst, width, height, srcPitch, dstPitch);
    return Ok(ippcc->ippiYUVToRGB_8u_P3R(src, srcPitch, dst, dstPitch, Size(width, height)));
}

// Three ways to the grey plane: the JPEG table when it is present, else the MMX kernel when the
// processor has it, else the portable kernel, which is also the one BufferTools::RGBToGray8u runs.
bool BufferToolsIPP::RGBToGray8u(const uint8_t* const* src, uint8_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    API_IPPJ* ippj = API_Table::Instance<API_IPPJ>();
    if (!ippj) {
        // The kernels are different types that RunLuminance takes as an argument, so each branch
        // declares its own and makes its own call.
        if (IsMMXSupported()) {
            RGB2YConversionMMX8u kernel;
            return RunLuminance(kernel, src, dst, width, height, srcPitch, dstPitch);
        }
        RGB2YConversionBaseTemplate<unsigned char> kernel;
        return RunLuminance(kernel, src, dst, width, height, srcPitch, dstPitch);
    }
    return Ok(ippj->ippiRGBToY_JPEG_8u_P3C1R(src, srcPitch, dst, dstPitch, Size(width, height)));
}

bool BufferToolsIPP::RGBToHLS8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    API_IPPCC* ippcc = API_Table::Instance<API_IPPCC>();
    if (!ippcc)
        return BufferTools::RGBToHLS8u(src, dst, width, height, srcPitch, dstPitch);
    // The library function expects its planes in the order B, G, R. Reversing an array of three
    // pointers gives it that order without moving a sample; the output planes stay H, L, S.
    // Handing over src directly would swap red and blue and so give wrong hues.
    const uint8_t* const reversed[3] = {src[2], src[1], src[0]};
    return Ok(ippcc->ippiBGRToHLS_8u_P3R(reversed, srcPitch, dst, dstPitch, Size(width, height)));
}

bool BufferToolsIPP::HLSToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    API_IPPCC* ippcc = API_Table::Instance<API_IPPCC>();
    if (!ippcc)
        return BufferTools::HLSToRGB8u(src, dst, width, height, srcPitch, dstPitch);
    // The mirror of the trick in RGBToHLS8u, now on the output side: the library's first result
    // plane is B, and it has to land in dst[2]. The H, L, S input needs no reordering.
    uint8_t* const reversed[3] = {dst[2], dst[1], dst[0]};
    return Ok(ippcc->ippiHLSToBGR_8u_P3R(src, srcPitch, reversed, dstPitch, Size(width, height)));
}

// ---- Statistics ----

int32_t BufferToolsIPP::CountInRange8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                                       const int32_t& low, const int32_t& high, const int32_t& pitch) {
    API_IPPI* ippi = Ippi();
    // Failures are told by -1, as 0 is a valid count for an image without a sample in the range.
    if (!ippi || !src)
        return -1;
    // The bounds are cut to 0 to 255 before the casts, which would otherwise wrap: low = -5 and
    // high = 300 count every sample, whereas an uncut 300 would become 44.
    const int32_t lo = std::max(low, 0);
    const int32_t hi = std::min(high, 255);
    // Catches a reversed window and also one that lies wholly outside the sample range: low = 300
    // meets hi = 255, and high = -1 meets lo = 0. Both give -1, not a count of 0.
    if (hi < lo)
        return -1;
    int count = 0;
    if (!Ok(ippi->ippiCountInRange_8u_C1R(src, pitch, Size(width, height), &count, static_cast<Ipp8u>(lo),
                                          static_cast<Ipp8u>(hi))))
        return -1;
    return count;
}

// Failure and a black image both return 0, so a caller who must tell them apart has to check the
// arguments itself. The library averages in double, and the result is narrowed to float at the
// end.
float BufferToolsIPP::Mean8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                             const int32_t& pitch) {
    API_IPPI* ippi = Ippi();
    double mean = 0;
    if (!ippi || !src || !Ok(ippi->ippiMean_8u_C1R(src, pitch, Size(width, height), &mean)))
        return 0.0f;
    return static_cast<float>(mean);
}

// The 16-bit form of Mean8u, with the same 0 for a missing table, a null source or a library
// error.
float BufferToolsIPP::Mean16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                              const int32_t& pitch) {
    API_IPPI* ippi = Ippi();
    double mean = 0;
    if (!ippi || !src || !Ok(ippi->ippiMean_16u_C1R(src, pitch, Size(width, height), &mean)))
        return 0.0f;
    return static_cast<float>(mean);
}

// Both outputs are set to 0 before the source is looked at, so a failing library call leaves zeros
// and not old values. The library writes into local doubles, which are copied out only on success.
// Without the vision table the base-class method of the same name takes over. If either output
// pointer is null, nothing is written to the other.
#define MEAN_STD_DEV(Operation, T, Function)                                                                 \
    bool BufferToolsIPP::Operation(const T* src, const int32_t& width, const int32_t& height, float* mean,   \
                                   float* stdDev, const int32_t& pitch) {                                    \
        if (!mean || !stdDev)                                                                                \
            return false;                                                                                    \
        *mean = 0.0f;                                                                                        \
        *stdDev = 0.0f;                                                                                      \
        if (!src)                                                                                            \
            return false;                                                                                    \
        API_IPPCV* ippcv = API_Table::Instance<API_IPPCV>();                                                 \
        if (!ippcv)                                                                                          \
            return BufferTools::Operation(src, width, height, mean, stdDev, pitch);                          \
        double m = 0, s = 0;                                                                                 \
        if (!Ok(ippcv->Function(src, pitch, Size(width, height), &m, &s)))                                   \
            return false;                                                                                    \
        *mean = static_cast<float>(m);                                                                       \
        *stdDev = static_cast<float>(s);                                                                     \
        return true;                                                                                         \
    }
MEAN_STD_DEV(MeanStdDev8u, uint8_t, ippiMean_StdDev_8u_C1R)
MEAN_STD_DEV(MeanStdDev16u, uint16_t, ippiMean_StdDev_16u_C1R)
#undef MEAN_STD_DEV

#define EXTREMES(T, Bits)                                                                                    \
    bool BufferToolsIPP::Min##Bits(const T* src, const int32_t& width, const int32_t& height, T* min,        \
                                   const int32_t& pitch) {                                                   \
        API_IPPI* ippi = Ippi();                                                                             \
        return ippi && src && Ok(ippi->ippiMin_##Bits##_C1R(src, pitch, Size(width, height), min));          \
    }                                                                                                        \
    bool BufferToolsIPP::Max##Bits(const T* src, const int32_t& width, const int32_t& height, T* max,        \
                                   const int32_t& pitch) {                                                   \
        API_IPPI* ippi = Ippi();                                                                             \
        return ippi && src && Ok(ippi->ippiMax_##Bits##_C1R(src, pitch, Size(width, height), max));          \
    }                                                                                                        \
    bool BufferToolsIPP::MinMax##Bits(const T* src, const int32_t& width, const int32_t& height, T* min,     \
                                      T* max, const int32_t& pitch) {                                        \
        API_IPPI* ippi = Ippi();                                                                             \
        return ippi && src && Ok(ippi->ippiMinMax_##Bits##_C1R(src, pitch, Size(width, height), min, max));  \
    }
EXTREMES(uint8_t, 8u)
EXTREMES(uint16_t, 16u)
EXTREMES(float, 32f)
#undef EXTREMES

bool BufferToolsIPP::Histogram8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                                 const int32_t& pitch, int32_t* histogram, int32_t binCount) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !histogram)
        return false;
    // Bins are bounded by levels, one more than there are bins: 256 bins take the 257 levels 0 to
    // 256. With 16 bins the levels are 0 to 16, so just the values 0 to 15 are counted. The cap at
    // 257 means that entries of the histogram from index 256 on are not written.
    const int32_t levels = std::min(binCount + 1, 257);
    // With the identity levels, bin i runs from i up to but not including i + 1 and so counts the
    // samples equal to i. The histogram needs room for levels - 1 counts.
    return Ok(ippi->ippiHistogramRange_8u_C1R(src, pitch, Size(width, height), histogram, IdentityLevels(),
                                              levels));
}

bool BufferToolsIPP::Histogram16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                                  const int32_t& pitch, int32_t* histogram, int32_t binCount) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !histogram)
        return false;
    // The sum is formed in 64 bits, so that even the largest binCount is cut to 65537 and does not
    // wrap to a negative number. That limit is also the length of the table of levels.
    const int32_t levels = static_cast<int32_t>(std::min<int64_t>(int64_t(binCount) + 1, 65537));
    return Ok(ippi->ippiHistogramRange_16u_C1R(src, pitch, Size(width, height), histogram, IdentityLevels(),
                                               levels));
}

// ---- Blending: the kernel objects ----

using Blend8 = BlendBaseTemplate<unsigned char, unsigned char>;
using Blend16 = BlendBaseTemplate<unsigned short, unsigned char>;

// One weight for the whole plane. The kernel is a template argument, fixed at compile time, so the
// choice made at run time needs two complete calls with the same arguments. No library table is
// involved, so blending works without IPP.
bool BufferToolsIPP::BlendConstant8u(const uint8_t* a, const uint8_t* b, const uint8_t& weight, uint8_t* dst,
                                     const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                     const int32_t& bPitch, const int32_t& dstPitch) {
    return IsMMXSupported() ? BlendOperations::Constant<BlendMMX8u8u>(a, b, weight, dst, width, height,
                                                                      aPitch, bPitch, dstPitch)
                            : BlendOperations::Constant<Blend8>(a, b, weight, dst, width, height, aPitch,
                                                                bPitch, dstPitch);
}

// The second image is the single value b, while the weights are a plane; that is why weightPitch
// stands where the second image's pitch stands in BlendConstant8u.
bool BufferToolsIPP::BlendValue8u(const uint8_t* a, const uint8_t& b, const uint8_t* weights, uint8_t* dst,
                                  const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                  const int32_t& weightPitch, const int32_t& dstPitch) {
    return IsMMXSupported() ? BlendOperations::Value<BlendMMX8u8u>(a, b, weights, dst, width, height, aPitch,
                                                                   weightPitch, dstPitch)
                            : BlendOperations::Value<Blend8>(a, b, weights, dst, width, height, aPitch,
                                                             weightPitch, dstPitch);
}

// The counterpart of BlendValue8u: here the first image is the constant a, and the second one is a
// plane. The order of a and b has to be kept in the call, since the two are not interchangeable
// under a weight.
bool BufferToolsIPP::BlendOnValue8u(const uint8_t& a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                                    const int32_t& width, const int32_t& height, const int32_t& bPitch,
                                    const int32_t& weightPitch, const int32_t& dstPitch) {
    return IsMMXSupported() ? BlendOperations::OnValue<BlendMMX8u8u>(a, b, weights, dst, width, height,
                                                                     bPitch, weightPitch, dstPitch)
                            : BlendOperations::OnValue<Blend8>(a, b, weights, dst, width, height, bPitch,
                                                               weightPitch, dstPitch);
}

// The most general form: two image planes and a weight plane, each with its own pitch. The weight
// can thus differ from sample to sample.
bool BufferToolsIPP::BlendMask8u(const uint8_t* a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                                 const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                 const int32_t& bPitch, const int32_t& weightPitch, const int32_t& dstPitch) {
    return IsMMXSupported() ? BlendOperations::Mask<BlendMMX8u8u>(a, b, weights, dst, width, height, aPitch,
                                                                  bPitch, weightPitch, dstPitch)
                            : BlendOperations::Mask<Blend8>(a, b, weights, dst, width, height, aPitch, bPitch,
                                                            weightPitch, dstPitch);
}

// Samples are 16 bits wide but the weight remains 8 bits, as the two arguments of the Blend16
// template show, so weights made for 8-bit images serve here unchanged.
bool BufferToolsIPP::BlendConstant16u(const uint16_t* a, const uint16_t* b, const uint8_t& weight,
                                      uint16_t* dst, const int32_t& width, const int32_t& height,
                                      const int32_t& aPitch, const int32_t& bPitch, const int32_t& dstPitch) {
    return IsMMXSupported() ? BlendOperations::Constant<BlendMMX16u8u>(a, b, weight, dst, width, height,
                                                                       aPitch, bPitch, dstPitch)
                            : BlendOperations::Constant<Blend16>(a, b, weight, dst, width, height, aPitch,
                                                                 bPitch, dstPitch);
}

// A 16-bit plane against a single 16-bit value, under a plane of 8-bit weights. The rows of the
// two planes differ in byte length, hence the separate pitches.
bool BufferToolsIPP::BlendValue16u(const uint16_t* a, const uint16_t& b, const uint8_t* weights,
                                   uint16_t* dst, const int32_t& width, const int32_t& height,
                                   const int32_t& aPitch, const int32_t& weightPitch,
                                   const int32_t& dstPitch) {
    return IsMMXSupported() ? BlendOperations::Value<BlendMMX16u8u>(a, b, weights, dst, width, height, aPitch,
                                                                    weightPitch, dstPitch)
                            : BlendOperations::Value<Blend16>(a, b, weights, dst, width, height, aPitch,
                                                              weightPitch, dstPitch);
}

// Like BlendValue16u with the roles of image and constant exchanged; bPitch belongs to the second
// image, the only image plane here.
bool BufferToolsIPP::BlendOnValue16u(const uint16_t& a, const uint16_t* b, const uint8_t* weights,
                                     uint16_t* dst, const int32_t& width, const int32_t& height,
                                     const int32_t& bPitch, const int32_t& weightPitch,
                                     const int32_t& dstPitch) {
    return IsMMXSupported() ? BlendOperations::OnValue<BlendMMX16u8u>(a, b, weights, dst, width, height,
                                                                      bPitch, weightPitch, dstPitch)
                            : BlendOperations::OnValue<Blend16>(a, b, weights, dst, width, height, bPitch,
                                                                weightPitch, dstPitch);
}

// Mixes two 16-bit planes under an 8-bit weight plane, with the same choice of kernel as the other
// blends.
bool BufferToolsIPP::BlendMask16u(const uint16_t* a, const uint16_t* b, const uint8_t* weights, uint16_t* dst,
                                  const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                  const int32_t& bPitch, const int32_t& weightPitch,
                                  const int32_t& dstPitch) {
    return IsMMXSupported() ? BlendOperations::Mask<BlendMMX16u8u>(a, b, weights, dst, width, height, aPitch,
                                                                   bPitch, weightPitch, dstPitch)
                            : BlendOperations::Mask<Blend16>(a, b, weights, dst, width, height, aPitch,
                                                             bPitch, weightPitch, dstPitch);
}

// ---- Regions and border frames ----

bool BufferToolsIPP::Set8u(uint8_t* dst, const int32_t& width, const int32_t& height, const uint8_t& value,
                           const int32_t& pitch) {
    API_IPPI* ippi = Ippi();
    // The && chain stops at a missing table or a null plane, so the library is not called in
    // either case. IPP reports a width or height below 1 as an error, so an empty region gives
    // false.
    return ippi && dst && Ok(ippi->ippiSet_8u_C1R(value, dst, pitch, Size(width, height)));
}

bool BufferToolsIPP::Set16u(uint16_t* dst, const int32_t& width, const int32_t& height, const uint16_t& value,
                            const int32_t& pitch) {
    API_IPPI* ippi = Ippi();
    return ippi && dst && Ok(ippi->ippiSet_16u_C1R(value, dst, pitch, Size(width, height)));
}

bool BufferToolsIPP::Copy8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                            const int32_t& srcPitch, const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst)
        return false;
    // A copy onto itself succeeds without work and without a look at the sizes. The pointers are
    // tested for null first, so two null pointers do not pass as equal.
    if (src == dst)
        return true;
    return Ok(ippi->ippiCopy_8u_C1R(src, srcPitch, dst, dstPitch, Size(width, height)));
}

// Sizes are in samples and pitches in bytes, as in Copy8u. Convolve16s also sends signed samples
// through this method, since a copy does not depend on the sign.
bool BufferToolsIPP::Copy16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t& srcPitch, const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst)
        return false;
    if (src == dst)
        return true;
    return Ok(ippi->ippiCopy_16u_C1R(src, srcPitch, dst, dstPitch, Size(width, height)));
}

bool BufferToolsIPP::CopyBorder8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                  const int32_t& height, const int32_t& left, const int32_t& right,
                                  const int32_t& top, const int32_t& bottom, const int32_t& srcPitch,
                                  const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst)
        return false;
    // The requested borders go through ClampFrame, and from here on just the values in f are used;
    // the raw arguments may not suit the region.
    const BufferToolsKernels::Frame f =
        BufferToolsKernels::ClampFrame(width, height, left, right, top, bottom);
    // When the frame leaves no inner region to spare, one copy of everything replaces the bands.
    if (f.coversRegion)
        return Copy8u(src, dst, width, height, srcPitch, dstPitch);
    // The lambda copies one band; FourBands supplies the rectangles and stops at the first band
    // that fails, so after a false the frame may be partly written.
    return FourBands(width, height, f.left, f.right, f.top, f.bottom,
                     [&](int32_t x, int32_t y, int32_t w, int32_t h) {
                         // Source and destination are offset by the same x and y, so each frame
                         // sample lands at the position it came from, even when the two pitches
                         // differ.
                         return Ok(ippi->ippiCopy_8u_C1R(Offset(src, srcPitch, x, y), srcPitch,
                                                         Offset(dst, dstPitch, x, y), dstPitch, Size(w, h)));
                     });
}

// Treats the 16-bit plane as bytes: width and side borders double, while top and bottom, being
// rows, and the byte pitches stay as they are. For width 10 and left 2 the byte version sees 20
// and 4. Null pointers and borders out of range are dealt with there.
bool BufferToolsIPP::CopyBorder16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                   const int32_t& height, const int32_t& left, const int32_t& right,
                                   const int32_t& top, const int32_t& bottom, const int32_t& srcPitch,
                                   const int32_t& dstPitch) {
    const int32_t byteWidth = width * 2, byteLeft = left * 2, byteRight = right * 2;
    return CopyBorder8u(reinterpret_cast<const uint8_t*>(src), reinterpret_cast<uint8_t*>(dst), byteWidth,
                        height, byteLeft, byteRight, top, bottom, srcPitch, dstPitch);
}

// Paints the frame with one value and leaves the inner region alone, with the same clamping and
// the same bands as CopyBorder8u. Each width has its own Set function here, because a 16-bit value
// cannot go through the byte version: the two bytes of 0x1234 differ, and a byte fill repeats a
// single one.
#define SET_BORDER(Operation, T, Bits)                                                                       \
    bool BufferToolsIPP::Operation(T* dst, const int32_t& width, const int32_t& height, const int32_t& left, \
                                   const int32_t& right, const int32_t& top, const int32_t& bottom,          \
                                   const T& value, const int32_t& pitch) {                                   \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !dst)                                                                                   \
            return false;                                                                                    \
        const BufferToolsKernels::Frame f =                                                                  \
            BufferToolsKernels::ClampFrame(width, height, left, right, top, bottom);                         \
        if (f.coversRegion)                                                                                  \
            return Set##Bits(dst, width, height, value, pitch);                                              \
        return FourBands(                                                                                    \
            width, height, f.left, f.right, f.top, f.bottom,                                                 \
            [&](int32_t x, int32_t y, int32_t w, int32_t h) {                                                \
                return Ok(ippi->ippiSet_##Bits##_C1R(value, Offset(dst, pitch, x, y), pitch, Size(w, h)));   \
            });                                                                                              \
    }
SET_BORDER(SetBorder8u, uint8_t, 8u)
SET_BORDER(SetBorder16u, uint16_t, 16u)
#undef SET_BORDER

// ---- Resize ----

namespace {

// Translates the method code shared with the portable resize into the library's constant. The
// result -1 marks an unknown code, and ResizeThroughTables takes any negative result as a refusal.
int Interpolation(int32_t method) {
    switch (method) {
    case 0:
        return IPPI_INTER_CUBIC;
    case 1:
        return IPPI_INTER_LINEAR;
    case 2:
        return IPPI_INTER_NN;
    default:
        return -1;
    }
}

// Does what both sample types have in common: checks, rectangles, work buffer, scale factors and
// clean-up. The resize callable makes the one library call that depends on the type. The steps are
// tied together, as the size of the buffer follows from the same rectangles and method that the
// resize uses.
template <class T, class Resize>
bool ResizeThroughTables(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t method,
                         Resize resize) {
    API_IPPI* ippi = Ippi();
    API_IPPS* ipps = API_Table::Instance<API_IPPS>();
    // Two tables are needed, the main one for the resize and the signal one for the work buffer,
    // and there is no fallback for either.
    if (!src || !dst || static_cast<const void*>(src) == static_cast<const void*>(dst) || !ippi || !ipps)
        return false;
    const int interpolation = Interpolation(method);
    if (interpolation < 0)
        return false;
    const IppiRect srcRect{0, 0, sw, sh};
    const IppiRect dstRect{0, 0, dw, dh};
    int bufferSize = 0;
    // The 1 is the channel count. This size must be asked for with the same interpolation as the
    // resize itself, since the methods need different amounts of work space.
    if (!Ok(ippi->ippiResizeGetBufSize(srcRect, dstRect, 1, interpolation, &bufferSize)))
        return false;
    Ipp8u* buffer = ipps->ippsMalloc_8u(bufferSize);
    if (!buffer)
        return false;
    // The cast comes before the division, otherwise 50 / 100 would be done in integers and give 0
    // where 0.5 is meant. The status is kept in a variable and not returned at once, so that the
    // buffer is released whether the resize succeeded or failed.
    const IppStatus status = resize(ippi, srcRect, dstRect, static_cast<double>(dw) / sw,
                                    static_cast<double>(dh) / sh, interpolation, buffer);
    // Memory from ippsMalloc has to go back through ippsFree of the same library; delete or free
    // would not match it.
    ipps->ippsFree(buffer);
    return Ok(status);
}

} // namespace

bool BufferToolsIPP::Resize8u(const uint8_t* src, uint8_t* dst, const int32_t& srcWidth,
                              const int32_t& srcHeight, const int32_t& dstWidth, const int32_t& dstHeight,
                              const int32_t& interpolation, const int32_t& srcPitch, const int32_t& dstPitch,
                              const uint8_t& low, const uint8_t& high) {
    if (!ResizeThroughTables(
            src, dst, srcWidth, srcHeight, dstWidth, dstHeight, interpolation,
            [&](API_IPPI* ippi, IppiRect s, IppiRect d, double fx, double fy, int method, Ipp8u* b) {
                // The rectangles cover both whole images, and the two zeros are the shifts in x
                // and y, so the image is scaled without being moved.
                return ippi->ippiResizeSqrPixel_8u_C1R(src, Size(srcWidth, srcHeight), srcPitch, s, dst,
                                                       dstPitch, d, fx, fy, 0.0, 0.0, method, b);
            }))
        return false;
    // The library call knows nothing of the window, so the result is limited afterwards. Passing
    // the bounds again as replacement values makes the threshold a clamp: with low 16 and high
    // 235, 10 becomes 16 and 240 becomes 235. For the full range this step just returns.
    return ThresholdInPlace8u(dst, dstWidth, dstHeight, low, high, low, high, dstPitch);
}

bool BufferToolsIPP::Resize16u(const uint16_t* src, uint16_t* dst, const int32_t& srcWidth,
                               const int32_t& srcHeight, const int32_t& dstWidth, const int32_t& dstHeight,
                               const int32_t& interpolation, const int32_t& srcPitch, const int32_t& dstPitch,
                               const uint16_t& low, const uint16_t& high) {
    if (!ResizeThroughTables(
            src, dst, srcWidth, srcHeight, dstWidth, dstHeight, interpolation,
            [&](API_IPPI* ippi, IppiRect s, IppiRect d, double fx, double fy, int method, Ipp8u* b) {
                return ippi->ippiResizeSqrPixel_16u_C1R(src, Size(srcWidth, srcHeight), srcPitch, s, dst,
                                                        dstPitch, d, fx, fy, 0.0, 0.0, method, b);
            }))
        return false;
    // As in Resize8u, the window is applied as a separate step on the finished image. The return
    // value covers both steps, so false can also mean that the resize worked and the limiting did
    // not.
    return ThresholdInPlace16u(dst, dstWidth, dstHeight, low, high, low, high, dstPitch);
}

// ---- Thresholds ----

bool BufferToolsIPP::Threshold8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                 const int32_t& height, uint8_t low, uint8_t high, uint8_t lowValue,
                                 uint8_t highValue, const int32_t& srcPitch, const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst)
        return false;
    // The in-place form takes one pitch, so it is used only when the two pitches agree as well as
    // the pointers.
    if (src == dst && srcPitch == dstPitch)
        return ThresholdInPlace8u(dst, width, height, low, high, lowValue, highValue, dstPitch);
    // With the full window no sample can lie outside, so the replacement values have no effect and
    // a copy gives the same image.
    if (low == 0 && high == 255)
        return Ok(ippi->ippiCopy_8u_C1R(src, srcPitch, dst, dstPitch, Size(width, height)));
    // The library wants each bound next to its replacement: low, lowValue, high, highValue. This
    // method's own parameters come as low, high, lowValue, highValue. All four have the same type,
    // so a mix-up would compile without a word.
    return Ok(ippi->ippiThreshold_LTValGTVal_8u_C1R(src, srcPitch, dst, dstPitch, Size(width, height), low,
                                                    lowValue, high, highValue));
}

bool BufferToolsIPP::Threshold16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                  const int32_t& height, uint16_t low, uint16_t high, uint16_t lowValue,
                                  uint16_t highValue, const int32_t& srcPitch, const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst)
        return false;
    if (src == dst && srcPitch == dstPitch)
        return ThresholdInPlace16u(dst, width, height, low, high, lowValue, highValue, dstPitch);
    // 65535 is the top of this sample type; the test has to change with the type, as 255 would be
    // an ordinary bound here.
    if (low == 0 && high == 65535)
        return Ok(ippi->ippiCopy_16u_C1R(src, srcPitch, dst, dstPitch, Size(width, height)));
    return Ok(ippi->ippiThreshold_LTValGTVal_16u_C1R(src, srcPitch, dst, dstPitch, Size(width, height), low,
                                                     lowValue, high, highValue));
}

bool BufferToolsIPP::Threshold32f(const float* src, float* dst, const int32_t& width, const int32_t& height,
                                  float low, float high, float lowValue, float highValue,
                                  const int32_t& srcPitch, const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst)
        return false;
    // For floats the pointers alone decide on the in-place form, which then steps by dstPitch.
    // There is no shortcut for a full window either, so the library looks at every sample.
    if (src == dst)
        return Ok(ippi->ippiThreshold_LTValGTVal_32f_C1IR(dst, dstPitch, Size(width, height), low, lowValue,
                                                          high, highValue));
    return Ok(ippi->ippiThreshold_LTValGTVal_32f_C1R(src, srcPitch, dst, dstPitch, Size(width, height), low,
                                                     lowValue, high, highValue));
}

bool BufferToolsIPP::ThresholdInPlace8u(uint8_t* buffer, const int32_t& width, const int32_t& height,
                                        uint8_t low, uint8_t high, uint8_t lowValue, uint8_t highValue,
                                        const int32_t& pitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi)
        return false;
    // The shortcut skips the library and therefore the library's null test, so the pointer has to
    // be tested here to keep a null buffer from counting as a success.
    if (low == 0 && high == 255)
        return buffer != nullptr;
    // A null buffer needs no test on this path because IPP answers it with an error status, which
    // Ok turns into false.
    return Ok(ippi->ippiThreshold_LTValGTVal_8u_C1IR(buffer, pitch, Size(width, height), low, lowValue, high,
                                                     highValue));
}

bool BufferToolsIPP::ThresholdInPlace16u(uint16_t* buffer, const int32_t& width, const int32_t& height,
                                         uint16_t low, uint16_t high, uint16_t lowValue, uint16_t highValue,
                                         const int32_t& pitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi)
        return false;
    // As in ThresholdInPlace8u, a window over the whole range changes nothing, and the answer
    // depends on the pointer alone.
    if (low == 0 && high == 65535)
        return buffer != nullptr;
    return Ok(ippi->ippiThreshold_LTValGTVal_16u_C1IR(buffer, pitch, Size(width, height), low, lowValue, high,
                                                      highValue));
}

bool BufferToolsIPP::ThresholdInPlace32f(float* buffer, const int32_t& width, const int32_t& height,
                                         float low, float high, float lowValue, float highValue,
                                         const int32_t& pitch) {
    API_IPPI* ippi = Ippi();
    // No window is treated specially, so the library gets each call for which the table exists,
    // and its status decides the result.
    return ippi && Ok(ippi->ippiThreshold_LTValGTVal_32f_C1IR(buffer, pitch, Size(width, height), low,
                                                              lowValue, high, highValue));
}

// ---- Conversions ----

#define CONVERSION(Operation, S, D, Call)                                                                    \
    bool BufferToolsIPP::Operation(const S* src, D* dst, const int32_t& width, const int32_t& height,        \
                                   const int32_t& srcPitch, const int32_t& dstPitch) {                       \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst)                                                                           \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        return Ok(Call);                                                                                     \
    }
// The Call argument is pasted into the method body, so it may use the names ippi, src, dst, size
// and the pitches defined there. Conversions from float pass ippRndNear to round to the nearest
// integer instead of cutting off the fraction. The signed and unsigned pairs flip the top bit with
// an exclusive or: as a byte, -128 is 0x80 and becomes 0, and -1 is 0xFF and becomes 127. The
// casts reinterpret the samples for that, because the library function works on unsigned types.
CONVERSION(Convert8u16u, uint8_t, uint16_t, ippi->ippiConvert_8u16u_C1R(src, srcPitch, dst, dstPitch, size))
CONVERSION(Convert16u8u, uint16_t, uint8_t, ippi->ippiConvert_16u8u_C1R(src, srcPitch, dst, dstPitch, size))
CONVERSION(Convert8u32f, uint8_t, float, ippi->ippiConvert_8u32f_C1R(src, srcPitch, dst, dstPitch, size))
CONVERSION(Convert16u32f, uint16_t, float, ippi->ippiConvert_16u32f_C1R(src, srcPitch, dst, dstPitch, size))
CONVERSION(Convert16s32f, int16_t, float, ippi->ippiConvert_16s32f_C1R(src, srcPitch, dst, dstPitch, size))
CONVERSION(Convert32f8u, float, uint8_t,
           ippi->ippiConvert_32f8u_C1R(src, srcPitch, dst, dstPitch, size, ippRndNear))
CONVERSION(Convert32f16u, float, uint16_t,
           ippi->ippiConvert_32f16u_C1R(src, srcPitch, dst, dstPitch, size, ippRndNear))
CONVERSION(Convert32f16s, float, int16_t,
           ippi->ippiConvert_32f16s_C1R(src, srcPitch, dst, dstPitch, size, ippRndNear))
CONVERSION(Convert8s8u, int8_t, uint8_t,
           ippi->ippiXorC_8u_C1R(reinterpret_cast<const Ipp8u*>(src), srcPitch, 0x80, dst, dstPitch, size))
CONVERSION(Convert8u8s, uint8_t, int8_t,
           ippi->ippiXorC_8u_C1R(src, srcPitch, 0x80, reinterpret_cast<Ipp8u*>(dst), dstPitch, size))
CONVERSION(Convert16s16u, int16_t, uint16_t,
           ippi->ippiXorC_16u_C1R(reinterpret_cast<const Ipp16u*>(src), srcPitch, 0x8000, dst, dstPitch,
                                  size))
CONVERSION(Convert16u16s, uint16_t, int16_t,
           ippi->ippiXorC_16u_C1R(src, srcPitch, 0x8000, reinterpret_cast<Ipp16u*>(dst), dstPitch, size))
#undef CONVERSION

// ---- Maximum and minimum of two planes ----

#define EVERY(Operation, T, Function, Kernel)                                                                \
    bool BufferToolsIPP::Operation(const T* src1, const T* src2, T* dst, const int32_t& width,               \
                                   const int32_t& height, const int32_t& src1Pitch,                          \
                                   const int32_t& src2Pitch, const int32_t& dstPitch) {                      \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!src1 || !src2 || !dst)                                                                          \
            return false;                                                                                    \
        if (ippi && dst == src1 && dstPitch == src1Pitch)                                                    \
            return Ok(ippi->Function(src2, src2Pitch, dst, dstPitch, Size(width, height)));                  \
        if (ippi && dst == src2 && dstPitch == src2Pitch)                                                    \
            return Ok(ippi->Function(src1, src1Pitch, dst, dstPitch, Size(width, height)));                  \
        return SelectionOperations::Select<Kernel>(src1, src2, dst, width, height, src1Pitch, src2Pitch,     \
                                                   dstPitch);                                                \
    }
EVERY(MaxOf8u, uint8_t, ippiMaxEvery_8u_C1IR, Max2BuffersTemplate<unsigned char>)
EVERY(MaxOf16u, uint16_t, ippiMaxEvery_16u_C1IR, Max2BuffersTemplate<unsigned short>)
EVERY(MinOf8u, uint8_t, ippiMinEvery_8u_C1IR, Min2BuffersTemplate<unsigned char>)
EVERY(MinOf16u, uint16_t, ippiMinEvery_16u_C1IR, Min2BuffersTemplate<unsigned short>)
#undef EVERY

bool BufferToolsIPP::MinMaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dstMin, uint8_t* dstMax,
                                const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                                const int32_t& src2Pitch, const int32_t& dstMinPitch,
                                const int32_t& dstMaxPitch) {
    // Picks the kernel from the processor's features: with MMX and SSE the MMX2 variant, with MMX
    // alone the plain MMX one, otherwise the portable template. SSE is asked about only once MMX
    // is known to be there. The arguments are the same in all three calls.
    if (IsMMXSupported())
        return IsSSESupported()
                   ? SelectionOperations::MinMax<MinMax2BuffersMMX28u>(src1, src2, dstMin, dstMax, width,
                                                                       height, src1Pitch, src2Pitch,
                                                                       dstMinPitch, dstMaxPitch)
                   : SelectionOperations::MinMax<MinMax2BuffersMMX8u>(src1, src2, dstMin, dstMax, width,
                                                                      height, src1Pitch, src2Pitch,
                                                                      dstMinPitch, dstMaxPitch);
    return SelectionOperations::MinMax<MinMax2BuffersTemplate<unsigned char>>(
        src1, src2, dstMin, dstMax, width, height, src1Pitch, src2Pitch, dstMinPitch, dstMaxPitch);
}

// The 16-bit form has a single path, the portable kernel, whatever the processor offers. Each
// output plane has its own pitch, so minimum and maximum may go to buffers of different layout.
bool BufferToolsIPP::MinMaxOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dstMin,
                                 uint16_t* dstMax, const int32_t& width, const int32_t& height,
                                 const int32_t& src1Pitch, const int32_t& src2Pitch,
                                 const int32_t& dstMinPitch, const int32_t& dstMaxPitch) {
    return SelectionOperations::MinMax<MinMax2BuffersTemplate<unsigned short>>(
        src1, src2, dstMin, dstMax, width, height, src1Pitch, src2Pitch, dstMinPitch, dstMaxPitch);
}

// ---- Quarter turns and mirrors ----

#define ROTATE_MIRROR(T, Bits)                                                                               \
    bool BufferToolsIPP::Rotate##Bits(const T* src, T* dst, const int32_t& width, const int32_t& height,     \
                                      const int32_t& quarterTurns, const int32_t& srcPitch,                  \
                                      const int32_t& dstPitch) {                                             \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst || quarterTurns < 0 || quarterTurns > 3)                                   \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (quarterTurns == 0)                                                                               \
            return Ok(ippi->ippiCopy_##Bits##_C1R(src, srcPitch, dst, dstPitch, size));                      \
        if (quarterTurns == 2)                                                                               \
            return src == dst                                                                                \
                       ? Ok(ippi->ippiMirror_##Bits##_C1IR(dst, srcPitch, size, ippAxsBoth))                 \
                       : Ok(ippi->ippiMirror_##Bits##_C1R(src, srcPitch, dst, dstPitch, size, ippAxsBoth));  \
        if (src == dst)                                                                                      \
            return false;                                                                                    \
        const double angle = quarterTurns == 1 ? 90.0 : 270.0;                                               \
        double xShift = 0, yShift = 0;                                                                       \
        if (!Ok(ippi->ippiGetRotateShift(width / 2, height / 2, angle, &xShift, &yShift)))                   \
            return false;                                                                                    \
        const IppiRect source{0, 0, width, height};                                                          \
        double bound[2][2] = {};                                                                             \
        if (!Ok(ippi->ippiGetRotateBound(source, bound, angle, xShift, yShift)))                             \
            return false;                                                                                    \
        xShift -= bound[0][0];                                                                               \
        yShift -= bound[0][1];                                                                               \
        return Ok(ippi->ippiRotate_##Bits##_C1R(src, size, srcPitch, source, dst, dstPitch,                  \
                                                IppiRect{0, 0, height, width}, angle, xShift, yShift,        \
                                                IPPI_INTER_NN));                                             \
    }                                                                                                        \
    bool BufferToolsIPP::Mirror##Bits(const T* src, T* dst, const int32_t& width, const int32_t& height,     \
                                      const int32_t& mode, const int32_t& srcPitch,                          \
                                      const int32_t& dstPitch) {                                             \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst || mode < 0 || mode > 3)                                                   \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (mode == 0)                                                                                       \
            return Ok(ippi->ippiCopy_##Bits##_C1R(src, srcPitch, dst, dstPitch, size));                      \
        const IppiAxis axis = mode == 1 ? ippAxsVertical : mode == 2 ? ippAxsHorizontal : ippAxsBoth;        \
        return src == dst ? Ok(ippi->ippiMirror_##Bits##_C1IR(dst, srcPitch, size, axis))                    \
                          : Ok(ippi->ippiMirror_##Bits##_C1R(src, srcPitch, dst, dstPitch, size, axis));     \
    }
// Quarter turns are general rotations by 90 or 270 degrees with nearest-neighbour sampling. Such a
// rotation can land at negative coordinates, so the corner of the rotated bounds is subtracted
// from the shifts: a corner at (-3, 2) adds 3 to xShift and takes 2 from yShift, which puts it at
// (0, 0). The destination is height samples wide and width rows high, and a shared buffer is
// refused. Half turns and mirrors keep the shape and so have in-place forms. Mirror mode 1 uses
// the vertical axis, 2 the horizontal one and 3 both.
ROTATE_MIRROR(uint8_t, 8u)
ROTATE_MIRROR(uint16_t, 16u)
#undef ROTATE_MIRROR

// ---- Arithmetic and logic ----

// A two-source operation on floats; the in-place form when the destination is one of the sources.
#define BINARY_32F(Operation, Name)                                                                          \
    bool BufferToolsIPP::Operation(const float* src1, const float* src2, float* dst, const int32_t& width,   \
                                   const int32_t& height, const int32_t& src1Pitch,                          \
                                   const int32_t& src2Pitch, const int32_t& dstPitch) {                      \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi)                                                                                           \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (dst && dst == src1)                                                                              \
            return Ok(ippi->ippi##Name##_32f_C1IR(src2, src2Pitch, dst, dstPitch, size));                    \
        if (dst && dst == src2)                                                                              \
            return Ok(ippi->ippi##Name##_32f_C1IR(src1, src1Pitch, dst, dstPitch, size));                    \
        return Ok(ippi->ippi##Name##_32f_C1R(src1, src1Pitch, src2, src2Pitch, dst, dstPitch, size));        \
    }
BINARY_32F(Add32f, Add)
BINARY_32F(Mul32f, Mul)
#undef BINARY_32F

#define ADD_CONSTANT(Operation, T, Bits, Top)                                                                \
    bool BufferToolsIPP::Operation(const T* src, T* dst, const int32_t& value, const int32_t& width,         \
                                   const int32_t& height, const int32_t& srcPitch,                           \
                                   const int32_t& dstPitch) {                                                \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst)                                                                           \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (value == 0)                                                                                      \
            return src == dst || Ok(ippi->ippiCopy_##Bits##_C1R(src, srcPitch, dst, dstPitch, size));        \
        const T magnitude = static_cast<T>(std::min<int64_t>(value < 0 ? -int64_t(value) : value, Top));     \
        if (value > 0)                                                                                       \
            return src == dst ? Ok(ippi->ippiAddC_##Bits##_C1IRSfs(magnitude, dst, dstPitch, size, 0))       \
                              : Ok(ippi->ippiAddC_##Bits##_C1RSfs(src, srcPitch, magnitude, dst, dstPitch,   \
                                                                  size, 0));                                 \
        return src == dst                                                                                    \
                   ? Ok(ippi->ippiSubC_##Bits##_C1IRSfs(magnitude, dst, dstPitch, size, 0))                  \
                   : Ok(ippi->ippiSubC_##Bits##_C1RSfs(src, srcPitch, magnitude, dst, dstPitch, size, 0));   \
    }
ADD_CONSTANT(AddC8u, uint8_t, 8u, 255)
ADD_CONSTANT(AddC16u, uint16_t, 16u, 65535)
#undef ADD_CONSTANT

// A float constant operation; a copy when the constant changes nothing.
#define CONSTANT_32F(Operation, Name, Identity)                                                              \
    bool BufferToolsIPP::Operation(const float* src, float* dst, const float& value, const int32_t& width,   \
                                   const int32_t& height, const int32_t& srcPitch,                           \
                                   const int32_t& dstPitch) {                                                \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst)                                                                           \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (value == Identity)                                                                               \
            return src == dst || Ok(ippi->ippiCopy_32f_C1R(src, srcPitch, dst, dstPitch, size));             \
        return src == dst ? Ok(ippi->ippi##Name##_32f_C1IR(value, dst, dstPitch, size))                      \
                          : Ok(ippi->ippi##Name##_32f_C1R(src, srcPitch, value, dst, dstPitch, size));       \
    }
CONSTANT_32F(AddC32f, AddC, 0.0f)
CONSTANT_32F(MulC32f, MulC, 1.0f)
#undef CONSTANT_32F

// Of a buffer with itself all zero; the plain code where the vision table is missing.
#define ABS_DIFF(T, Bits)                                                                                    \
    bool BufferToolsIPP::AbsDiff##Bits(const T* src1, const T* src2, T* dst, const int32_t& width,           \
                                       const int32_t& height, const int32_t& src1Pitch,                      \
                                       const int32_t& src2Pitch, const int32_t& dstPitch) {                  \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi)                                                                                           \
            return false;                                                                                    \
        if (src1 && src1 == src2)                                                                            \
            return Ok(ippi->ippiSet_##Bits##_C1R(0, dst, dstPitch, Size(width, height)));                    \
        API_IPPCV* ippcv = API_Table::Instance<API_IPPCV>();                                                 \
        if (!ippcv)                                                                                          \
            return BufferTools::AbsDiff##Bits(src1, src2, dst, width, height, src1Pitch, src2Pitch,          \
                                              dstPitch);                                                     \
        return Ok(ippcv->ippiAbsDiff_##Bits##_C1R(src1, src1Pitch, src2, src2Pitch, dst, dstPitch,           \
                                                  Size(width, height)));                                     \
    }
ABS_DIFF(uint8_t, 8u)
ABS_DIFF(uint16_t, 16u)
#undef ABS_DIFF

#define MUL_CONSTANT(Operation, T, Bits)                                                                     \
    bool BufferToolsIPP::Operation(const T* src, T* dst, T value, int32_t shift, const int32_t& width,       \
                                   const int32_t& height, const int32_t& srcPitch,                           \
                                   const int32_t& dstPitch) {                                                \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst)                                                                           \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (shift >= 0 && shift < 32 && static_cast<uint64_t>(value) == (uint64_t(1) << shift))              \
            return src == dst || Ok(ippi->ippiCopy_##Bits##_C1R(src, srcPitch, dst, dstPitch, size));        \
        return src == dst                                                                                    \
                   ? Ok(ippi->ippiMulC_##Bits##_C1IRSfs(value, dst, dstPitch, size, shift))                  \
                   : Ok(ippi->ippiMulC_##Bits##_C1RSfs(src, srcPitch, value, dst, dstPitch, size, shift));   \
    }
MUL_CONSTANT(MulC8u, uint8_t, 8u)
MUL_CONSTANT(MulC16u, uint16_t, 16u)
#undef MUL_CONSTANT

#define MULTIPLY(Operation, T, Bits)                                                                         \
    bool BufferToolsIPP::Operation(const T* src1, const T* src2, T* dst, int32_t shift,                      \
                                   const int32_t& width, const int32_t& height, const int32_t& src1Pitch,    \
                                   const int32_t& src2Pitch, const int32_t& dstPitch) {                      \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi)                                                                                           \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (dst && dst == src1)                                                                              \
            return Ok(ippi->ippiMul_##Bits##_C1IRSfs(src2, src2Pitch, dst, dstPitch, size, shift));          \
        if (dst && dst == src2)                                                                              \
            return Ok(ippi->ippiMul_##Bits##_C1IRSfs(src1, src1Pitch, dst, dstPitch, size, shift));          \
        return Ok(                                                                                           \
            ippi->ippiMul_##Bits##_C1RSfs(src1, src1Pitch, src2, src2Pitch, dst, dstPitch, size, shift));    \
    }
MULTIPLY(Mul8u, uint8_t, 8u)
MULTIPLY(Mul16u, uint16_t, 16u)
MULTIPLY(Mul16s, int16_t, 16s)
#undef MULTIPLY

#define LOGIC(Operation, T, Bits, Name)                                                                      \
    bool BufferToolsIPP::Operation(const T* src, T* dst, const T& value, const int32_t& width,               \
                                   const int32_t& height, const int32_t& srcPitch,                           \
                                   const int32_t& dstPitch) {                                                \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst)                                                                           \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (value == 0)                                                                                      \
            return src == dst || Ok(ippi->ippiCopy_##Bits##_C1R(src, srcPitch, dst, dstPitch, size));        \
        return src == dst ? Ok(ippi->ippi##Name##_##Bits##_C1IR(value, dst, dstPitch, size))                 \
                          : Ok(ippi->ippi##Name##_##Bits##_C1R(src, srcPitch, value, dst, dstPitch, size));  \
    }
LOGIC(XorC8u, uint8_t, 8u, XorC)
LOGIC(XorC16u, uint16_t, 16u, XorC)
LOGIC(OrC8u, uint8_t, 8u, OrC)
LOGIC(OrC16u, uint16_t, 16u, OrC)
#undef LOGIC

#define AND_CONSTANT(Operation, T, Bits)                                                                     \
    bool BufferToolsIPP::Operation(const T* src, T* dst, const T& value, const int32_t& width,               \
                                   const int32_t& height, const int32_t& srcPitch,                           \
                                   const int32_t& dstPitch) {                                                \
        API_IPPI* ippi = Ippi();                                                                             \
        if (!ippi || !src || !dst)                                                                           \
            return false;                                                                                    \
        const IppiSize size = Size(width, height);                                                           \
        if (value == 0)                                                                                      \
            return Ok(ippi->ippiSet_##Bits##_C1R(0, dst, dstPitch, size));                                   \
        if (value == std::numeric_limits<T>::max())                                                          \
            return src == dst || Ok(ippi->ippiCopy_##Bits##_C1R(src, srcPitch, dst, dstPitch, size));        \
        return Ok(ippi->ippiAndC_##Bits##_C1R(src, srcPitch, value, dst, dstPitch, size));                   \
    }
AND_CONSTANT(AndC8u, uint8_t, 8u)
AND_CONSTANT(AndC16u, uint16_t, 16u)
#undef AND_CONSTANT

// ---- Look-up tables ----

bool BufferToolsIPP::ApplyLut8u(const uint8_t* src, uint8_t* dst, const uint8_t* table, int32_t entries,
                                const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                                const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst || !table || entries <= 0)
        return false;
    // Entries past 256 could not be reached by an 8-bit sample, so they are ignored.
    const int32_t n = std::min(entries, 256);
    const IppiSize size = Size(width, height);
    // The palette function takes the table as it is, but its size as a number of bits, so it suits
    // powers of two alone: 256 entries are passed as 8. It is used here with separate buffers
    // only; other sizes and in-place calls take the route below.
    if (IsPowerOfTwo(n) && src != dst)
        return Ok(ippi->ippiLUTPalette_8u_C1R(src, srcPitch, dst, dstPitch, size, table, Log2(n)));
    Ipp32s values[257];
    // The general look-up wants 32-bit values. The table is widened by treating it as an image of
    // one row, n samples wide, whose pitches are n bytes for the source and n * 4 bytes for the
    // result.
    if (!Ok(ippi->ippiConvert_8u32s_C1R(table, n, values, n * 4, Size(n, 1))))
        return false;
    // The function takes as many values as levels, n + 1, though there are just n intervals
    // between them. The extra one repeats the last entry so that it is not left uninitialised, and
    // it is why the array has 257 places.
    values[n] = values[n - 1];
    // With the identity levels, a sample v lies in the interval from v to v + 1 and is replaced by
    // values[v], which is table[v]. For n = 100 the levels 0 to 100 are passed, and a sample of 42
    // becomes table[42].
    return src == dst ? Ok(ippi->ippiLUT_8u_C1IR(dst, dstPitch, size, values, IdentityLevels(), n + 1))
                      : Ok(ippi->ippiLUT_8u_C1R(src, srcPitch, dst, dstPitch, size, values, IdentityLevels(),
                                                n + 1));
}

bool BufferToolsIPP::ApplyLut16u(const uint16_t* src, uint16_t* dst, const uint16_t* table, int32_t entries,
                                 const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                                 const int32_t& dstPitch) {
    API_IPPI* ippi = Ippi();
    if (!ippi || !src || !dst || !table || entries <= 0)
        return false;
    const int32_t n = std::min(entries, 65536);
    const IppiSize size = Size(width, height);
    // The same shortcut as in ApplyLut8u: a full table of 65536 entries is passed as 16 bits,
    // without the widened copy made below.
    if (IsPowerOfTwo(n) && src != dst)
        return Ok(ippi->ippiLUTPalette_16u_C1R(src, srcPitch, dst, dstPitch, size, table, Log2(n)));
    // Up to 65537 values of 4 bytes come to about 256 KB, too much to put on the stack as the
    // 8-bit version does. The nothrow form turns a lack of memory into a false result, and the
    // unique_ptr frees the array on each way out.
    std::unique_ptr<Ipp32s[]> values(new (std::nothrow) Ipp32s[static_cast<size_t>(n) + 1]);
    if (!values)
        return false;
    // The entries are 2 bytes wide here, so the one-row source has a pitch of n * 2 bytes, against
    // n * 4 for the widened copy.
    if (!Ok(ippi->ippiConvert_16u32s_C1R(table, n * 2, values.get(), n * 4, Size(n, 1))))
        return false;
    // Fills the place that was allocated beyond the n entries, to match the n + 1 levels passed
    // below.
    values[n] = values[n - 1];
    return src == dst ? Ok(ippi->ippiLUT_16u_C1IR(dst, dstPitch, size, values.get(), IdentityLevels(), n + 1))
                      : Ok(ippi->ippiLUT_16u_C1R(src, srcPitch, dst, dstPitch, size, values.get(),
                                                 IdentityLevels(), n + 1));
}
