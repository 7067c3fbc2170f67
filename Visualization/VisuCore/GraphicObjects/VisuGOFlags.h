#pragma once

#include <pugixml.hpp>

// The display flags every graphic object keeps in its documents: its kind and view, whether it is the
// active one and whether it is shown, and its colour.
class VisuGOFlags {
public:
    VisuGOFlags() = default;
    VisuGOFlags(const VisuGOFlags&) = default;
    VisuGOFlags& operator=(const VisuGOFlags&) = default;
    virtual ~VisuGOFlags();

    // The flags from the node's attributes: false when the node is missing. The kind and the view are
    // read by name when present; active and visibility read as false when absent; a missing colour
    // component keeps its value.
    static bool Read(const pugi::xml_node& node, VisuGOFlags& flags);
    // The attributes objecttype, pipelinetype, active, visibility, R, G, B in this order; true.
    static bool Write(pugi::xml_node node, const VisuGOFlags& flags);

    // ObjectType row.
    int objectType = 0;
    // PipelineType row.
    int pipelineType = 0;
    bool active = false;
    bool visibility = false;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};
