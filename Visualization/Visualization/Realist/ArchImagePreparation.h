#pragma once

class NxBuffer2D;
class NxBuffer3D;
class NxHistogram;
class NxImage;
class vtkImageData;

// The one axial image the arch is traced on, and its cleaning into a mask of the dental arch. The
// cleaning steps are chains of toolkit image filters run over a copy of their input: input and output
// may be the same image, which is written only at the end.
namespace AutoArch {

// The projection of every second axial slice, from the last one down, into `projection` (12 bits,
// unsigned, the slice's size): each slice is clamped to 12 bits, median filtered (5 x 5) and
// binarised above its histogram's peak (from peak + 510, or 2510 when the peak is at 0); the bright
// samples of the slice visited i-th count i + 1, so that slices nearer slice 0 weigh more. The sum is
// stretched onto 0 .. 4095; a constant sum is written as summed. The slices are worked on all cores,
// each thread summing its own; the result does not depend on the number of threads. False for a
// missing volume, a volume of more than one channel or of samples other than 16-bit, a projection
// image that does not fit the slices, and any failing step (a sample above 12 bits in a volume that
// claims at most 12 among them).
bool ProjectAxialSlices(const NxBuffer3D* volume, NxImage& projection);

// target bin i = (source bins i .. i + window - 1) / window, rounded down, for i up to n - window; the
// last window - 1 bins become 0. Source and target may be the same histogram. False, nothing written,
// for a missing histogram, a window below 1 or histograms of other bin counts or channels.
bool SmoothHistogram(const NxHistogram* source, NxHistogram* target, int window);

// The low end of the binarisation of a slice whose smoothed histogram peaks at `peak`: 2510 for a peak
// at 0, else peak + 510; never above the largest sample value `high`.
int BinarisationLow(unsigned peak, int high);

// Keeps the large bright regions of the image: regions of samples of at least 20 smaller than 2250
// pixels are dropped, then those at least 402 above the mean of what is left and larger than 250
// pixels keep their samples; all others become 0.
bool IsolateBrightStructures(const NxImage& input, NxImage& output);

// A 0/1 mask of the strong edges of the bright regions: where the Laplacian is not negative and the
// sample at least 1297, the gradient magnitude above its mean plus one standard deviation.
bool DetectArchEdges(const NxImage& input, NxImage& output);

// Closes the mask, within the ellipse inscribed in the image, into one region: dilated and eroded
// by 15 x 15, holes below 2500 pixels filled in between.
bool CloseArchMask(const NxImage& input, NxImage& output);

// A copy of a one- to four-channel image in `data` (extent 0 .. width - 1, 0 .. height - 1, 0 .. 0,
// the channels as components): samples of 1 byte as unsigned char, of 2 bytes as unsigned short or
// short, of 4 bytes as int. False, `data` untouched, for a missing image or data and for samples of
// any other size (17 to 24 bits: 3 bytes).
bool ImageToVtk(const NxBuffer2D& image, vtkImageData* data);

// `image` becomes a copy of the first component of `data`: one channel, unsigned, rows back to back,
// 8 bits for char scalars, 16 for short, 32 for int. False, `image` untouched, for other scalar types.
bool VtkToImage(vtkImageData* data, NxImage& image);

} // namespace AutoArch
