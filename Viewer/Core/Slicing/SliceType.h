#pragma once

#include <wx/filename.h>

#include <cstdint>
#include <map>

namespace VeloCore::SlicingTool {

// The slicing tool's settings of one slice type: how its slices are spaced (a spacing in
// millimetres for parallel slicing, mode 0; a whole angle step in degrees for every other mode), how
// many are extracted, the slab integration of the slices and of each localiser view, and the print
// template.
class SliceType {
public:
    // A slab integration: a thickness in millimetres and an integration mode (0 average, 1 maximum,
    // 2 none).
    struct Integration {
        double thickness = 1.0;
        int mode = 2;
    };

    // The same thickness within a thousandth of a millimetre and the same mode.
    static bool IsEqualEntry(const Integration& a, const Integration& b);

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

    wxFileName GetFileName() const { return m_PrintTemplate; }
    // The preset as the slicing manager reads it: "mode=<m>;value=<spacing or step>;count=<n>;
    // thickness=<mm>;integration=<mode>".
    wxString ToText() const;

    int m_SlicingMode = 0;
    double m_Spacing = 0.0;
    std::uint32_t m_AngleStep = 10;
    int m_SliceCount = 25;
    // The slice count of the mode not in use; 0 when none was kept.
    int m_OtherModeCount = 0;
    Integration m_Integration;
    // The integration of each localiser view shown with the slices, by view type.
    std::map<int, Integration> m_Localisers;
    wxFileName m_PrintTemplate;
};

} // namespace VeloCore::SlicingTool
