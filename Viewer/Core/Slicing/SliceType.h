#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <map>

namespace VeloCore::SlicingTool {

// The slicing tool's settings of one slice type in one tab: how its slices are spaced (a spacing in
// millimetres for parallel slicing, mode 0; a whole angle step in degrees for every other mode), how
// many are extracted, the slab integration of the slices and of each localiser view, the print
// template and the mouse actions, with what the loaded volume allows (unit thickness, maximum count,
// the modes offered) and the message that says what was adapted. A record of slice type 0 is the
// default one a look-up answers when it finds nothing.
class SliceType {
public:
    // A slab integration: a thickness in millimetres and an integration mode (0 average, 1 maximum,
    // 2 none).
    struct Integration {
        double thickness = 1.0;
        int mode = 2;
    };
    using Localisers = std::map<int, Integration>;

    SliceType() = default;
    // Spacing 0, angle step 10, no other-mode count and no message; then the value through SetValue.
    SliceType(int sliceType, bool selected, bool angularAllowed, bool countLocked, bool countLockAllowed,
              double unitThickness, int maximumCount, int slicingMode, double value, int sliceCount,
              const Integration& integration, const Localisers& localisers, const wxFileName& printTemplate,
              int leftButtonAction, int wheelAction, bool virtualized);
    virtual ~SliceType() = default;
    SliceType(const SliceType&) = default;
    SliceType& operator=(const SliceType&) = default;

    // The same thickness within a thousandth of a millimetre and the same mode.
    static bool IsSameIntegration(const Integration& a, const Integration& b);

    // The spacing in mode 0, the angle step in any other mode.
    double GetValue() const;
    // In mode 0 the spacing; in any other mode the angle step, rounded to the nearest whole number
    // (halves up). An angle below 0 gives 0 and one beyond the step's range its largest value.
    void SetValue(double value);

    int GetMode() const { return m_SlicingMode; }
    // A change of mode trades the slice counts: the count kept for the other mode (when one was
    // kept) becomes the current one, and the current one is kept. Each mode thus gets back the count
    // it had when it was last left; the first change keeps the count in both.
    void SetMode(int mode);

    // What the user chose, as a preset compares: slice type, selection, mode, value, count, mouse
    // actions, virtualization, integrations and the print template's file; not what the volume allows,
    // the other mode's values or the message.
    bool operator==(const SliceType& other) const;
    bool operator!=(const SliceType& other) const { return !(*this == other); }

    // The settings as one text without separators, numbers in the C locale: slice type, selection,
    // mode, value, count, integration thickness and mode, then each localiser's view type, thickness
    // and mode.
    wxString GetKeyText() const;

    // Inserts or replaces; nothing for view type 0.
    void SetLocaliser(int viewType, const Integration& integration);
    const Localisers& GetLocalisers() const { return m_Localisers; }
    void SetLocalisers(const Localisers& localisers) { m_Localisers = localisers; }
    const wxFileName& GetPrintTemplate() const { return m_PrintTemplate; }
    const wxString& GetMessage() const { return m_Message; }
    // A slice type other than 0 that is not virtualized.
    bool IsActive() const { return m_SliceType != 0 && !m_Virtualized; }

    int m_SliceType = 0;
    bool m_Selected = false;
    bool m_AngularAllowed = false;
    bool m_CountLocked = false;
    bool m_CountLockAllowed = true;
    // The thickness of one slice of the volume along the slice type's direction (mm): the finest
    // spacing and the unit of integration thicknesses.
    double m_UnitThickness = 0.0;
    // The unit slices along the direction.
    int m_MaximumCount = 0;
    int m_SlicingMode = 0;
    double m_Spacing = 0.0;
    int m_AngleStep = 10;
    int m_SliceCount = 25;
    // The slice count of the mode not in use; 0 when none was kept.
    int m_OtherModeCount = 0;
    Integration m_Integration;
    // The integration of each localiser view shown with the slices, by view type.
    Localisers m_Localisers;
    wxFileName m_PrintTemplate;
    int m_LeftButtonAction = 16;
    int m_WheelAction = 1;
    wxString m_Message;
    // Kept in its tab but not offered.
    bool m_Virtualized = false;
};

} // namespace VeloCore::SlicingTool
