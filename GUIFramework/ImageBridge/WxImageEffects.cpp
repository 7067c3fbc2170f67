/*
 * Turns, mirrors and recolours images, converts colours between RGB and HSL, and copies rectangles
 * between bitmaps. The recolouring functions share one pixel walker, which hands a lambda a
 * pointer to three bytes to rewrite in place. Contrast is worked out as a brightness step for each
 * pixel and then applied by the same channel function as plain brightening. Turning and mirroring
 * build a new image instead, and the bitmap copies go through a pair of memory device contexts.
 */
#include "ImageBridge/WxImageEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <wx/dcmemory.h>

namespace VantelGUIFramework::Utils {
namespace {

// Visits every pixel of the rectangle (clipped to the image) whose colour is not the mask colour.
template <typename Change> void ForEachPixel(wxImage& image, const wxRect& rect, Change change) {
    if (!image.IsOk())
        return;
    const wxRect clipped = rect.Intersect(wxRect(image.GetSize()));
    if (clipped.IsEmpty())
        return;
    const bool masked = image.HasMask();
    const unsigned char mr = masked ? image.GetMaskRed() : 0, mg = masked ? image.GetMaskGreen() : 0,
                        mb = masked ? image.GetMaskBlue() : 0;
    unsigned char* data = image.GetData();
    // GetBottom and GetRight are the last row and column inside the rectangle, hence the + 1 in
    // both loop bounds.
    for (int y = clipped.y; y < clipped.GetBottom() + 1; ++y) {
        for (int x = clipped.x; x < clipped.GetRight() + 1; ++x) {
            unsigned char* p = data + (static_cast<std::size_t>(y) * image.GetWidth() + x) * 3;
            if (masked && p[0] == mr && p[1] == mg && p[2] == mb)
                continue;
            change(p);
        }
    }
}

// An invalid image yields an empty rectangle here, and ForEachPixel then returns before touching
// any data.
wxRect Whole(const wxImage& image) {
    return image.IsOk() ? wxRect(image.GetSize()) : wxRect();
}

// Maps a lightness to the gap between a sine S-curve and the straight line, in thousandths. Dark
// entries are negative and light ones positive: 64 gives -103 and 191 gives 103. Built on the
// first call.
const std::array<int, 256>& ContrastTable() {
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[i] = static_cast<int>(((std::sin((v - 0.5) * 3.1415) + 1) * 0.5 - v) * 1000.0);
        }
        return t;
    }();
    return table;
}

// One channel as a function of hue: it climbs from p to q in the first sixth, holds q up to one
// half, falls back by two thirds and stays at p. One wrap each way is enough, because a hue of 0
// .. 1 shifted by a third stays within -1/3 .. 4/3.
double HueToChannel(double p, double q, double t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

} // namespace

bool RotateWxImageQuarterTurns(const wxImage& source, wxImage& target, int n) {
    if (!source.IsOk())
        return false;
    // The % operator keeps the sign of n, so 4 is added before the second modulo: -1 becomes 3.
    switch (((n % 4) + 4) % 4) {
    case 0:
        // Assignment alone would share the pixel data between both images; the copy gives the
        // target its own.
        target = source.Copy();
        break;
    case 1:
        target = source.Rotate90(true);
        break;
    case 2:
        target = source.Rotate180();
        break;
    default:
        target = source.Rotate90(false);
        break;
    }
    return target.IsOk();
}

bool MirrorWxImage(const wxImage& source, wxImage& target, int n) {
    if (!source.IsOk())
        return false;
    switch (((n % 4) + 4) % 4) {
    case 0:
        target = source.Copy();
        break;
    case 1:
        target = source.Mirror(true);
        break;
    case 2:
        target = source.Mirror(false);
        break;
    default:
        target = source.Mirror(true).Mirror(false);
        break;
    }
    return target.IsOk();
}

unsigned char BrightenChannel(unsigned char value, int amount) {
    // Contrast steps can exceed the range, and an amount below -128 would make the product
    // negative and wrap in the cast.
    amount = std::clamp(amount, -128, 127);
    if (amount <= 0)
        return static_cast<unsigned char>(value * (amount + 128) / 128);
    // The divisor is 128 but the amount ends at 127, so black rises to 253 at most.
    return static_cast<unsigned char>(value + (255 - value) * amount / 128);
}

void BrightenWxImage(wxImage& image, const wxRect& rect, int amount) {
    ForEachPixel(image, rect, [amount](unsigned char* p) {
        for (int c = 0; c < 3; ++c)
            p[c] = BrightenChannel(p[c], amount);
    });
}

void BrightenWxImage(wxImage& image, int amount) {
    BrightenWxImage(image, Whole(image), amount);
}

void TintWxImage(wxImage& image, const wxRect& rect, const wxColour& colour) {
    const int tint[3] = {colour.Red(), colour.Green(), colour.Blue()};
    ForEachPixel(image, rect, [&tint](unsigned char* p) {
        // White leaves a channel as it is and 0 blackens it; 150 tinted with 128 gives 75.
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<unsigned char>(p[c] * tint[c] / 255);
    });
}

void TintWxImage(wxImage& image, const wxColour& colour) {
    TintWxImage(image, Whole(image), colour);
}

void GreyWxImage(wxImage& image, const wxRect& rect) {
    ForEachPixel(image, rect, [](unsigned char* p) {
        // Adding 128 rounds to the nearest value: 100, 150, 200 gives 36028 / 256 = 140. The
        // weights sum to 255, so the result stays within a byte.
        const unsigned char grey = static_cast<unsigned char>((76 * p[0] + 150 * p[1] + 29 * p[2] + 128) / 256);
        p[0] = p[1] = p[2] = grey;
    });
}

void GreyWxImage(wxImage& image) {
    GreyWxImage(image, Whole(image));
}

void ContrastWxImage(wxImage& image, const wxRect& rect, int amount) {
    const std::array<int, 256>& table = ContrastTable();
    ForEachPixel(image, rect, [amount, &table](unsigned char* p) {
        const int lightness = (std::max({p[0], p[1], p[2]}) + std::min({p[0], p[1], p[2]})) / 2;
        // At amount 100 a grey of 64 gets the step -103 and drops to 12, while 191 gets 103 and
        // rises to 242. A negative amount swaps the signs and pulls both toward the middle.
        const int change = amount * table[lightness] / 100;
        for (int c = 0; c < 3; ++c)
            p[c] = BrightenChannel(p[c], change);
    });
}

void ContrastWxImage(wxImage& image, int amount) {
    ContrastWxImage(image, Whole(image), amount);
}

void RgbToHsl(const wxColour& colour, double& hue, double& saturation, double& lightness) {
    const double r = colour.Red() / 255.0, g = colour.Green() / 255.0, b = colour.Blue() / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    lightness = (high + low) / 2;
    // Greys have no hue, and d would be a zero divisor below.
    if (high == low) {
        hue = saturation = 0;
        return;
    }
    const double d = high - low;
    saturation = lightness > 0.5 ? d / (2 - high - low) : d / (high + low);
    // The strongest channel picks the third of the colour circle. For 200, 30, 40 the red branch
    // gives -10 / 170 + 6, which is 0.99 after the division by 6; without the 6 it would be
    // negative.
    if (high == r)
        hue = (g - b) / d + (g < b ? 6 : 0);
    else if (high == g)
        hue = (b - r) / d + 2;
    else
        hue = (r - g) / d + 4;
    hue /= 6;
}

wxColour HslToColour(double hue, double saturation, double lightness) {
    // Rounding instead of truncating lets a colour survive the trip through RgbToHsl and back.
    auto byte = [](double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    if (saturation == 0)
        return wxColour(byte(lightness), byte(lightness), byte(lightness), 255);
    const double q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    return wxColour(byte(HueToChannel(p, q, hue + 1.0 / 3)), byte(HueToChannel(p, q, hue)),
                    byte(HueToChannel(p, q, hue - 1.0 / 3)), 255);
}

bool CopyBitmapRect(const wxBitmap& source, const wxRect& rect, wxBitmap& target, wxRasterOperationMode operation) {
    if (!source.IsOk())
        return false;
    const wxRect clipped = rect.Intersect(wxRect(source.GetSize()));
    if (clipped.IsEmpty())
        return false;
    // The target is replaced before the source is read, so the two must be different objects. A
    // rectangle that hangs over the edge gives a bitmap smaller than requested.
    target = wxBitmap(clipped.width, clipped.height, source.GetDepth());
    if (!target.IsOk())
        return false;
    wxMemoryDC from;
    from.SelectObjectAsSource(source);
    wxMemoryDC to(target);
    const bool done = to.Blit(0, 0, clipped.width, clipped.height, &from, clipped.x, clipped.y, operation);
    // Both bitmaps are released from the device contexts before the caller uses them again.
    to.SelectObject(wxNullBitmap);
    from.SelectObject(wxNullBitmap);
    return done;
}

bool BlitBitmap(const wxBitmap& source, wxBitmap& target, const wxPoint& position, wxRasterOperationMode operation) {
    if (!source.IsOk() || !target.IsOk())
        return false;
    const wxRect placed = wxRect(position, source.GetSize()).Intersect(wxRect(target.GetSize()));
    if (placed.IsEmpty())
        return false;
    wxMemoryDC from;
    from.SelectObjectAsSource(source);
    wxMemoryDC to(target);
    // The source offset skips what was cut off at the left and top: a source 10 wide at x = -3 is
    // read from column 3 and lands at column 0, 7 wide. Blit is not asked to use a mask, so the
    // source's mask has no effect.
    const bool done = to.Blit(placed.x, placed.y, placed.width, placed.height, &from, placed.x - position.x,
                              placed.y - position.y, operation);
    to.SelectObject(wxNullBitmap);
    from.SelectObject(wxNullBitmap);
    return done;
}

} // namespace VantelGUIFramework::Utils
