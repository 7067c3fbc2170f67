#pragma once

#include "VisuCore/Events/VisuObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class VisuViewInfo;

// What a layout remembers about its views from one opening of the patient to the next, changed by the
// layout every time a view changes and stored as the layout context document (version "1.3") with the
// patient's other documents. The document is persisted patient state: its elements, value texts and
// defaults are those of its readers of earlier versions too. GUI thread only.
class CContextLayout : public VisuObject {
public:
    using Point = std::array<double, 3>;

    // Empty: layout type LYT_NONE, no view entries, no cameras, no axial position (-1), mode SM_UNDEF.
    CContextLayout();
    ~CContextLayout() override;

    void Clear();
    // True when read: the context then holds exactly what the document says, defaults filled. False
    // for an empty text and for an error raised while reading, the context being left empty. A text
    // that does not parse or holds no LayoutContext reads as a document without elements. A document
    // without an axial position reads as none (-1), as it was written.
    bool Read(const std::string& text);
    // The document into the text, without a trailing NUL; false with an empty text when writing fails.
    bool Write(std::string& text) const;

    // LayoutType row.
    int GetLayoutType() const;
    void SetLayoutType(int layoutType);
    // The slice of the layout's cut planes; -1 for none.
    std::int32_t GetAxialPosition() const;
    void SetAxialPosition(std::int32_t position);
    // SynchronizationMode row of a segment layout.
    int GetSynchronizationMode() const;
    void SetSynchronizationMode(int mode);

    // The values of the first entry of a view kind (PipelineType row). Without one: format 0, step 1,
    // thickness 1, mode 0, the preferences' ReviewColumnCount, list position 0, zoom 1, pans 0.
    int GetFormat(int pipelineType) const;
    int GetStep(int pipelineType) const;
    std::uint32_t GetThickness(int pipelineType) const;
    int GetThicknessMode(int pipelineType) const;
    int GetColumnCount(int pipelineType) const;
    double GetViewPosition(int pipelineType) const;
    double GetZoom(int pipelineType) const;
    double GetPanX(int pipelineType) const;
    double GetPanY(int pipelineType) const;

    // Set the value in the first entry of the view kind; without one, a new entry (format LYT_FMT_1x1,
    // step 1, thickness 1, mode 0, ReviewColumnCount columns, list position 0, zoom 1, pans 0) is
    // appended with the value, except for what equals the entry's meaning of "nothing set": formats 0
    // and 1, steps and thicknesses below 2, thickness mode 2.
    void SetFormat(int pipelineType, int format);
    void SetStep(int pipelineType, int step);
    void SetThickness(int pipelineType, std::uint32_t thickness);
    void SetThicknessMode(int pipelineType, int mode);
    void SetColumnCount(int pipelineType, int count);
    void SetViewPosition(int pipelineType, double position);
    void SetZoom(int pipelineType, double zoom);
    void SetPanX(int pipelineType, double pan);
    void SetPanY(int pipelineType, double pan);
    void SetPan(int pipelineType, double panX, double panY);
    // Split format, split spacing, slab thickness and integration mode of the view's pipeline type.
    void SetFromViewInfo(const VisuViewInfo& view);

    // False, the outputs untouched, when there is no camera of that number; otherwise fills them and
    // answers whether the camera is active.
    bool GetCamera(std::int32_t number, Point& position, Point& focalPoint, Point& viewUp,
                   double& parallelScale, bool& parallelProjection) const;
    // Stores the camera (replacing any of that number) as active.
    void SetCamera(std::int32_t number, const Point& position, const Point& focalPoint, const Point& viewUp,
                   double parallelScale, bool parallelProjection);

    // Whether an integration mode "MIP" read from a document is taken (on until the application sets
    // it from its settings); while off such an entry keeps "AVG".
    static void SetRestoreMip(bool restore);
    static bool IsRestoreMip();

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
