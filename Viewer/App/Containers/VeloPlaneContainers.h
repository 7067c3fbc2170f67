#pragma once

#include "App/Containers/VeloViewContainer.h"

// The eight containers of the plane views: each puts the slice choosers (split, split spacing,
// integration mode, slab thickness, slice offset) on its toolbar and takes its pixel size and largest
// slab from the volume's axes of its plane. They are small and alike, so they share one file.

class VeloAxialContainer : public Velo2DViewContainer {
public:
    explicit VeloAxialContainer(const VeloViewContainerCreation& creation);
    void SetPixelSpacing(double& x, double& y, double& z) override;
    void SetVolumeDimensions(double& x, double& y, double& z) override;
    void CreateToolBarControls() override;
};

class VeloSagittalContainer : public Velo2DViewContainer {
public:
    explicit VeloSagittalContainer(const VeloViewContainerCreation& creation);
    void SetPixelSpacing(double& x, double& y, double& z) override;
    void SetVolumeDimensions(double& x, double& y, double& z) override;
    void CreateToolBarControls() override;
};

class VeloCoronalContainer : public Velo2DViewContainer {
public:
    explicit VeloCoronalContainer(const VeloViewContainerCreation& creation);
    void SetPixelSpacing(double& x, double& y, double& z) override;
    void SetVolumeDimensions(double& x, double& y, double& z) override;
    void CreateToolBarControls() override;
};

// Its slabs are measured along a curve: the largest is 50 millimetres of slices.
class VeloOblicContainer : public Velo2DViewContainer {
public:
    explicit VeloOblicContainer(const VeloViewContainerCreation& creation);
    void SetPixelSpacing(double& x, double& y, double& z) override;
    void SetVolumeDimensions(double& x, double& y, double& z) override;
    void CreateToolBarControls() override;
};

// As the oblique one; the split choosers only for the two segment views.
class VeloPanoramicContainer : public Velo2DViewContainer {
public:
    explicit VeloPanoramicContainer(const VeloViewContainerCreation& creation);
    void SetPixelSpacing(double& x, double& y, double& z) override;
    void SetVolumeDimensions(double& x, double& y, double& z) override;
    void CreateToolBarControls() override;
};

// The oriented views carry the scalpel's buttons as well.
class VeloOrientContainer : public Velo2DViewContainer {
public:
    explicit VeloOrientContainer(const VeloViewContainerCreation& creation);
    void SetPixelSpacing(double& x, double& y, double& z) override;
    void SetVolumeDimensions(double& x, double& y, double& z) override;
    void CreateToolBarControls() override;
};

class VeloOrient1Container : public VeloOrientContainer {
public:
    using VeloOrientContainer::VeloOrientContainer;
};
class VeloOrient2Container : public VeloOrientContainer {
public:
    using VeloOrientContainer::VeloOrientContainer;
};
class VeloOrient3Container : public VeloOrientContainer {
public:
    using VeloOrientContainer::VeloOrientContainer;
};
