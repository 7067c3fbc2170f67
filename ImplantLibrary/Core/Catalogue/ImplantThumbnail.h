#pragma once

#include <string>

class NxImage;

namespace ImplantLibrary {

// Small pictures of implant meshes for the implant lists, drawn off-screen by the toolkit (which needs
// the X server the program shows on). GUI thread.

// The mesh of the object3D text in the colour (red, green, blue from 0 to 1), tipped towards the viewer,
// on black, as three 8-bit planes (red, green, blue) of the size whose rows follow each other directly.
// A size below 100 in both directions is drawn at twice the size, as often as needed, and resized.
// False when the size is not at least 1 x 1, the text holds no mesh or a step fails.
bool MakeThumbnail(const std::string& meshText, int width, int height, const double colour[3],
                   NxImage& image);

// A cylinder along z of the height and diameter at the origin, for implants without a mesh of their own.
bool MakeCylinderThumbnail(double cylinderHeight, double diameter, bool capped, int width, int height,
                           const double colour[3], NxImage& image);

// The size a thumbnail of the requested size is drawn at.
void ThumbnailRenderSize(int width, int height, int& renderWidth, int& renderHeight);

} // namespace ImplantLibrary
