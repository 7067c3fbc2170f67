#pragma once

// Conversion of points between the four coordinate spaces of a 2D image: 0 the volume (world), 1 the
// slice (its 2D frame with a depth), 2 the viewport pixels of the image's cell, 3 the window's pixels.
// A conversion runs the steps between its two spaces in order: 0 from 0 to 1, 1 from 1 to 2, 2 from 2
// to 3, 3 from 3 to 2, 4 from 2 to 1, 5 from 1 to 0.
class View2DConversion {
public:
    enum Space { VolumeSpace = 0, SliceSpace = 1, ViewportSpace = 2, DisplaySpace = 3 };

    virtual ~View2DConversion();

    // The point from one space to the other; equal spaces, or a start outside 0..3, leave it as it is.
    // A null out-z drops the depth.
    virtual void Convert(int from, int to, double x, double y, double z, double* outX, double* outY, double* outZ);
    // One step, in place.
    virtual void ConvertStep(int step, double& x, double& y, double& z) = 0;
    // A displacement given from the origin: the converted vector less the converted origin.
    virtual void ConvertVector(int from, int to, const double vector[3], double out[3]);
    // A displacement at a point: the converted point + delta less the converted point.
    virtual void ConvertDelta(int from, int to, const double point[3], const double delta[3], double out[3]);
};
