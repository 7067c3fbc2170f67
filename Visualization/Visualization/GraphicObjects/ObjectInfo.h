#pragma once

class CGraphicObjectContainer;

namespace Visualization::GraphicObjects {

// The description of a graphic object handed to the application: one record of the
// CGraphicObjectContainer family owned by a body that every copy shares, so that descriptions are
// copied, stored and passed on without copying the record. The last copy deletes the record through
// its virtual destructor. GUI thread only (the count is a plain integer).
class ObjectInfo {
public:
    // No record.
    ObjectInfo();
    // Takes the record (possibly none).
    explicit ObjectInfo(CGraphicObjectContainer* record);
    ObjectInfo(const ObjectInfo& other);
    ObjectInfo& operator=(const ObjectInfo& other);
    virtual ~ObjectInfo();

    // Deletes the record held so far and takes the new one; every copy sees the change.
    void SetContainer(CGraphicObjectContainer* record);
    bool HasContainer() const;
    // The record, still owned by the shared body: valid while a copy lives. Throws
    // Visualization::VisuNullPointerException when none is held.
    CGraphicObjectContainer* GetContainer() const;

private:
    struct Body;
    void Release() noexcept;

    Body* m_Body;
};

} // namespace Visualization::GraphicObjects
