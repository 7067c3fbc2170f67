#pragma once

class NxBuffer2D;

// The display window (centre and width in output units) of an image whose stored values are rescaled
// by a slope and an intercept, with slider positions in [0, 1] for both. Positions below the middle of
// the width slider widen the window beyond the value range and compress the output about its middle.
class NxWindowWidthLevelTool {
public:
    NxWindowWidthLevelTool() = default;
    NxWindowWidthLevelTool(const NxWindowWidthLevelTool&) = default;
    NxWindowWidthLevelTool& operator=(const NxWindowWidthLevelTool&) = default;
    virtual ~NxWindowWidthLevelTool() = default;

    // Sets the window to the whole range.
    bool Init(double slope, double intercept, double minStored, double maxStored);
    bool SetCenter(double centre);
    bool SetCenterPosition(double position);
    bool SetWidth(double width);
    bool SetWidthPosition(double position);
    bool MoveCenterPosition(double steps);
    bool MoveWidthPosition(double steps);
    static void ScaleFraction(double x, double& result) { result = 0.9 * x + 0.1; }
    // Renders `source` through the window into `destination` (same width and height).
    bool Apply(const NxBuffer2D* source, NxBuffer2D* destination, int offset) const;

    bool IsValid() const { return m_Valid; }
    double GetMaxStored() const { return m_MaxStored; }
    double GetMinStored() const { return m_MinStored; }
    double GetCenter() const { return m_Center; }
    double GetWidth() const { return m_Width; }
    double GetCenterPosition() const { return m_CenterPosition; }
    double GetWidthPosition() const { return m_WidthPosition; }
    double GetSlope() const { return m_Slope; }
    double GetIntercept() const { return m_Intercept; }
    double GetOutputMax() const { return m_OutputMax; }
    double GetOutputMin() const { return m_OutputMin; }
    double GetRange() const { return m_Range; }
    double GetHighFraction() const { return m_HighFraction; }
    double GetLowFraction() const { return m_LowFraction; }
    double GetUpperBound() const { return m_UpperBound; }
    double GetLowerBound() const { return m_LowerBound; }

private:
    void UpdateBounds();
    void CenterFromPosition(double position);
    void WidthFromPosition(double position);

    bool m_Valid = false;
    double m_MaxStored = -1.0;
    double m_MinStored = -1.0;
    double m_Center = -1.0;
    double m_Width = -1.0;
    double m_CenterPosition = -1.0;
    double m_WidthPosition = -1.0;
    double m_Slope = -1.0;
    double m_Intercept = -1.0;
    double m_OutputMax = -1.0;
    double m_OutputMin = -1.0;
    double m_Range = -1.0;
    double m_HighFraction = -1.0;
    double m_LowFraction = -1.0;
    double m_UpperBound = -1.0;
    double m_LowerBound = -1.0;
};
