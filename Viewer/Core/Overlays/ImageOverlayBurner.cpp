#include "Core/Overlays/ImageOverlayBurner.h"

#include "Annotation/Burning/BurnOverlayIntoBitmap.h"
#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxCopyBuffer.h"
#include "Image/NxImage.h"
#include "Image/NxLut.h"
#include "Image/NxLutFillers.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <mutex>
#include <tuple>

namespace VeloCore {

namespace {

// The orientation the overlay is drawn in for the image's mirroring: 2 none, 3 left to right, 0 top to
// bottom, 1 both.
int OverlayOrientation(const DisplayFlip& flip) {
    if (flip.leftRight != 0)
        return flip.topBottom != 0 ? 1 : 3;
    return flip.topBottom != 0 ? 0 : 2;
}

int MirrorMode(const DisplayFlip& flip) {
    return (flip.leftRight != 0 ? 1 : 0) | (flip.topBottom != 0 ? 2 : 0);
}

// The table from samples of the bits to 8-bit display values through the rescale and the window; null
// when none can be made. The last one is kept: the groups of one request share the volume's window,
// and filling a table costs twice as much as looking a slice up in it.
std::shared_ptr<const NxLut> WindowTable(unsigned bits, double slope, double intercept, int centre, int width) {
    using Key = std::tuple<unsigned, double, double, int, int>;
    static std::mutex lock;
    static Key lastKey;
    static std::shared_ptr<const NxLut> last;
    const Key key(bits, slope, intercept, centre, width);
    std::lock_guard<std::mutex> guard(lock);
    if (last && key == lastKey)
        return last;
    auto table = std::make_shared<NxLut>();
    const NxLutModalityLutAndWindowCenterWindowWidthFiller filler(slope, intercept, centre, width, 0,
                                                                  static_cast<int>(bits), false);
    if (!table->Create(static_cast<int>(bits), 8, 1, false) || !table->Fill(filler, 0))
        return nullptr;
    lastKey = key;
    last = table;
    return last;
}

// The grey image in 8 bits: through the window, else scaled by its bits.
bool ToDisplayGrey(BufferTools* tools, const NxImage& source, NxBuffer2D& grey, int width, int centre, double slope,
                   double intercept) {
    const std::shared_ptr<const NxLut> window = WindowTable(source.bits, slope, intercept, centre, width);
    if (window && ApplyLUTBuffer(tools, &source, &grey, window.get()))
        return true;
    NxLut lut;
    return lut.Create(static_cast<int>(source.bits), 8, 1, true) && ApplyLUTBuffer(tools, &source, &grey, &lut);
}

// The windowed and mirrored copy as 8-bit RGB; null when the image cannot be taken.
std::shared_ptr<NxImage> WindowedCopy(BufferTools* tools, const NxImage& source, const DisplayFlip& flip, int width,
                                      int centre, double slope, double intercept) {
    auto copy = std::make_shared<NxImage>();
    if (!source.IsValid() || !copy->Create(source.width, source.height, 3, 8))
        return nullptr;
    NxBuffer2D grey;
    const bool colour = source.channels >= 3;
    if (colour) {
        NxBuffer2D rgb;
        if (!source.ColorView(rgb, false) || !CopyBuffer(tools, &rgb, copy.get()))
            return nullptr;
    } else if (!copy->SelectChannel(grey, 0) ||
               !ToDisplayGrey(tools, source, grey, width, centre, slope, intercept)) {
        return nullptr;
    }
    const int mode = MirrorMode(flip);
    if (mode != 0 && !MirrorBuffer(tools, colour ? static_cast<NxBuffer2D*>(copy.get()) : &grey,
                                   colour ? static_cast<NxBuffer2D*>(copy.get()) : &grey, mode))
        return nullptr;
    if (!colour) {
        NxBuffer2D rest;
        if (!copy->SelectChannels(rest, 1, 2, 4, 4) || !CopyBuffer(tools, &grey, &rest, true))
            return nullptr;
    }
    return copy;
}

// The overlay drawn on the RGB image through a toolkit bitmap; the image keeps its pixels when the
// text does not parse.
void DrawOverlay(NxImage& image, const std::string& text, int orientation) {
    wxImage picture(image.width, image.height, false);
    unsigned char* rgb = picture.GetData();
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* r = image.GetPlane(0) + y * image.GetPitch();
        const unsigned char* g = image.GetPlane(1) + y * image.GetPitch();
        const unsigned char* b = image.GetPlane(2) + y * image.GetPitch();
        for (int x = 0; x < image.width; ++x, rgb += 3) {
            rgb[0] = r[x];
            rgb[1] = g[x];
            rgb[2] = b[x];
        }
    }
    wxBitmap bitmap(picture, 24);
    if (!Annotation::BurnOverlayIntoBitmap(bitmap, text, orientation))
        return;
    const wxImage drawn = bitmap.ConvertToImage();
    if (drawn.GetWidth() != image.width || drawn.GetHeight() != image.height)
        return;
    const unsigned char* from = drawn.GetData();
    for (int y = 0; y < image.height; ++y) {
        unsigned char* r = image.GetPlane(0) + y * image.GetPitch();
        unsigned char* g = image.GetPlane(1) + y * image.GetPitch();
        unsigned char* b = image.GetPlane(2) + y * image.GetPitch();
        for (int x = 0; x < image.width; ++x, from += 3) {
            r[x] = from[0];
            g[x] = from[1];
            b[x] = from[2];
        }
    }
}

} // namespace

ImageOverlayBurner::ImageOverlayBurner() = default;
ImageOverlayBurner::~ImageOverlayBurner() = default;

void ImageOverlayBurner::SetWindow(int width, int centre, double slope, double intercept) {
    m_Width = width;
    m_Centre = centre;
    m_Slope = slope;
    m_Intercept = intercept;
}

bool ImageOverlayBurner::Burn() {
    if (m_Images.size() != m_Flips.size() || m_Images.size() != m_Texts.size())
        return false;
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (std::size_t i = 0; i < m_Images.size(); ++i) {
        if (!m_Images[i])
            continue;
        std::shared_ptr<NxImage> copy =
            WindowedCopy(tools, *m_Images[i], m_Flips[i], m_Width, m_Centre, m_Slope, m_Intercept);
        if (!copy)
            continue;
        if (!m_Texts[i].empty())
            DrawOverlay(*copy, m_Texts[i], OverlayOrientation(m_Flips[i]));
        m_Images[i] = copy;
    }
    return true;
}

void ImageOverlayBurner::Reset() {
    m_Images.clear();
    m_Flips.clear();
    m_Width = 0;
    m_Centre = 0;
    m_Slope = 0.0;
    m_Intercept = 0.0;
}

} // namespace VeloCore
