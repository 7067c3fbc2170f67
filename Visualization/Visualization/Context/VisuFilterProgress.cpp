/*
 * Maps a filter's own progress onto its share of a longer run and hands it to VisuObserver under
 * the progress kind fixed at construction.
 */
#include "Visualization/Context/VisuFilterProgress.h"

#include "Visualization/Context/VisuObserver.h"

VisuFilterProgress::VisuFilterProgress(int progressType) : m_ProgressType(progressType) {}

VisuFilterProgress::~VisuFilterProgress() = default;

void VisuFilterProgress::OnProgress(double fraction, bool*) {
    // With scale 0.5 and offset 0.5 a filter's 0.4 goes out as 0.7. Nothing is clamped, so the two
    // must keep the result within 0 to 1.
    VisuObserver::Instance().NotifyProgress(m_ProgressType,
                                            m_Scaled ? fraction * m_Scale + m_Offset : fraction);
}

int VisuFilterProgress::GetProgressType() const {
    return m_ProgressType;
}

void VisuFilterProgress::SetScaled(bool scaled) {
    m_Scaled = scaled;
}

bool VisuFilterProgress::IsScaled() const {
    return m_Scaled;
}

void VisuFilterProgress::SetOffset(double offset) {
    m_Offset = offset;
}

double VisuFilterProgress::GetOffset() const {
    return m_Offset;
}

void VisuFilterProgress::SetScale(double scale) {
    m_Scale = scale;
}

double VisuFilterProgress::GetScale() const {
    return m_Scale;
}
