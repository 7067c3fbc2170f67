#pragma once

#include <map>

// The zoom and pans a layout holds for its 2D views until the next size update applies them, by view
// kind (PipelineType row). Values are relative, as a view's description reports and applies them: the
// zoom a multiple of the fit zoom, the pans in widths and heights of the view. A kind without an entry
// reads as {1, 0, 0}; a setter makes the entry. Copies are independent.
class ZoomPanState {
public:
    ZoomPanState();
    ZoomPanState(const ZoomPanState& other);
    ZoomPanState& operator=(const ZoomPanState& other);
    virtual ~ZoomPanState();

    double GetZoom(int pipelineType) const;
    double GetPanX(int pipelineType) const;
    double GetPanY(int pipelineType) const;
    void SetZoom(int pipelineType, double zoom);
    void SetPanX(int pipelineType, double pan);
    void SetPanY(int pipelineType, double pan);

private:
    struct Entry {
        double zoom = 1.0;
        double panX = 0.0;
        double panY = 0.0;
    };
    const Entry& Find(int pipelineType) const;

    std::map<int, Entry> m_Entries;
};
