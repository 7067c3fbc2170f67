#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkImageStencilSource.h>

#include <memory>

class vtkPolyData;

// Rasterises a closed surface, or a stack of contours, into an image stencil: for every voxel row of
// the output extent, the x runs that lie inside the input. The stencil is, voxel for voxel, the one of
// the toolkit's vtkPolyDataToImageStencil (each slice cut at its height, loose ends joined, the lines fed
// to the toolkit's vtkImageStencilRaster), but the extent is cut (SplitExtent) into pieces of a few
// slices that several threads rasterise, each writing the rows of its pieces, and the slices whose cut
// lines are closed are cut by plain code with the toolkit's arithmetic (the others by the toolkit's own
// code). The volume clipper turns clip outlines into stencils with it.
//
// Threads: Update runs on the calling thread, which takes pieces like up to 63 threads of the filter's
// own and waits for them; each of those reads its own copy of the input. The threads are made by the
// first Update that needs them and wait for the next one; the filter joins them when it goes. Progress
// events come from the calling thread only: the share of the pieces done.
class vtkPolyDataToImageStencilEx : public vtkImageStencilSource, public Visualization::NotCopyable {
public:
    // An override registered with the toolkit's object factory first.
    static vtkPolyDataToImageStencilEx* New();
    vtkTypeMacro(vtkPolyDataToImageStencilEx, vtkImageStencilSource);
    void PrintSelf(ostream& os, vtkIndent indent) override;

    // The surface to rasterise; none clears the input.
    void SetInput(vtkPolyData* input);
    // None without a connection or when the input is no poly data.
    vtkPolyData* GetInput();

    // How much of a voxel (in x and y) a surface may miss it by and still include it: 0 to 1, 0.001 at
    // first.
    vtkSetClampMacro(Tolerance, double, 0.0, 1.0);
    vtkGetMacro(Tolerance, double);

    // 1 to 64; at first the toolkit's default number of threads (one per processor).
    vtkSetClampMacro(NumberOfThreads, int, 1, 64);
    vtkGetMacro(NumberOfThreads, int);

    // Piece `piece` of `total` of the start extent, split along its highest axis that has more than one
    // value (z, then y, then x) into runs of ceil(size / total) values: the split extent is the start
    // extent with that axis cut to the piece's run. Answers the number of pieces actually used; 1 (the
    // start extent whole) when an axis is empty or every axis holds a single value. A piece beyond the
    // last used one is left as the start extent.
    static int SplitExtent(int split[6], const int start[6], int piece, int total);

protected:
    vtkPolyDataToImageStencilEx();
    ~vtkPolyDataToImageStencilEx() override;

    int RequestData(vtkInformation* request, vtkInformationVector** inputVector,
                    vtkInformationVector* outputVector) override;
    int FillInputPortInformation(int port, vtkInformation* info) override;

    double Tolerance = 0.001;
    int NumberOfThreads = 1;

private:
    // The threads and the toolkit's rasterisers of the slabs, kept from one update to the next.
    struct Slabs;
    std::unique_ptr<Slabs> m_Slabs;
};
