#include "Visualization/VolumeRendering/vtkPolyDataToImageStencilEx.h"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkExecutive.h>
#include <vtkImageStencilData.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkMultiThreader.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>
#include <vtkPolyDataToImageStencil.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

vtkStandardNewMacro(vtkPolyDataToImageStencilEx);

namespace {

// The toolkit's rasterisation of the slices of one extent, reached through its protected entry: the
// slices come out voxel for voxel as the toolkit's own filter makes them. Each thread has its own.
class SliceRasteriser : public vtkPolyDataToImageStencil {
public:
    static SliceRasteriser* New() {
        auto* made = new SliceRasteriser;
        made->InitializeObjectBase();
        return made;
    }
    vtkTypeMacro(SliceRasteriser, vtkPolyDataToImageStencil);

    // Thread 0 reports the progress of its slab as the rasteriser's progress events.
    void Rasterise(vtkImageStencilData* output, int extent[6], int threadId) {
        ThreadedExecute(output, extent, threadId);
    }

protected:
    SliceRasteriser() = default;
    ~SliceRasteriser() override = default;
};

bool IsEmpty(const int extent[6]) {
    return extent[1] < extent[0] || extent[3] < extent[2] || extent[5] < extent[4];
}

// Hands the first rasteriser's progress on as the filter's own.
void ForwardProgress(vtkObject*, unsigned long, void* clientData, void* callData) {
    auto* filter = static_cast<vtkAlgorithm*>(clientData);
    filter->UpdateProgress(*static_cast<double*>(callData));
}

} // namespace

vtkPolyDataToImageStencilEx::vtkPolyDataToImageStencilEx()
    : NumberOfThreads(std::clamp(vtkMultiThreader::GetGlobalDefaultNumberOfThreads(), 1, 64)) {}

vtkPolyDataToImageStencilEx::~vtkPolyDataToImageStencilEx() = default;

void vtkPolyDataToImageStencilEx::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
    os << indent << "Input: " << static_cast<void*>(GetInput()) << "\n";
    os << indent << "Tolerance: " << Tolerance << "\n";
}

void vtkPolyDataToImageStencilEx::SetInput(vtkPolyData* input) {
    SetInputDataInternal(0, input);
}

vtkPolyData* vtkPolyDataToImageStencilEx::GetInput() {
    if (GetNumberOfInputConnections(0) < 1)
        return nullptr;
    return vtkPolyData::SafeDownCast(GetExecutive()->GetInputData(0, 0));
}

int vtkPolyDataToImageStencilEx::FillInputPortInformation(int, vtkInformation* info) {
    info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkPolyData");
    return 1;
}

int vtkPolyDataToImageStencilEx::SplitExtent(int split[6], const int start[6], int piece, int total) {
    std::copy(start, start + 6, split);
    if (IsEmpty(start) || total < 1)
        return 1;
    int axis = 2;
    while (start[2 * axis] >= start[2 * axis + 1]) {
        if (--axis < 0)
            return 1;
    }
    const int first = start[2 * axis];
    const int size = start[2 * axis + 1] - first + 1;
    const int perPiece = (size + total - 1) / total;
    const int used = (size + perPiece - 1) / perPiece;
    if (piece < used - 1) {
        split[2 * axis] = first + piece * perPiece;
        split[2 * axis + 1] = split[2 * axis] + perPiece - 1;
    } else if (piece == used - 1) {
        split[2 * axis] = first + piece * perPiece;
    }
    return used;
}

int vtkPolyDataToImageStencilEx::RequestData(vtkInformation* request, vtkInformationVector** inputVector,
                                             vtkInformationVector* outputVector) {
    if (Superclass::RequestData(request, inputVector, outputVector) == 0)
        return 0;
    vtkImageStencilData* output = vtkImageStencilData::GetData(outputVector);
    vtkPolyData* input = vtkPolyData::GetData(inputVector[0]);
    if (output == nullptr || input == nullptr || input->GetNumberOfPoints() == 0)
        return 1;
    int extent[6];
    output->GetExtent(extent);

    // The slabs that hold something to do.
    std::vector<std::array<int, 6>> slabs;
    int split[6];
    const int used = SplitExtent(split, extent, 0, NumberOfThreads);
    for (int piece = 0; piece < used; ++piece) {
        SplitExtent(split, extent, piece, NumberOfThreads);
        if (!IsEmpty(split))
            slabs.push_back({split[0], split[1], split[2], split[3], split[4], split[5]});
    }
    if (slabs.empty())
        return 1;

    // Made here, on the calling thread: the copies of the input, so that no thread reads what another
    // one reads (the toolkit's cutter keeps no promise about concurrent reads of one input), and the
    // rasterisers with their pipelines.
    std::vector<vtkSmartPointer<SliceRasteriser>> rasterisers;
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        auto rasteriser = vtkSmartPointer<SliceRasteriser>::New();
        if (i == 0) {
            rasteriser->SetInputData(input);
        } else {
            auto copy = vtkSmartPointer<vtkPolyData>::New();
            copy->DeepCopy(input);
            rasteriser->SetInputData(copy);
        }
        rasteriser->SetTolerance(Tolerance);
        rasterisers.push_back(rasteriser);
    }
    auto progress = vtkSmartPointer<vtkCallbackCommand>::New();
    progress->SetCallback(ForwardProgress);
    progress->SetClientData(this);
    rasterisers.front()->AddObserver(vtkCommand::ProgressEvent, progress);

    // The rows of different slabs are disjoint: each thread edits only the run lists of its own rows.
    std::atomic<bool> failed{false};
    const auto run = [&](std::size_t i) {
        try {
            rasterisers[i]->Rasterise(output, slabs[i].data(), static_cast<int>(i));
        } catch (...) {
            failed = true;
        }
    };
    std::vector<std::thread> workers;
    try {
        for (std::size_t i = 1; i < slabs.size(); ++i)
            workers.emplace_back(run, i);
    } catch (...) {
        // No thread to be had: the calling thread does the remaining slabs itself.
        for (std::size_t i = workers.size() + 1; i < slabs.size(); ++i)
            run(i);
    }
    run(0);
    for (std::thread& worker : workers)
        worker.join();
    if (failed) {
        vtkErrorMacro(<< "a slab of the stencil could not be rasterised");
        output->AllocateExtents();
        return 0;
    }
    return 1;
}
