#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Events/VisuSignal.h"

#include <memory>

class vtkImageData;
class vtkLookupTable;

namespace Visualization::Core {

// The grey-level window of a volume: the lookup table through which 2D slices are shown, with its
// level (window centre) and width in the volume's real-world values and as relative values 0 to 1
// (the brightness and contrast sliders; a higher relative level gives a lower level). A handle on a
// shared body: copies share it, two handles are equal when they share one, the last one frees it.
// Every change is announced with one signal carrying all five values. GUI thread only.
class LUTLevelWidth {
public:
    class ClassSignals : public VisuUtils::Updatable {
    public:
        ~ClassSignals() override;
        // Owner id, relative level, relative width, level, width; the sender is this object.
        VisuSignal<int, double, double, double, double> LevelWidthChanged;
    };

    // Owner id -1, a new table, not initialised.
    LUTLevelWidth();
    LUTLevelWidth(const LUTLevelWidth& other);
    LUTLevelWidth& operator=(const LUTLevelWidth& other);
    virtual ~LUTLevelWidth();

    bool operator==(const LUTLevelWidth& other) const;
    bool operator!=(const LUTLevelWidth& other) const;

    ClassSignals* GetSignals() const;
    // Tells the volume's window (0) from the review's (1) in the signal; setting it emits nothing.
    int GetOwnerId() const;
    void SetOwnerId(int id);
    vtkLookupTable* GetLookupTable() const;

    // Takes the image's scalar range with the rescale, makes the table a grey ramp and sets the level
    // and width (which emits). False, nothing changed and nothing emitted, for a slope of magnitude
    // below 2^-52 or an inverted scalar range.
    bool Init(vtkImageData* image, double slope, double intercept, double level, double width);

    // Until Init succeeds: 127.5, 256, 0.5, 0.5, slope 1, intercept 0, minimum 0, maximum 4095, and
    // RawToValue answers 0.5.
    double GetLevel() const;
    double GetWidth() const;
    double GetRelativeLevel() const;
    double GetRelativeWidth() const;
    double GetSlope() const;
    double GetIntercept() const;
    // The smallest and largest stored value of the image.
    double GetMinimum() const;
    double GetMaximum() const;
    // slope * raw + intercept.
    double RawToValue(double raw) const;

    // Each value the window accepts is applied to the table; the signal is emitted on every call, also
    // when nothing was accepted (before Init, or relative values outside [0, 1]).
    void SetLevelWidth(double level, double width);
    void SetRelativeLevelWidth(double relativeLevel, double relativeWidth);
    void SetLevel(double level);
    void SetWidth(double width);
    void SetRelativeLevel(double relativeLevel);
    void SetRelativeWidth(double relativeWidth);

    // Takes the other window's values and a copy of its table; emits nothing.
    void Copy(const LUTLevelWidth& other);

    // The relative level on the current scale of one stored on the older scale (0.9 x + 0.1).
    static void ConvertLegacyRelativeLevel(double legacy, double& relativeLevel);

private:
    void EmitChanged() const;

    class Pimpl;
    std::shared_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::Core
