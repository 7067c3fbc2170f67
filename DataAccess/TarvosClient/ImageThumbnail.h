#pragma once

#include <string>

namespace TarvosHelper {

// The thumbnail file of a snapshot image, as createImage hands it to the archive server.
class ImageThumbnail {
public:
    // The longer side of a thumbnail, in pixels.
    static constexpr int LongerSide = 320;

    // The thumbnail's size for an image of that size: the longer side becomes LongerSide and the aspect
    // ratio stays (the shorter side rounded to the nearest pixel, at least one); a square gives a square.
    static void Size(int width, int height, int& thumbnailWidth, int& thumbnailHeight);

    // Copies the image file into the process's private temporary folder as "<name>_thumbnail.<extension>"
    // (replacing an earlier copy), loads the copy by its content through the codec registry, scales it to
    // Size and saves it over the copy in the format of its extension. Answers the copy's full path, or empty
    // when the image could not be copied or loaded. A copy that could not be scaled or saved stays as it was
    // and its path is answered. The file is left for the server to read.
    static std::string Make(const std::string& imagePath);
};

} // namespace TarvosHelper
