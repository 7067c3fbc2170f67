/*
 * Keeps a grey-level window and its lookup table in step. A window tool checks and converts the
 * values, and a body shared by all copies of a handle holds that tool, the table, the signal and
 * the owner id. Each setter ends in one of the two pair setters, which offer the values to the
 * tool, rebuild the table for each accepted one and then emit the signal. Init has to succeed
 * before the tool accepts a window; until then the getters answer with fixed defaults.
 */
#include "VisuCore/Display/LUTLevelWidth.h"

#include "Image/NxWindowWidthLevelTool.h"

#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkSmartPointer.h>

namespace Visualization::Core {

namespace {

constexpr double UninitialisedLevel = 127.5;
constexpr double UninitialisedWidth = 256.0;
constexpr double UninitialisedRelative = 0.5;
constexpr double UninitialisedMaximum = 4095.0;

} // namespace

LUTLevelWidth::ClassSignals::~ClassSignals() = default;

// An updatable so that views can depend on the window; it has no work of its own to update or render.
class LUTLevelWidth::Pimpl : public VisuUtils::Updatable {
public:
    Pimpl() : table(vtkSmartPointer<vtkLookupTable>::New()), signals(std::make_unique<ClassSignals>()) {}

    bool IsInitialised() const { return tool.IsValid(); }

    // The table range says which values the ramp spans, and the value range says how bright its
    // two ends are. Does nothing while the tool is not valid, so the table stays as it was.
    void ApplyWindow() {
        if (!IsInitialised())
            return;
        table->SetTableRange(tool.GetLowerBound(), tool.GetUpperBound());
        table->SetValueRange(tool.GetLowFraction(), tool.GetHighFraction());
        table->Build();
    }

    int ownerId = -1;
    vtkSmartPointer<vtkLookupTable> table;
    NxWindowWidthLevelTool tool;
    std::unique_ptr<ClassSignals> signals;
};

LUTLevelWidth::LUTLevelWidth() : m_Pimpl(std::make_shared<Pimpl>()) {}

LUTLevelWidth::LUTLevelWidth(const LUTLevelWidth& other) = default;

LUTLevelWidth& LUTLevelWidth::operator=(const LUTLevelWidth& other) = default;

LUTLevelWidth::~LUTLevelWidth() = default;

bool LUTLevelWidth::operator==(const LUTLevelWidth& other) const {
    // Compares identity, not content: two separate windows with the same level and width are
    // unequal.
    return m_Pimpl == other.m_Pimpl;
}

bool LUTLevelWidth::operator!=(const LUTLevelWidth& other) const {
    return !(*this == other);
}

LUTLevelWidth::ClassSignals* LUTLevelWidth::GetSignals() const {
    // The shared body owns the signals, so the pointer is valid only while some handle on that
    // body exists.
    return m_Pimpl->signals.get();
}

int LUTLevelWidth::GetOwnerId() const {
    return m_Pimpl->ownerId;
}

void LUTLevelWidth::SetOwnerId(int id) {
    m_Pimpl->ownerId = id;
}

vtkLookupTable* LUTLevelWidth::GetLookupTable() const {
    return m_Pimpl->table;
}

bool LUTLevelWidth::Init(vtkImageData* image, double slope, double intercept, double level, double width) {
    if (image == nullptr)
        return false;
    double range[2];
    image->GetScalarRange(range);
    // Initialised as a local first, so a refused rescale or range leaves the previous window
    // untouched.
    NxWindowWidthLevelTool tool;
    if (!tool.Init(slope, intercept, range[0], range[1]))
        return false;
    m_Pimpl->tool = tool;
    vtkLookupTable* table = m_Pimpl->table;
    table->SetRampToLinear();
    // Hue and saturation are zero at both ends, which leaves brightness as the only thing that
    // varies: a ramp of greys.
    table->SetHueRange(0.0, 0.0);
    table->SetSaturationRange(0.0, 0.0);
    m_Pimpl->ApplyWindow();
    // Build may skip a table it takes to be up to date; this recomputes the colours in any case.
    table->ForceBuild();
    SetLevelWidth(level, width);
    return true;
}

double LUTLevelWidth::GetLevel() const {
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetCenter() : UninitialisedLevel;
}

double LUTLevelWidth::GetWidth() const {
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetWidth() : UninitialisedWidth;
}

double LUTLevelWidth::GetRelativeLevel() const {
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetCenterPosition() : UninitialisedRelative;
}

double LUTLevelWidth::GetRelativeWidth() const {
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetWidthPosition() : UninitialisedRelative;
}

double LUTLevelWidth::GetSlope() const {
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetSlope() : 1.0;
}

double LUTLevelWidth::GetIntercept() const {
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetIntercept() : 0.0;
}

double LUTLevelWidth::GetMinimum() const {
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetMinStored() : 0.0;
}

double LUTLevelWidth::GetMaximum() const {
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetMaxStored() : UninitialisedMaximum;
}

double LUTLevelWidth::RawToValue(double raw) const {
    // With slope 2 and intercept -1000, a raw 500 gives 2 * 500 - 1000 = 0.
    return m_Pimpl->IsInitialised() ? m_Pimpl->tool.GetSlope() * raw + m_Pimpl->tool.GetIntercept()
                                    : UninitialisedRelative;
}

void LUTLevelWidth::SetLevelWidth(double level, double width) {
    // Level and width are judged separately, so a refused level does not stop a valid width from
    // being applied.
    if (m_Pimpl->tool.SetCenter(level))
        m_Pimpl->ApplyWindow();
    if (m_Pimpl->tool.SetWidth(width))
        m_Pimpl->ApplyWindow();
    EmitChanged();
}

void LUTLevelWidth::SetRelativeLevelWidth(double relativeLevel, double relativeWidth) {
    if (m_Pimpl->tool.SetCenterPosition(relativeLevel))
        m_Pimpl->ApplyWindow();
    if (m_Pimpl->tool.SetWidthPosition(relativeWidth))
        m_Pimpl->ApplyWindow();
    EmitChanged();
}

void LUTLevelWidth::EmitChanged() const {
    ClassSignals* signals = m_Pimpl->signals.get();
    // Reads the values back from the tool instead of passing on the requested ones, so listeners
    // get what is really in force after a refusal.
    signals->LevelWidthChanged.Emit(signals, m_Pimpl->ownerId, GetRelativeLevel(), GetRelativeWidth(),
                                    GetLevel(), GetWidth());
}

void LUTLevelWidth::SetLevel(double level) {
    SetLevelWidth(level, GetWidth());
}

void LUTLevelWidth::SetWidth(double width) {
    SetLevelWidth(GetLevel(), width);
}

void LUTLevelWidth::SetRelativeLevel(double relativeLevel) {
    SetRelativeLevelWidth(relativeLevel, GetRelativeWidth());
}

void LUTLevelWidth::SetRelativeWidth(double relativeWidth) {
    SetRelativeLevelWidth(GetRelativeLevel(), relativeWidth);
}

void LUTLevelWidth::Copy(const LUTLevelWidth& other) {
    // Handles on the same body already agree, and copying the table onto itself would be
    // pointless.
    if (other.m_Pimpl == m_Pimpl)
        return;
    m_Pimpl->tool = other.m_Pimpl->tool;
    // Copies into the existing table, so views that hold its pointer see the new colours. Owner id
    // and signals stay this window's own.
    m_Pimpl->table->DeepCopy(other.m_Pimpl->table);
}

void LUTLevelWidth::ConvertLegacyRelativeLevel(double legacy, double& relativeLevel) {
    NxWindowWidthLevelTool::ScaleFraction(legacy, relativeLevel);
}

} // namespace Visualization::Core
