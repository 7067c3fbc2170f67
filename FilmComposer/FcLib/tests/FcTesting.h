#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"

namespace FcTest {

// The display conventions every container needs set (front to back, not head to feet, left to right),
// once in the process.
void UseDefaultDisplayConventions();

// An image frame of that many pixels with that pixel spacing (mm), without overlay.
std::shared_ptr<FcLib::ImageData> Frame(int width, int height, double spacingX, double spacingY, double zoom = 1.0);

// A container of the frames, in that order, as the loads fill one.
class InMemoryContainer : public FcLib::ImageContainer {
public:
    explicit InMemoryContainer(const std::vector<std::shared_ptr<FcLib::ImageData>>& frames);
};

std::shared_ptr<FcLib::ImageContainer> Container(const std::vector<std::shared_ptr<FcLib::ImageData>>& frames);

// A 12 x 8 picture of one colour (200, 100, 50) as the Base64 text of its JPEG file, as templates hold
// pictures; "" when it could not be encoded.
std::string TemplatePictureText();

} // namespace FcTest
