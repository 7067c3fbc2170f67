/*
 * Keeps one zoom and two pans per view kind in a map. The getters go through Find, which never
 * inserts, so reading an unknown kind leaves the map as it was. The setters index the map, so
 * writing one value to a new kind leaves its other two neutral.
 */
#include "VisuCore/Layouts/ZoomPanState.h"

ZoomPanState::ZoomPanState() = default;
ZoomPanState::ZoomPanState(const ZoomPanState& other) = default;
ZoomPanState& ZoomPanState::operator=(const ZoomPanState& other) = default;
ZoomPanState::~ZoomPanState() = default;

// The fallback entry is static because a reference to it is returned and read after this call
// ends.
const ZoomPanState::Entry& ZoomPanState::Find(int pipelineType) const {
    static const Entry neutral;
    const auto found = m_Entries.find(pipelineType);
    return found == m_Entries.end() ? neutral : found->second;
}

double ZoomPanState::GetZoom(int pipelineType) const {
    return Find(pipelineType).zoom;
}

double ZoomPanState::GetPanX(int pipelineType) const {
    return Find(pipelineType).panX;
}

double ZoomPanState::GetPanY(int pipelineType) const {
    return Find(pipelineType).panY;
}

void ZoomPanState::SetZoom(int pipelineType, double zoom) {
    m_Entries[pipelineType].zoom = zoom;
}

void ZoomPanState::SetPanX(int pipelineType, double pan) {
    m_Entries[pipelineType].panX = pan;
}

void ZoomPanState::SetPanY(int pipelineType, double pan) {
    m_Entries[pipelineType].panY = pan;
}
