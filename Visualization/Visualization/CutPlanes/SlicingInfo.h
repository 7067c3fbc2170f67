#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Slicing {

// The description of one sliced image: where it was cut, how thick, from which view and with which
// numbers. The slicing tool fills the record directly; everyone else reads it through the accessors.
class SlicingInfo : public Visualization::NotCopyable {
public:
    struct Record {
        // Voxel spacing of the volume; -1 while it is not known.
        std::array<double, 3> Spacing{{-1.0, -1.0, -1.0}};
        // Slab thickness in slices.
        double Thickness = 1.0;
        int32_t Mode = 2;
        double Factor = 1.0;
        int32_t PipelineType = 0;
        int32_t ImageCounter = 1;
        int32_t CentreOffset = 0;
        bool Flag = false;
        int32_t Number = 0;
        int32_t Label = 0;
        uint32_t NumberBase = 0;
        std::array<double, 3> Origin{{0.0, 0.0, 0.0}};
        std::array<double, 3> AxisU{{0.0, 0.0, 0.0}};
        std::array<double, 3> AxisV{{0.0, 0.0, 0.0}};
        int32_t PanoCodeFirst = 0;
        int32_t PanoCodeSecond = 0;
        int32_t Laterality = 0;
        int32_t Tag = 0;
        // 0, 1 or 2 for the principal axis of the slice normal, 10 for none.
        int32_t MainAxis = 10;
        // x, y, width, height of the part of the image to keep.
        std::array<int32_t, 4> Region{{0, 0, 1, 1}};
    };

    SlicingInfo();
    ~SlicingInfo() override;

    Record& GetRecord() { return *m_Record; }
    const Record& GetRecord() const { return *m_Record; }

    std::array<double, 3> GetSpacing() const { return m_Record->Spacing; }
    // The slab thickness in millimetres when the slice spacing is known, else in slices.
    double GetThickness() const;
    int GetMode() const { return m_Record->Mode; }
    double GetFactor() const { return m_Record->Factor; }
    int GetPipelineType() const { return m_Record->PipelineType; }
    int GetImageCounter() const { return m_Record->ImageCounter; }
    int GetCentreOffset() const { return m_Record->CentreOffset; }
    bool GetFlag() const { return m_Record->Flag; }
    int GetNumber() const { return m_Record->Number; }
    int GetLabel() const { return m_Record->Label; }
    uint32_t GetNumberBase() const { return m_Record->NumberBase; }
    std::array<double, 3> GetOrigin() const { return m_Record->Origin; }
    std::array<double, 3> GetAxisU() const { return m_Record->AxisU; }
    std::array<double, 3> GetAxisV() const { return m_Record->AxisV; }
    std::array<int, 2> GetPanoCodes() const { return {{m_Record->PanoCodeFirst, m_Record->PanoCodeSecond}}; }
    int GetLaterality() const { return m_Record->Laterality; }
    int GetTag() const { return m_Record->Tag; }
    int GetMainAxis() const { return m_Record->MainAxis; }
    std::array<int, 4> GetRegion() const { return m_Record->Region; }

    // The number the application gives the image: the caller's running number moved by the implant
    // index in implant mode, else the series or view number.
    int GetImageNumber(int runningNumber) const;

private:
    std::unique_ptr<Record> m_Record;
};

// The principal axis (0, 1, 2) of a slice normal given by its direction class (0..5, two per axis:
// 0 and 1 the z axis, 2 and 3 the y axis, 4 and 5 the x axis); 10 for any other class.
int MainAxisOfDirection(int directionClass);

} // namespace Slicing
