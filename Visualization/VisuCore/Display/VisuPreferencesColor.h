#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"

#include <array>
#include <memory>

// The colours the library draws with when the user has not chosen one: view backgrounds, the colour of
// each kind of view and its cut plane, and those of some graphic-object and cut-tool kinds. A handle
// on a shared body: every copy sees the same colours; the last handle frees them. Each colour has its
// own change signal. GUI thread only.
class VisuPreferencesColor {
public:
    enum Item {
        Background3D,
        Background2D,
        PlaneX,
        PlaneY,
        PlaneZ,
        Panoramic,
        Path,
        Segment1,
        Segment2,
        Path1,
        Path2,
        Oblique1,
        Oblique2,
        Oblique3,
        GuideObject,
        ArchCutTool,
        ResampleCutTool,
        // Also the text colour of the orientation marker and of the 2D annotations.
        TemporalBoneCutTool,
        // The default colour of points and other graphic items.
        NoneCutTool,
        // Also read by the 2D annotations (their second text colour).
        SegmentCutTool,
        Measure2DObject,
        RootCanalObject,
        NoteObject,
        TmjCutTool,
        EarCutTool,
        // The contours of 2D clip surfaces that keep (green), respectively remove (red), their inside.
        ClipInside,
        ClipOutside,
        ItemCount
    };

    class ClassSignals : public VisuObject {
    public:
        ~ClassSignals() override;
        // Emitted with the new colour, this object as sender, when the item's colour changes. An item
        // outside the table answers the signal of Background3D.
        VisuSignal<Visualization::Entities::Color>& ColorChanged(Item item);

    private:
        std::array<VisuSignal<Visualization::Entities::Color>, ItemCount> m_Signals;
    };

    // The default colours, with signals of their own.
    VisuPreferencesColor();
    VisuPreferencesColor(const VisuPreferencesColor& other);
    VisuPreferencesColor& operator=(const VisuPreferencesColor& other);
    virtual ~VisuPreferencesColor();

    // Black for an item outside the table.
    Visualization::Entities::Color GetColor(Item item) const;
    // Stores the colour and emits the item's signal, unless the colour equals the stored one (or the
    // item is outside the table).
    void SetColor(Item item, const Visualization::Entities::Color& color);

    // The colour of a PipelineType row 5 (PL_X) to 20 (PL_SEG_RIGHT): the left and right rows share
    // those of the numbered ones. Black for any other row; setting any other row changes nothing.
    Visualization::Entities::Color GetColorByPipelineType(int pipelineType) const;
    void SetColorByPipelineType(int pipelineType, const Visualization::Entities::Color& color);
    // ObjectType rows 1 (e_Measure2D), 16 (e_RootCanal), 18 (e_Guide), 28 (e_Note); only the low
    // 8 bits of the row count.
    Visualization::Entities::Color GetColorByObjectType(int objectType) const;
    void SetColorByObjectType(int objectType, const Visualization::Entities::Color& color);
    // CutToolType rows 0 to 6.
    Visualization::Entities::Color GetColorByCutToolType(int cutToolType) const;
    void SetColorByCutToolType(int cutToolType, const Visualization::Entities::Color& color);

    // The colours of 2D clip contours by the side they keep.
    Visualization::Entities::Color GetClipInsideColor() const { return GetColor(ClipInside); }
    Visualization::Entities::Color GetClipOutsideColor() const { return GetColor(ClipOutside); }

    ClassSignals* GetClassSignals() const;

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};
