#pragma once

// The description of one graphic object as it passes between the library and the application: a
// plain record, copied member-wise. Subclasses add the fields of their kinds; a receiver tells the
// kind by run-time type through a pointer to this base.
class CGraphicObjectContainer {
public:
    CGraphicObjectContainer() = default;
    CGraphicObjectContainer(const CGraphicObjectContainer&) = default;
    CGraphicObjectContainer& operator=(const CGraphicObjectContainer&) = default;
    virtual ~CGraphicObjectContainer();

    // The library's identifier of the object.
    int id = 0;
    // The set that holds the object: 0 the volume's objects, 1 the review's, -1 not set. Stamped just
    // before the description is reported.
    int objectSet = -1;
    // Row indices of ObjectType and PipelineType.
    int objectType = 0;
    int view = 0;
    bool active = true;
    bool visible = true;
    // Fractions 0 to 1.
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
};

// Same base fields, the colours within the library's tolerance.
bool IsEqual(const CGraphicObjectContainer& a, const CGraphicObjectContainer& b);
