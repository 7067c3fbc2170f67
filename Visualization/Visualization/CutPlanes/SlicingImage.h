#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkSmartPointer.h>

class NxImage;
class vtkImageData;

namespace Slicing {

// The pixels of one sliced image: grey levels (one component) or colour (three components).
class Image : public Visualization::NotCopyable {
public:
    Image();
    ~Image() override;

    vtkImageData* GetImageData() const;

    // The pixels into the target: grey levels as one channel of the given significant bits (the loaded
    // volume's bit depth; unsigned 16-bit samples above it are clamped to its maximum), colour as three
    // 8-bit channels. False, with the target untouched, without pixels or with another component count.
    bool CopyTo(NxImage& target, unsigned volumeBits) const;
    // As above, then keeps only the region clipped to the image (a negative corner moves to 0 and
    // shortens the side by as much; an edge past the image is cut). An empty region keeps the whole image.
    bool CopyTo(int x, int y, int width, int height, NxImage& target, unsigned volumeBits) const;

private:
    vtkSmartPointer<vtkImageData> m_ImageData;
};

} // namespace Slicing
