#include "ImageBridge/WxImageConversion.h"

#include "ImageBridge/Base64Text.h"
#include "ImageBridge/WxImageEffects.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxBuffer2D.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxImage.h"
#include "Image/NxPixelLayout.h"

#include <algorithm>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>

namespace VantelGUIFramework::Utils {
namespace {

// Rows of the program's images packed without padding, as the toolkit keeps its own.
constexpr int NoRowAlignment = 1;

bool HasAlphaChannel(const NxBuffer2D& buffer) {
    return buffer.channels == 2 || buffer.channels == 4;
}

bool LoadNxImage(NxImage& image, const std::string& path, bool trySpecialFirst) {
    if (trySpecialFirst && image.Load(path, nullptr, nullptr, 1))
        return true;
    return image.Load(path, nullptr, nullptr, 0);
}

} // namespace

bool WxImageToNxImage(const wxImage& image, NxImage* target, unsigned bits) {
    if (target == nullptr || !image.IsOk() || image.GetData() == nullptr)
        return false;
    const int w = image.GetWidth(), h = image.GetHeight();
    const bool alpha = image.HasAlpha();
    bool done = target->Create(w, h, alpha ? 4 : 3, bits, NoRowAlignment) &&
                NxRGB24ToBuffer(image.GetData(), w, h, w * 3, target, static_cast<int>(bits));
    if (done && alpha) {
        NxBuffer2D alphaPlane;
        done = target->SelectChannel(alphaPlane, 3) &&
               NxGray8ToBuffer(image.GetAlpha(), w, h, w, &alphaPlane, static_cast<int>(bits));
    }
    if (!done)
        target->Reset();
    return done;
}

bool NxBufferToWxImage(wxImage& image, const NxBuffer2D* buffer) {
    if (buffer == nullptr || !buffer->IsValid())
        return false;
    const int w = buffer->width, h = buffer->height;
    const bool alpha = HasAlphaChannel(*buffer);
    if (!image.IsOk() || image.GetWidth() != w || image.GetHeight() != h || image.HasAlpha() != alpha) {
        image.Destroy();
        if (w <= 0 || h <= 0 || !image.Create(w, h, false))
            return false;
    }
    bool done = NxBufferToRGB24(buffer, image.GetData(), w * 3);
    if (done && alpha) {
        if (!image.HasAlpha())
            image.SetAlpha();
        NxBuffer2D alphaPlane;
        done = buffer->SelectChannel(alphaPlane, buffer->GetAlphaIndex()) &&
               NxBufferToGray8(&alphaPlane, image.GetAlpha(), w);
    }
    if (!done)
        image.Destroy();
    return done;
}

bool WxBitmapToNxImage(const wxBitmap& bitmap, NxImage* target, unsigned bits) {
    if (!bitmap.IsOk())
        return false;
    return WxImageToNxImage(bitmap.ConvertToImage(), target, bits);
}

bool NxBufferToWxBitmap(wxBitmap& bitmap, const NxBuffer2D* buffer) {
    bitmap = wxNullBitmap;
    wxImage image;
    if (!NxBufferToWxImage(image, buffer))
        return false;
    bitmap = wxBitmap(image, -1);
    return bitmap.IsOk();
}

wxSize FitImageSize(const wxSize& source, const wxSize& box, int margin) {
    const int W = std::max(box.x - 2 * margin, 0);
    const int H = std::max(box.y - 2 * margin, 0);
    const float scaleX = float(W + 1) / float(source.x + 1);
    const float scaleY = float(H + 1) / float(source.y + 1);
    const float scale = std::min(scaleX, scaleY);
    return wxSize(std::min(static_cast<int>(source.x * scale), W), std::min(static_cast<int>(source.y * scale), H));
}

bool ResizeNxBufferToWxImage(wxImage& image, const NxBuffer2D* buffer, int width, int height, int quality) {
    if (buffer == nullptr || !buffer->IsValid())
        return false;
    if (buffer->width == width && buffer->height == height)
        return NxBufferToWxImage(image, buffer);
    NxImage resized;
    if (!resized.Create(width, height, buffer->channels, buffer->bits))
        return false;
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    const int interpolation = quality == 0 ? 2 : quality == 1 ? 1 : 0;
    if (tools == nullptr || !ResizeBuffer(tools, buffer, &resized, interpolation))
        return false;
    return NxBufferToWxImage(image, &resized);
}

bool ResizeWxImage(wxImage& image, int width, int height, int quality) {
    if (image.IsOk() && image.GetWidth() == width && image.GetHeight() == height)
        return true;
    NxImage buffer;
    if (!WxImageToNxImage(image, &buffer, 8))
        return false;
    return ResizeNxBufferToWxImage(image, &buffer, width, height, quality);
}

bool FitWxImage(wxImage& image, int boxWidth, int boxHeight, int quality) {
    if (!image.IsOk()) {
        image = wxNullImage;
        return false;
    }
    const wxSize fitted = FitImageSize(image.GetSize(), wxSize(boxWidth, boxHeight), 0);
    if (fitted != image.GetSize())
        ResizeWxImage(image, fitted.x, fitted.y, quality);
    return image.IsOk();
}

bool FitWxImage(wxImage& image, const wxSize& box, int quality) {
    return FitWxImage(image, box.x, box.y, quality);
}

bool FitNxBufferToWxImage(wxImage& image, const NxBuffer2D* buffer, int boxWidth, int boxHeight, int quality) {
    if (buffer == nullptr || !buffer->IsValid())
        return false;
    const wxSize fitted = FitImageSize(wxSize(buffer->width, buffer->height), wxSize(boxWidth, boxHeight), 0);
    return ResizeNxBufferToWxImage(image, buffer, fitted.x, fitted.y, quality);
}

bool LoadWxImageFile(wxImage& image, const std::string& path, bool trySpecialFirst) {
    NxImage loaded;
    if (!LoadNxImage(loaded, path, trySpecialFirst))
        return false;
    return NxBufferToWxImage(image, &loaded);
}

bool LoadFittedWxImage(wxImage& image, const std::string& path, int boxWidth, int boxHeight, bool trySpecialFirst,
                       int quality) {
    NxImage loaded;
    if (!LoadNxImage(loaded, path, trySpecialFirst))
        return false;
    return FitNxBufferToWxImage(image, &loaded, boxWidth, boxHeight, quality);
}

bool SaveWxImageFile(const wxImage& image, const std::string& path) {
    NxImage buffer;
    return WxImageToNxImage(image, &buffer, 8) && buffer.Save(path, 0);
}

bool SaveWxBitmapFile(const wxBitmap& bitmap, const std::string& path) {
    return bitmap.IsOk() && SaveWxImageFile(bitmap.ConvertToImage(), path);
}

bool LoadWxBitmapFile(wxBitmap& bitmap, const std::string& path, bool headerOnly, int quarterTurns) {
    bitmap = wxNullBitmap;
    const bool odd = quarterTurns % 2 != 0;
    if (headerOnly) {
        NxBuffer2DInfo info;
        if (!info.ReadInfo(path, 0) || info.width <= 0 || info.height <= 0)
            return false;
        bitmap = odd ? wxBitmap(info.height, info.width, -1) : wxBitmap(info.width, info.height, -1);
        return bitmap.IsOk();
    }
    wxImage image;
    if (!LoadWxImageFile(image, path, false))
        return false;
    if (quarterTurns % 4 != 0) {
        wxImage turned;
        if (!RotateWxImageQuarterTurns(image, turned, quarterTurns))
            return false;
        image = turned;
    }
    bitmap = wxBitmap(image, -1);
    return bitmap.IsOk();
}

bool WxImageToBase64Jpeg(const wxImage& image, std::string& text) {
    wxImageHandler* jpeg = nullptr;
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext()) {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        if (handler->GetExtension() == "jpg") {
            jpeg = handler;
            break;
        }
    }
    if (jpeg == nullptr || !image.IsOk())
        return false;
    wxMemoryOutputStream stream;
    wxImage copy = image;
    if (!jpeg->SaveFile(&copy, stream, false))
        return false;
    std::vector<unsigned char> bytes(stream.GetSize());
    if (bytes.empty() || stream.CopyTo(bytes.data(), bytes.size()) != bytes.size())
        return false;
    std::string encoded;
    if (!Base64Encode(bytes, encoded))
        return false;
    text = encoded;
    return true;
}

bool WxImageFromBase64(const std::string& text, wxImage& image) {
    std::vector<unsigned char> bytes;
    if (!Base64Decode(text, bytes)) {
        image = wxNullImage;
        return false;
    }
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    // Text that holds no picture is an answer, not something to tell the user about.
    wxLogNull quiet;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY, -1)) {
        image = wxNullImage;
        return false;
    }
    return image.IsOk() && static_cast<long long>(image.GetWidth()) * image.GetHeight() > 0;
}

} // namespace VantelGUIFramework::Utils
