#pragma once

#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/CutPlanes/CutPlanesManagerBase.h"

class CutToolObjects;

// The base of the two managers of a drawn cut tool, the panoramic and the segment ones: the kind of
// tool (CutToolType row) and its edit mode, the vertical range the cut spans, the axial plane kept
// inside that range (its colours follow the preferences), and the graphic objects of new cuts. GUI
// thread only.
class CutPlanesCutToolManager : public CutPlanesManagerBase {
public:
    explicit CutPlanesCutToolManager(int toolKind);
    ~CutPlanesCutToolManager() override;

    // The default range of the tool's kind.
    bool GetDefaultRange(double& lower, double& upper) const override;
    // Nothing: the colours follow the preferences already.
    void UpdateColors() override;
    // The axial plane at ClampToRange(z).
    bool SetAxialPosition(std::int32_t position) override;
    std::int32_t GetAxialPosition() const override;
    // ApplyRange with the other bound kept.
    bool SetRangeMin(double value) override;
    bool SetRangeMax(double value) override;

    // ILayoutPlaneManager: the axial position, the reference height, SetEditMode.
    VisuSignal<std::int32_t>* GetPositionChanged() override;
    double GetScoutValue() const override;
    void SetToolMode(int mode, int variant) override;

    Visualization::Core::CutPlane& GetAxialPlane();
    int GetToolKind() const;
    int GetEditMode() const;

    // The vertical span of the cut; false when refused.
    virtual bool ApplyRange(double lower, double upper) = 0;
    // Mode 1 creating, 2 editing, 0 none; an ObjectType row of the manager's kind sets the tool kind.
    virtual bool SetEditMode(int mode, int objectTypeRow) = 0;

    // The graphic objects a new cut is given to (not owned; none: those installed in
    // Visualization::Services::CutTools(), if any).
    void SetCutToolObjects(CutToolObjects* objects);

    VisuSignal<> AxialPlaneChanged;
    VisuSignal<> RangeChanging;

protected:
    // The axial plane horizontal, as large as the volume's x-y extent.
    void ResetAxialPlaneShape();
    // The objects given, else those installed; none without either.
    CutToolObjects* GetCutToolObjects() const;
    // The slice AxialPositionChanged announces when the axial plane moves: GetAxialPosition here.
    virtual std::int32_t AnnouncedAxialPosition() const;

    Visualization::Core::CutPlane m_AxialPlane;
    int m_ToolKind;
    int m_EditMode = 0;
    CutToolObjects* m_Objects = nullptr;

private:
    void OnAxialOriginChanged();
    void OnAxialShapeChanged();
};
