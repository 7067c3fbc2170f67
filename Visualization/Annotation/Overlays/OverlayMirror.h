#pragma once

#include <functional>
#include <string>

// The overlay of an image whose columns (or rows) were put in the other order (its picture mirrored):
// every object drawn in the image's pixels moved to where the same anatomy now lies. Plain computation,
// any thread.
namespace Annotation {

// The annotation layers document (a Layers element, or a root holding one) mirrored across an image
// of that many columns: in each layer that is not treatment-free, every object in "pixel" unit has its
// points at width - x, a box or an ellipse its two corners swapped so that it keeps its size, an arc
// its start and end swapped so that it keeps its sweep, a turned object its angle negated, a text its
// anchor on the other side, an oriented grid its two vectors mirrored. Objects in "display" unit lie
// by the picture's frame and treatment-free layers (labels, numbers) read the same whatever the
// mirroring: both stay. False, the output untouched, when the text does not parse or holds no layers.
bool MirrorOverlayLeftRight(const std::string& layers, int width, std::string& mirrored);
// The same across an image of that many rows whose rows were put in the other order (its picture
// mirrored top to bottom): points at height - y, boxes their two corners' rows swapped, arcs their start
// and end swapped, turned objects their angle negated, texts their anchor on the other side vertically,
// oriented grids their vectors mirrored.
bool MirrorOverlayTopBottom(const std::string& layers, int height, std::string& mirrored);
// The same in the layers the chooser takes (by their id and name) only.
bool MirrorOverlayTopBottom(const std::string& layers, int height, std::string& mirrored,
                            const std::function<bool(int layerId, const std::string& layerName)>& chosen);

} // namespace Annotation
