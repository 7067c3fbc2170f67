#pragma once

#include <string>

// What the application gives a volume once its samples are published: the geometry, and the rendering
// values the visualization manager's volume set-up takes (passed on unchanged).
struct VolumeSetup {
    struct Rendering {
        // The manager initialises the volume's window with the four values in this order, as the window's
        // rescale slope and intercept and then its level and width: the application passes the volume's
        // rescale values in the first pair and the window to show in the second.
        double level = 0.0;
        double width = 0.0;
        double presetLevel = 0.0;
        double presetWidth = 0.0;
        // 3 when a windowing preset applies to the volume, else 0.
        int cause = 0;
        // The realistic-rendering model's name (text the model is built with).
        std::string modelText;
        // The saved volume context document.
        std::string contextText;
    };

    // Millimetres per voxel along x, y, z.
    double spacing[3] = {1.0, 1.0, 1.0};
    // Row direction, then column direction.
    double orientation[6] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0};
    // Patient position of the first voxel, millimetres.
    double origin[3] = {0.0, 0.0, 0.0};
    Rendering rendering;
    // Extra placement of the volume in the world, row-major.
    double userMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool userMatrixEnabled = true;
};
