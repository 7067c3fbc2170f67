#pragma once

class NxImage;
class vtkImageData;

// Copies of 2D toolkit images into the imaging library's images, for printing, snapshots, slicing and
// export. GUI thread (toolkit pipelines are not shared).
namespace Visualization {

// True for the toolkit's unsigned integer scalar types (char, short, int, long, long long).
bool IsUnsignedScalarType(vtkImageData* image);
// True for short and unsigned short.
bool Is16BitScalarType(vtkImageData* image);

// One grey channel of `bits` bits per sample (unsigned as the image's scalars are), rows in the
// toolkit's order (bottom row first). An unsigned short image exported with fewer than 16 bits has its
// samples above 2^bits - 1 clamped to that value. False, `out` released, for a missing image, an image
// that is not one slice of one component, or samples whose size is not the storage size of `bits`.
bool ExportGrayImage(vtkImageData* image, unsigned bits, NxImage& out);
// Three 8-bit colour planes from the first three components, rows flipped so that the top row comes
// first. False, `out` released, for a missing image, one of fewer than three components, other than
// 8-bit samples or more than one slice.
bool ExportColorImage(vtkImageData* image, NxImage& out);
// The image resampled onto an RGB canvas of width x height (unsigned char, three components, filled with
// black), drawn from its bottom-left corner; the target shallow-copies the canvas. False for a size not
// above 0, a missing image or target, or an image whose extent has no length along x or y.
bool ResampleToCanvas(int width, int height, vtkImageData* image, vtkImageData* target);

} // namespace Visualization
