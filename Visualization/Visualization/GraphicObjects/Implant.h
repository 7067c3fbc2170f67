#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

#include <array>

class vtkPolyData;
class vtkProp;
class vtkRenderer;

namespace Visualization::GraphicObjects {

// The colours of the implant kits, process-wide: the application's kit settings write them, every
// implant copies them when it builds or recolours its parts. The restorative-space length is read by
// the implant library when it builds that part.
struct ImplantKitColours {
    double abutment[3] = {0.23, 0.65, 0.95};
    double part2[3] = {1.0, 0.52, 0.11};
    double restorativeSpace[3] = {1.0, 1.0, 0.0};
    double restorativeSpaceLength = 10.0;
};

// A dental implant planned in the volume: one model of the application's implant catalogue with its
// abutment and sleeve, shown through up to five part meshes that the application's importer gives
// (GraphicObjectsSource's loading context), and placed by a 4 x 4 matrix in millimetres. Positions and
// axes are world (voxel) coordinates. GUI thread only.
class Implant : public GraphicObject {
public:
    class Pimpl;
    using Matrix = std::array<double, 16>;

    // An empty implant: no parts, identity placement, the default description.
    Implant();
    Implant(const Implant& other);
    Implant& operator=(const Implant& other);
    ~Implant() override;

    // A new visible and selected implant.
    static Implant Create();
    static ImplantKitColours& KitColours();

    // One "Implant" element. Reading makes this handle share a new implant; any failure throws
    // Visualization::VisuException and leaves the handle as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A CImplantObjectContainer.
    ObjectInfo GetObjectInfo() const override;
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;

    // Takes the model and asks the importer for its parts. A refusal, no part, or a height or diameter
    // that is not above 0 throws Visualization::VisuException and keeps the parts shown so far; no
    // importer throws Visualization::VisuNullPointerException.
    void SetDescription(const ImplantDescription& description, const Matrix& placement);
    ImplantDescription GetDescription() const;

    Vector3d GetPosition() const;
    // Not normalised.
    Vector3d GetAxis() const;
    // The placement in millimetres, as given.
    Matrix GetMatrix() const;
    Visualization::Entities::Color GetColor() const;
    // The accumulated rotation about the implant's own axis, degrees.
    double GetAxisAngle() const;

    void SetPosition(const Vector3d& position);
    // About the axis through the implant's position.
    void Rotate(double degrees, const Vector3d& axis);
    void RotateAboutAxis(double degrees);
    // Loads the parts again, else recolours them, else rebuilds them; emits Changed.
    void RefreshKit(bool reloadParts, bool coloursOnly);

    // The displayed parts spun and placed in world coordinates, without vertex and line cells: what the
    // views cut.
    vtkPolyData* GetPlacedSurface() const;
    // The number of parts shown (a part exists, has a colour and its bit of the part mask is set).
    int GetDisplayedPartCount() const;

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

} // namespace Visualization::GraphicObjects
