#pragma once

#include "Visualization/Rendering/VisuCallback.h"

class FilterProgress;

// Passes the progress events of a toolkit filter on to a progress sink, mapped onto a share of a larger
// run (offset + fraction x scale): a reformat cut into slabs reports one progress for all of them.
class ReformatProgress : public VisuCallback {
public:
    // The sink is not owned; none: nothing is reported.
    explicit ReformatProgress(FilterProgress* target);
    ~ReformatProgress() override;

    void SetRange(double offset, double scale);

protected:
    // Progress events only; their value (0 without one) goes to the sink.
    void OnEvent(unsigned long eventId) override;

private:
    FilterProgress* m_Target;
    double m_Offset = 0.0;
    double m_Scale = 1.0;
};
