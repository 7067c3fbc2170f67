/*
 * Makes a reduced copy of an image file and gives back its path. The source is only read: its
 * bytes go into the private temporary folder first, and loading, scaling and saving then work on
 * that copy. Each step needs the one before it, so a failure up to loading ends with an empty
 * text, while later ones still answer the path.
 */
#include "TarvosClient/ImageThumbnail.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxImage.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "Win32/FileReplace.h"

#include <algorithm>

namespace TarvosHelper {

namespace {

// ResizeBuffer's nearest-neighbour interpolation: the normal quality of scaling.
constexpr int NearestNeighbour = 2;
// Any of the buffer tools' back ends.
constexpr BufferToolsKind AnyBufferTools = 3;

// Adding 0.5 before the truncating cast rounds a positive value to the nearest integer. A 1000 x 1
// image gives 320 * 1 / 1000 = 0.32, which truncates to 0 and is raised to 1, so no side vanishes.
int Rounded(double value) {
    return std::max(1, static_cast<int>(value + 0.5));
}

// The copy's name: the image's name with "_thumbnail" and the image's extension.
std::string ThumbnailName(const std::string& imagePath) {
    std::string name;
    if (!FileUtilsUTF8::GetFileName(imagePath, name) || name.empty())
        return std::string();
    // The last dot counts: "scan.01.png" becomes "scan.01_thumbnail.png".
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos)
        return name + "_thumbnail";
    return name.substr(0, dot) + "_thumbnail" + name.substr(dot);
}

} // namespace

void ImageThumbnail::Size(int width, int height, int& thumbnailWidth, int& thumbnailHeight) {
    if (height < width) {
        thumbnailWidth = LongerSide;
        // The cast makes the whole expression floating point: 1000 x 500 gives 320 * 500 / 1000 =
        // 160.
        thumbnailHeight = Rounded(static_cast<double>(LongerSide) * height / width);
    } else {
        // Equal sides come here too, and 320 * width / height is then exactly 320.
        thumbnailHeight = LongerSide;
        thumbnailWidth = Rounded(static_cast<double>(LongerSide) * width / height);
    }
}

std::string ImageThumbnail::Make(const std::string& imagePath) {
    const std::string name = ThumbnailName(imagePath);
    const std::string folder = PrivateTempFolder::Path();
    std::string bytes;
    if (name.empty() || folder.empty() || !FileUtilsUTF8::ReadFileToString(imagePath, bytes))
        return std::string();
    const std::string thumbnail = folder + "/" + name;
    if (!Platform::Win32::ReplaceFileContents(thumbnail, bytes))
        return std::string();

    NxImage image;
    if (!image.Load(thumbnail, nullptr, nullptr, NxImageFlagByContent) || !image.IsValid())
        return std::string();
    int width = 0;
    int height = 0;
    Size(image.width, image.height, width, height);
    NxImage scaled;
    if (scaled.Create(NxBuffer2DInfo(width, height, image)) &&
        ResizeBuffer(BufferToolsSingleton::GetInstance(AnyBufferTools), &image, &scaled, NearestNeighbour))
        scaled.Save(thumbnail, 0);
    return thumbnail;
}

} // namespace TarvosHelper
