#pragma once

// What the panoramic and segment cut-plane managers ask of the current volume's graphic objects when a
// new cut is drawn: the panoramic resample object and the segment object. Given to a manager by the
// graphic-objects side (not owned); a manager without one creates no objects. GUI thread only.
class CutToolObjects {
public:
    virtual ~CutToolObjects();

    // A resample object of the arch or, with the flag, of the temporal-bone variant; whether it was
    // made.
    virtual bool CreateResampleObject(bool temporalBone) = 0;
    // While segment objects are in the current mode's kinds: a segment object of the TMJ variant when
    // TMJ is the kind being created, else of the ear variant.
    virtual void CreateSegmentObject() = 0;
    // The resample objects there are (the arch, the temporal bone), or the segment objects (the TMJ, the
    // ear), deleted as a new one of their kind replaces them.
    virtual void RemoveResampleObjects() = 0;
    virtual void RemoveSegmentObjects() = 0;
};
