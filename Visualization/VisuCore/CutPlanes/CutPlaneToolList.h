#pragma once

#include "VisuCore/CutPlanes/CCutPlaneTool.h"

#include <pugixml.hpp>

class CCutPlaneResamplesTool;
class CCutPlaneSegmentsTool;

// The reslice tools of a volume context: an ordered list of shared records, changed by the cut-plane
// managers, and its two elements of the volume context document (ResamplesTools and SegmentsTools).
// Callers get copies: changing a record they were given changes nothing held here.
class CutPlaneToolList {
public:
    CutPlaneToolList();
    CutPlaneToolList(const CutPlaneToolList&) = delete;
    CutPlaneToolList& operator=(const CutPlaneToolList&) = delete;
    virtual ~CutPlaneToolList();

    // Appends a copy of the tool: false, nothing added, when a held record is the same tool (or the
    // tool's kind has no records).
    bool AddTool(const CCutPlaneTool& tool);
    // The first held record of the same tool takes the tool's values; without one, AddTool. True.
    bool AddOrReplaceTool(const CCutPlaneTool& tool);
    void RemoveTools(int toolId, int kind);
    void RemoveToolsOfKind(int kind);
    // Copies of the held records of that kind (and tool id), in list order.
    CutPlaneToolVector GetToolsOfKind(int kind) const;
    CutPlaneToolVector GetTools(int toolId, int kind) const;
    // The first of GetTools(toolId, kind) whose id matches, copied into the output; false when there
    // is none (the search ends at the first record of another class).
    bool GetSegmentTool(int toolId, int id, CCutPlaneSegmentsTool& output) const;
    bool GetResampleTool(int toolId, int id, CCutPlaneResamplesTool& output) const;

    // The held records themselves, in list order.
    const CutPlaneToolVector& GetRecords() const;
    // Appends the record itself (readers of documents keep every record they read).
    void Append(const CutPlaneToolPtr& tool);
    void Clear();

    // Appends the ResamplesTools element (version "1.1") with one ResamplesTool per active resample
    // record, and the SegmentsTools element (version "2") with one SegmentsTool per group of segment
    // records that holds an active record, under the node.
    void WriteResamplesTools(pugi::xml_node root) const;
    void WriteSegmentsTools(pugi::xml_node root) const;
    // Appends the records of the root's ResamplesTools or SegmentsTools child: one per cut that has
    // both its surface (or plane) and its path. False when an error was raised while reading.
    bool ReadResamplesTools(const pugi::xml_node& root);
    bool ReadSegmentsTools(const pugi::xml_node& root);

private:
    CutPlaneToolVector m_Tools;
};
