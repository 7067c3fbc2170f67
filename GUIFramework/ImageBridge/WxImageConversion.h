#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

class NxBuffer2D;
class NxImage;

// The bridge between the program's planar image buffers and the toolkit's images: conversions both
// ways with alpha, fitting and resizing through the buffer tools, image files through the codec
// registry, and pictures carried in text as Base64 JPEG. Every operation answers failure through its
// result and leaves a failed target reset or destroyed, never half filled. GUI thread for bitmaps;
// the image forms may run on any thread.
namespace VantelGUIFramework::Utils {

// The image as 3 channels (4 with its alpha) of `bits` significant bits: 8 unchanged, fewer shifted
// right, 9 to 16 shifted left into 16-bit samples.
bool WxImageToNxImage(const wxImage& image, NxImage* target, unsigned bits);
// 1 or 2 channels as grey, 3 or 4 as colour, the last of 2 or 4 as alpha; wider samples shifted down
// to 8 bits. The image is made anew when its size or its alpha does not match.
bool NxBufferToWxImage(wxImage& image, const NxBuffer2D* buffer);
bool WxBitmapToNxImage(const wxBitmap& bitmap, NxImage* target, unsigned bits);
bool NxBufferToWxBitmap(wxBitmap& bitmap, const NxBuffer2D* buffer);

// The largest size of the source's aspect that fits in the box less the margin on each side (it may be
// larger than the source).
wxSize FitImageSize(const wxSize& source, const wxSize& box, int margin);
// Quality 0 nearest, 1 bilinear, any other bicubic.
bool ResizeNxBufferToWxImage(wxImage& image, const NxBuffer2D* buffer, int width, int height, int quality);
bool ResizeWxImage(wxImage& image, int width, int height, int quality);
bool FitWxImage(wxImage& image, int boxWidth, int boxHeight, int quality);
bool FitWxImage(wxImage& image, const wxSize& box, int quality);
bool FitNxBufferToWxImage(wxImage& image, const NxBuffer2D* buffer, int boxWidth, int boxHeight, int quality);

// Image files through the codec registry (paths UTF-8). `trySpecialFirst` tries the codec flag 1
// before 0.
bool LoadWxImageFile(wxImage& image, const std::string& path, bool trySpecialFirst);
bool LoadFittedWxImage(wxImage& image, const std::string& path, int boxWidth, int boxHeight, bool trySpecialFirst,
                       int quality);
bool SaveWxImageFile(const wxImage& image, const std::string& path);
bool SaveWxBitmapFile(const wxBitmap& bitmap, const std::string& path);
// With `headerOnly`, an empty bitmap of the file's size (sides exchanged for an odd number of quarter
// turns); else the picture turned clockwise by the quarter turns.
bool LoadWxBitmapFile(wxBitmap& bitmap, const std::string& path, bool headerOnly, int quarterTurns = 0);

// The image as JPEG (the toolkit's "jpg" handler, its default quality) in Base64 text; the text is
// set only on success.
bool WxImageToBase64Jpeg(const wxImage& image, std::string& text);
// A picture of any supported type from Base64 text; true when it has pixels.
bool WxImageFromBase64(const std::string& text, wxImage& image);

} // namespace VantelGUIFramework::Utils
