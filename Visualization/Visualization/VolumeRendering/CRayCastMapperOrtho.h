#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkSmartPointer.h>
#include <vtkTimeStamp.h>
#include <vtkVolumeMapper.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

class CRayCastAverageHelperOrtho;
class CRayCastMIPHelper;
class vtkColorTransferFunction;
class vtkFixedPointRayCastImage;
class vtkImageData;
class vtkMatrix4x4;
class vtkMultiThreader;
class vtkPiecewiseFunction;
class vtkRenderWindow;
namespace RayCastLoop {
struct RayGroup;
}

// Renders a thick slice (a slab) of its input volume into an image of its own, on the processor: one
// ray per pixel of the slab's mid plane, straight across the slab along the plane's normal, reduced by
// a helper to the samples' maximum (ProjectionMode 1) or their opacity-weighted mean (any other mode).
// All rays are parallel: there is no camera, renderer or render window, and Render does nothing; the
// 2D views' slicer calls RenderSlab and reads the red channel of GetRayCastImage.
//
// The slab frame: x and y run in the plane, pixel (i, j) lying at (i, j) x ImageSampleDistance, z along
// the normal; CutMatrix maps it to world coordinates. Rays run from z = -h to +h, h = (SlabThickness -
// 1) / 2 rounded down, clipped to the volume, one sample every SampleDistance world units.
//
// Threads: RenderSlab runs on the calling thread and casts in as many parts as the threader has threads,
// on the toolkit's pool of threads (vtkSMPTools), the calling thread taking part; the start, progress
// and end events are raised on the calling thread. Between renders the mapper belongs to one thread.
class CRayCastMapperOrtho : public vtkVolumeMapper, public Visualization::NotCopyable {
public:
    static CRayCastMapperOrtho* New();
    vtkTypeMacro(CRayCastMapperOrtho, vtkVolumeMapper);
    void PrintSelf(ostream& os, vtkIndent indent) override;

    // Never drawn by a renderer.
    void Render(vtkRenderer* renderer, vtkVolume* volume) override;

    CRayCastAverageHelperOrtho* GetAverageHelper();
    CRayCastMIPHelper* GetMIPHelper();

    // World distance between two samples of a ray (not clamped).
    void SetSampleDistance(float distance);
    float GetSampleDistance() const;
    // Size of one pixel in slab-frame units, kept within [0.1, 100].
    void SetImageSampleDistance(float distance);
    static float GetImageSampleDistanceMinValue() { return 0.1f; }
    static float GetImageSampleDistanceMaxValue() { return 100.0f; }
    float GetImageSampleDistance() const;
    // Kept and printed; it has no effect.
    void SetIntermixIntersectingGeometry(int value);
    static int GetIntermixIntersectingGeometryMinValue() { return 0; }
    static int GetIntermixIntersectingGeometryMaxValue() { return 1; }
    int GetIntermixIntersectingGeometry() const;
    void IntermixIntersectingGeometryOn();
    void IntermixIntersectingGeometryOff();
    vtkRenderWindow* GetRenderWindow() const;
    void GetTableShift(float shift[4]) const;
    const float* GetTableShift() const;
    void GetTableScale(float scale[4]) const;
    const float* GetTableScale() const;
    int GetShadingRequired() const;
    int GetGradientOpacityRequired() const;
    vtkFixedPointRayCastImage* GetRayCastImage() const;
    // Its number of threads is the number of parts a render is cast in (the toolkit's default number):
    // each part is a helper's GenerateImage call. The toolkit's pool runs them.
    vtkMultiThreader* GetThreader() const;

    // Holds the slab frame to world matrix (none clears it); the next render lays the image out anew.
    bool SetCutMatrix(vtkMatrix4x4* matrix);
    vtkMatrix4x4* GetCutMatrix() const;

    // The interpolation type of the volume's property is nearest.
    bool ShouldUseNearestNeighborInterpolation(vtkVolume* volume) const;

    // Casts the slab of a plane of width x height slab-frame units into the ray-cast image. With
    // updateTables the input is brought up to date and the colour and opacity tables are rebuilt from
    // the volume's property when anything they rest on changed; the first render after a new input must
    // pass it. Needs a cut matrix. Nothing is cast without an input or with more than four components.
    void RenderSlab(vtkVolume* volume, int width, int height, bool updateTables);

    // The ray through pixel (x, y) in 15-bit fixed point, clipped to the volume: the first sample's
    // position (voxel index + 1, times 32767), the step per sample (magnitude in bits 0 to 30, bit 31
    // set when the position grows) and the number of samples (0: the ray misses or the slab is thin).
    // Reads the mapper only; callable from any worker thread.
    void ComputeRayInfo(int x, int y, unsigned int position[3], unsigned int direction[3],
                        unsigned int* numSteps) const;
    // The direction of the last ray set up, kept for the next ray of the same clipped segment vector
    // (neighbouring rays within the volume mostly have one): its length and divisions are not made
    // again. One per thread.
    struct RayMemo {
        float ray[3] = {0.0f, 0.0f, 0.0f};
        unsigned int direction[3] = {0, 0, 0};
        bool valid = false;
    };
    void ComputeRayInfo(int x, int y, unsigned int position[3], unsigned int direction[3], unsigned int* numSteps,
                        RayMemo& memo) const;
    // The rays of the n (at most 8) neighbouring pixels x, x + 1, ... of row y, as ComputeRayInfo gives
    // them one by one, into the group (its n and rays, each axis's step signed), and whether they are a
    // row of the volume (RayCastVector::IsRow); the rays of pixels whose segments lie whole in the box are
    // set up together, in vector registers where the processor has them.
    void ComputeRays(int x, int y, int n, RayCastLoop::RayGroup& group, RayMemo& memo) const;
    // The rays of the eight pixels x .. x + 7 of row y as ComputeRays gives them, taken from the group of
    // the pixels before them on the row where both are rows of the volume along one track (the rays'
    // y and z do not change along the image's rows): only their positions along x are formed. False,
    // leaving the group as it was, where that does not hold.
    bool ComputeFollowingRow(int x, int y, const RayCastLoop::RayGroup& previous,
                             RayCastLoop::RayGroup& group) const;
    // Clips the segment start-end to the box (x min, x max, y min, y max, z min, z max): an end outside
    // moves to 0.001 inside the face it crosses. 1 when a part lies in the box, the ray then being the
    // clipped end - start; 0 otherwise.
    static int ClipRayAgainstVolume(float start[3], float end[3], float ray[3], const double bounds[6]);
    // Lays the ray-cast image out for its viewport: memory of powers of two (at least 32), kept while
    // large enough and not more than four times too large; the row bounds of the used rows, and pixels
    // that leave the cast area cleared. Returns 1.
    int ComputeRowBounds(bool imageFlag, bool rowBoundsFlag);
    static unsigned int ToFixedPointDirection(float step);

    // What the helpers read. Each row of the ray-cast image's memory height has a pair {first column,
    // last column}; an empty row is {memory width, -1}.
    const int* GetRowBounds() const;
    static constexpr int TableEntries = 32768;
    const unsigned short* GetColorTable(int component) const;
    const unsigned short* GetScalarOpacityTable(int component) const;
    int GetTableSize(int component) const;
    // For 8- and 16-bit integer samples: the table index of each raw value, indexed by the value's bits
    // taken as unsigned; null for other types or before a render. Built once per render, before casting.
    // Like every sample's index it lies within the filled entries of component 0: values outside the
    // range the tables were built for take the first or the last entry.
    const unsigned short* GetSampleIndexTable() const;
    // The input of the render in progress, as the worker threads read it; null outside a render.
    vtkImageData* GetCastInput() const;
    // The next tile of the image to cast, 0, 1, 2 ... over the render's parts: a part that is done
    // early takes the next tile instead of waiting for the others.
    int TakeTile();
    // A part has cast a tile of `tiles`, rows firstRow .. lastRow and columns firstColumn .. lastColumn of
    // the image in use: TileCast is called on the part's thread, then on the calling thread the render's
    // progress (tiles done over all tiles) is raised.
    void TileDone(int tiles, int firstRow, int lastRow, int firstColumn, int lastColumn);
    // The cast box in voxel index coordinates (x min, x max, y min, y max, z min, z max).
    const double* GetCroppingBounds() const;

    // Called with each tile as soon as it is cast (rows first .. last, columns first .. last, within the
    // image in use), on the thread that cast it: a reader of the image takes the tile's pixels while they
    // are still in that processor's cache. Tiles come on several threads at once. Written directly,
    // between renders; none after construction.
    std::function<void(int firstRow, int lastRow, int firstColumn, int lastColumn)> TileCast;

    // Thickness of the slab in slab-frame units (1 after construction); written directly.
    int SlabThickness = 1;
    // 1 maximum intensity, any other value average (2 after construction); written directly.
    int ProjectionMode = 2;

protected:
    CRayCastMapperOrtho();
    ~CRayCastMapperOrtho() override;

private:

    void PrepareImageSampling(int width, int height);
    void PerVolumeInitialization(vtkVolume* volume);
    void ComputeMatrices(const double origin[3], const double spacing[3], const int extent[6]);
    void UpdateCroppingBounds();
    void UpdateColorTable(vtkVolume* volume);
    void UpdateSampleIndexTable();
    void RenderSubVolume();
    void CastRays(int threadId, int threadCount);
    // The fixed-point step of a clipped segment vector, through the memo.
    void Direction(const float ray[3], RayMemo& memo, unsigned int direction[3]) const;
    // The samples of a ray from its first position to `last` (both in fixed point), 0 when it cannot
    // move forward on one of its axes.
    static unsigned int StepCount(const unsigned int position[3], const unsigned int direction[3],
                                  const unsigned int last[3]);
    vtkImageData* GetImageInput();

    float ViewToVoxelsMatrix[16] = {};
    vtkSmartPointer<CRayCastAverageHelperOrtho> AverageHelper;
    vtkSmartPointer<CRayCastMIPHelper> MIPHelper;
    vtkSmartPointer<vtkMatrix4x4> CutMatrix;
    bool MatricesDirty = true;
    float SampleDistance = 1.0f;
    float ImageSampleDistance = 1.0f;
    vtkSmartPointer<vtkMultiThreader> Threader;
    vtkSmartPointer<vtkFixedPointRayCastImage> RayCastImage;
    std::vector<int> RowBounds;
    std::vector<int> OldRowBounds;
    int IntermixIntersectingGeometry = 1;

    // What the tables were last built from.
    struct TableSource {
        vtkColorTransferFunction* rgb[4] = {};
        vtkPiecewiseFunction* gray[4] = {};
        vtkPiecewiseFunction* opacity[4] = {};
        int colorChannels[4] = {};
        float unitDistance[4] = {};
        int blendMode = -1;
        vtkImageData* input = nullptr;
        vtkTimeStamp built;
        float sampleDistance = 0.0f;
    } LastTables;
    unsigned short ColorTable[4][TableEntries * 3] = {};
    unsigned short ScalarOpacityTable[4][TableEntries] = {};
    int TableSize[4] = {};
    float TableScale[4] = {};
    float TableShift[4] = {};
    // The raw-value table of 8- and 16-bit samples and what it was built for.
    std::vector<unsigned short> SampleIndexTable;
    int SampleIndexType = -1;
    float SampleIndexShift = 0.0f;
    float SampleIndexScale = 0.0f;
    int SampleIndexLast = -1;

    int ShadingRequired = 0;
    int GradientOpacityRequired = 0;
    vtkRenderWindow* RenderWindow = nullptr;
    vtkVolume* Volume = nullptr;
    vtkImageData* CastInput = nullptr;
    std::atomic<int> NextTile{0};
    std::atomic<int> TilesDone{0};
    // The render's calling thread and the last progress raised on it.
    std::thread::id Caller;
    double LastProgress = 0.0;
    double CroppingBounds[6] = {};
    double SavedSpacing[3] = {1.0, 1.0, 1.0};
};
