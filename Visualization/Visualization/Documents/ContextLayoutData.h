#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// What a layout remembers about its views, as plain values (the layout context without its rules):
// per view kind the split, slab and list settings with the zoom and pan, the 3D cameras by number,
// the axial position of the layout's cut planes and the synchronisation mode of a segment layout.
class ContextLayoutData {
public:
    // One per view kind (PipelineType row).
    struct PipelineEntry {
        int pipelineType = 0;
        // LayoutFormat row.
        int format = 0;
        int step = 1;
        std::uint32_t thickness = 1;
        // 0 "AVG", 1 "MIP", 2 "UNDEF".
        int thicknessMode = 0;
        int columnCount = 1;
        double viewPosition = 1.0;
        // A multiple of the zoom at which the image just fits the view (1: fits).
        double zoom = 1.0;
        // In widths and heights of the view.
        double panX = 0.0;
        double panY = 0.0;
    };
    struct CameraEntry {
        // 1 when the camera is valid.
        int active = 0;
        std::array<double, 3> position{{0.0, 0.0, 1.0}};
        std::array<double, 3> focalPoint{{0.0, 0.0, 0.0}};
        std::array<double, 3> viewUp{{0.0, 1.0, 0.0}};
        double parallelScale = 1.0;
        bool parallelProjection = false;
    };

    ContextLayoutData() = default;
    ContextLayoutData(const ContextLayoutData&) = default;
    ContextLayoutData& operator=(const ContextLayoutData&) = default;
    virtual ~ContextLayoutData();

    // LayoutType row.
    int layoutType = 0;
    // In insertion order; lookups take the first entry of a view kind.
    std::vector<PipelineEntry> entries;
    std::map<std::int32_t, CameraEntry> cameras;
    // -1: none.
    std::int32_t axialPosition = -1;
    // SynchronizationMode row.
    int synchronizationMode = 0;
};
