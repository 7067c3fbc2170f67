#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NxImage;

namespace VeloCore {

// How an image is shown: mirrored left to right (its rows reversed) and top to bottom. The first flag
// (a quarter turn) is carried but not applied.
struct DisplayFlip {
    std::uint8_t transpose = 0;
    std::uint8_t leftRight = 0;
    std::uint8_t topBottom = 0;
};

// Makes the burned copies of a group of images: each windowed to 8 bits (through the volume's rescale
// pair and the window), mirrored as it is shown, and with its overlay (annotation layers document)
// drawn on it, as 8-bit RGB. The images handed in are left as they are; the copies replace them in the
// burner's list. An overlay is drawn through the toolkit's bitmaps (GUI thread); an image without
// overlay text needs no toolkit.
class ImageOverlayBurner {
public:
    ImageOverlayBurner();
    virtual ~ImageOverlayBurner();

    void SetImages(const std::vector<std::shared_ptr<NxImage>>& images) { m_Images = images; }
    void SetFlips(const std::vector<DisplayFlip>& flips) { m_Flips = flips; }
    void SetOverlayTexts(const std::vector<std::string>& texts) { m_Texts = texts; }
    // The window (cut to integers by the caller) and the rescale slope and intercept of the volume.
    void SetWindow(int width, int centre, double slope, double intercept);
    // False, nothing changed, when the lists differ in length. An image that cannot be windowed is
    // scaled to 8 bits as it is; an image that cannot be copied at all stays as it was.
    bool Burn();
    // The list, the burned copies in place of the images once burned; shared with the burner.
    void TakeImages(std::vector<std::shared_ptr<NxImage>>& images) const { images = m_Images; }
    void Reset();

private:
    std::vector<std::shared_ptr<NxImage>> m_Images;
    std::vector<DisplayFlip> m_Flips;
    std::vector<std::string> m_Texts;
    int m_Width = 0;
    int m_Centre = 0;
    double m_Slope = 0.0;
    double m_Intercept = 0.0;
};

} // namespace VeloCore
