#pragma once

#include <vtkSmartPointer.h>
#include <vtkType.h>

class vtkDataArray;
class vtkImageData;

// The sample arrays of slice images that no image uses any more, kept for the next image of the same
// type and size: a new slice then writes into memory the process already has instead of memory the
// system must first hand over and clear, page by page. At most a few arrays are kept. GUI thread only.
namespace ImageArrayPool {

// Keeps the scalars of an image about to go when nothing else holds the image (its caller's one
// reference aside) or its scalars.
void GiveScalars(vtkImageData* image);
// An array of the type, one component and that many tuples from the pool, or null.
vtkSmartPointer<vtkDataArray> Take(int type, vtkIdType tuples);
// Gives the image (its dimensions set) scalars of the type, one component, from the pool when it
// holds an array of that size, else newly allocated ones.
void AllocateScalars(vtkImageData* image, int type);
void Clear();
int GetCount();

} // namespace ImageArrayPool
