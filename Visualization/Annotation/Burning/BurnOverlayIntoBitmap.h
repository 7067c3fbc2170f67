#pragma once

#include <string>

class wxBitmap;

namespace Annotation {

class DrawingInfos;

// Draws the annotation overlay of an image (its overlay XML document as text) into the image's bitmap,
// so that exported and snapshot images carry their annotations: first the layers that are not
// treatment-free, mirrored as the image is (mirror mode 0..3), then the treatment-free ones (the
// orientation labels among them) in mode 2, whatever the image's mode. Rulers are not generated.
// Display-unit objects are placed relative to the bitmap's size.
//
// True when the bitmap was valid and the text parsed; the drawing's own result does not change the
// answer, but a drawing that stops is logged with the layer and object that stopped it. Text that
// does not parse (or nests deeper than the XML reader takes) leaves the bitmap untouched. Runs on the
// calling thread; the bitmap must not be selected into another context.
bool BurnOverlayIntoBitmap(wxBitmap& bitmap, const std::string& overlayXml, const int& mirrorMode);

// The same with the drawing settings given (an image of another size than the bitmap: its size, spacing
// and scale) and the drawing context's user scale; the treatment-free pass still draws in mode 2.
bool BurnOverlayIntoBitmap(wxBitmap& bitmap, const std::string& overlayXml, DrawingInfos settings, double userScale);

} // namespace Annotation
