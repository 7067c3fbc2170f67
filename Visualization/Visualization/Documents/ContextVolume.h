#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <array>
#include <memory>
#include <string>

class CVisuVolume;
class CutPlaneToolList;

// What the library keeps about one patient volume apart from its views: the 2D window and level, the
// state of the cut planes, the reslice tools, the 3D camera, the 2D image filter and the realistic-
// rendering models' settings; read from and written to the volume context document, which the
// application stores with the patient. The facade, the visualization manager and the cut-plane
// managers read and change the fields directly; their meaning belongs to them. GUI thread only.
class ContextVolume : public Visualization::NotCopyable {
public:
    struct Filter {
        // FilterType row.
        int type = 0;
        // 0 to 1.
        float blend = 0.0f;
        // The XML of one Params element.
        std::string parameters;
    };
    struct Lut2D {
        // 1 once the context holds a window.
        int active = 0;
        double windowLevel = 1024.0;
        double windowWidth = 4096.0;
        // The relative legacy level and window (fractions 0 to 1) are the values to apply: they came
        // from a document older than version 1.1.
        bool legacy = false;
        double legacyLevel = 0.5;
        double legacyWindow = 0.5;
    };
    struct Planes {
        int active = 0;
        bool planes2D = true;
        bool planes3D = true;
        int planes3DMode = 1;
    };
    struct OrthoPositions {
        int active = 0;
        int x = 0;
        int y = 0;
        int z = 0;
    };
    struct CurvedPositions {
        int active = 0;
        int oblique = 0;
        int pano = 0;
    };
    struct CropBox {
        int active = 0;
        bool enabled = false;
        std::array<double, 18> values{};
    };
    struct Camera {
        int active = 0;
        std::array<double, 3> position{{0.0, 0.0, 1.0}};
        std::array<double, 3> focalPoint{{0.0, 0.0, 0.0}};
        std::array<double, 3> viewUp{{0.0, 1.0, 0.0}};
    };
    struct OrientedPositions {
        OrientedPositions();
        int active = 0;
        std::array<double, 3> rotationPoint{};
        // Three 4 x 4 matrices, row order.
        std::array<std::array<double, 16>, 3> matrices;
    };

    // Init; the owner is the volume of the facade's volume data (not owned).
    explicit ContextVolume(CVisuVolume& owner);
    ~ContextVolume() override;

    CVisuVolume& GetOwner() const;

    // Every field back to its default, the filter from the library's current 2D filter settings. The
    // reslice tools and the models document stay: reading appends to the tools held.
    void Init();
    // True when the whole document was taken. False for an empty text, or when reading the planes or
    // the tools raised an error (what was read before stays). A text that does not parse reads as a
    // document without elements.
    bool Read(const std::string& text);
    // The document (version "2") into the text, without a trailing NUL; the library's current 2D filter
    // is copied into the context first, and the legacy model elements are taken out of the models
    // document. False, with an empty text, when writing fails.
    bool Write(std::string& text);
    // The realistic-rendering models' document as text (the model manager keeps it up to date).
    std::string GetModelsText() const;
    void SetModelsText(const std::string& text);

    // The reslice tools the cut-plane managers keep here; reading appends to them.
    CutPlaneToolList& GetToolList();
    const CutPlaneToolList& GetToolList() const;

    Filter filter;
    Lut2D lut2D;
    Planes planes;
    // 1 once an axial position was stored.
    int axialPositionActive = 0;
    OrthoPositions orthoPositions;
    CurvedPositions curvedPositions;
    CropBox cropBox;
    Camera camera;
    OrientedPositions orientedPositions;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

// The volume context of the facade's volume data, which every library component reaches through here.
// Throws Visualization::CustomException "invalid ContextVolume pointer" while none is set.
ContextVolume& GetCurrentContextVolume();
bool HasCurrentContextVolume();
// Not owned; none clears it (the facade does so when its volume data go).
void SetCurrentContextVolume(ContextVolume* context);
