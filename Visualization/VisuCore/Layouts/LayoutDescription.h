#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The application's description of one layout of views: the layout type and the views in their
// synchronisation groups, each with its kind and its place in the layout window as fractions (0, 0 the
// top left corner). Read from the description document; nothing fails: a text that does not parse, or
// has no "LayoutDescription" element, reads as a layout of type LYT_NONE without groups, an unknown
// name as LYT_NONE or PL_NONE, an absent number as its default and a malformed one as 0.
class LayoutDescription {
public:
    struct ViewEntry {
        // PipelineType row.
        int pipelineType = 0;
        float positionX = 0.0f;
        float positionY = 0.0f;
        float sizeX = 1.0f;
        float sizeY = 1.0f;
    };
    // The views of one group, in document order; a group may be empty.
    using Group = std::vector<ViewEntry>;

    LayoutDescription();
    explicit LayoutDescription(const std::string& text);
    LayoutDescription(const LayoutDescription& other);
    LayoutDescription& operator=(const LayoutDescription& other);
    virtual ~LayoutDescription();

    // LayoutType row; "LYT_OBLIQUE" reads as LYT_ORIENTED.
    int GetLayoutType() const;
    // In document order: the group number of a view is the index of its group.
    const std::vector<Group>& GetGroups() const;
    std::size_t GetViewCount() const;

private:
    int m_LayoutType = 0;
    std::vector<Group> m_Groups;
};
