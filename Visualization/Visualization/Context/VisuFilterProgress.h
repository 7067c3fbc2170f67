#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Events/FilterProgress.h"

// The progress sink the library gives its long filters: each report reaches the application as
// progress of one kind (VisuObserver::NotifyProgress), on the thread that runs the filter. A user that
// runs several filters in a row maps each one's 0..1 onto its share of the whole with the scaled
// flag, the offset and the scale. It never asks a filter to stop. Lives for one run.
class VisuFilterProgress : public FilterProgress, public Visualization::NotCopyable {
public:
    // A ProgressType row; unscaled, offset 0, scale 1.
    explicit VisuFilterProgress(int progressType);
    ~VisuFilterProgress() override;

    // Reports fraction x scale + offset when scaled, else the fraction itself.
    void OnProgress(double fraction, bool* cancel) override;

    int GetProgressType() const;
    void SetScaled(bool scaled);
    bool IsScaled() const;
    void SetOffset(double offset);
    double GetOffset() const;
    void SetScale(double scale);
    double GetScale() const;

private:
    int m_ProgressType;
    bool m_Scaled = false;
    double m_Offset = 0.0;
    double m_Scale = 1.0;
};
