#pragma once

#include "VisuCore/Geometry/Vector3d.h"

#include <memory>
#include <string>

class NxBuffer2D;
class NxImage;

namespace Visualization::GraphicObjects {
class GraphicObjectRef;
}

// One image the library produced (a captured view, a slice of the slicing tool, a review image) with its
// display and geometry attributes, for the application's gallery, review, printing and export. A handle
// on a shared body: copies share it and see each other's changes; the last handle frees it. The
// lettered attributes are set by the producers and read back by the application unchanged; the library
// gives them no meaning of its own.
class VisuImageContainer {
public:
    VisuImageContainer();
    VisuImageContainer(const VisuImageContainer& other);
    VisuImageContainer& operator=(const VisuImageContainer& other);
    virtual ~VisuImageContainer();

    const std::string& GetName() const;
    void SetName(const std::string& name);
    // Never null: a new container holds a new empty image, and setting none puts a new empty one back.
    std::shared_ptr<NxImage> GetImage() const;
    void SetImage(std::shared_ptr<NxImage> image);
    // The image becomes an owned copy of the buffer; false, with the image left empty, when that fails.
    // A buffer without memory changes nothing and answers false.
    bool CopyImageFrom(const NxBuffer2D& buffer);

    // Millimetres; -1, -1 until set.
    double GetPixelSpacingX() const;
    double GetPixelSpacingY() const;
    void SetPixelSpacing(double x, double y);
    double GetScale() const;
    void SetScale(double scale);
    // The producing view's pipeline or view type.
    int GetViewType() const;
    void SetViewType(int viewType);
    // Images with the same number belong together.
    int GetGroupNumber() const;
    void SetGroupNumber(int group);
    // The image's place within its group; -1 until set.
    int GetIndex() const;
    void SetIndex(int index);
    bool IsMainImage() const;
    void SetMainImage(bool mainImage);
    // The object the image shows, not owned; null when none.
    Visualization::GraphicObjects::GraphicObjectRef* GetGraphicObject() const;
    void SetGraphicObject(Visualization::GraphicObjects::GraphicObjectRef* object);
    // The place of a review image in its stack. Kept apart from the graphic object: a position is no
    // object to follow.
    int GetStackPosition() const;
    void SetStackPosition(int position);

    int GetIntegerA() const;
    void SetIntegerA(int value);
    int GetIntegerB() const;
    void SetIntegerB(int value);
    int GetIntegerD() const;
    void SetIntegerD(int value);
    int GetIntegerE() const;
    void SetIntegerE(int value);
    bool GetFlagB() const;
    void SetFlagB(bool value);
    void GetIntegerPair(int& first, int& second) const;
    void SetIntegerPair(int first, int second);

    double GetWindowWidth() const;
    double GetWindowLevel() const;
    void SetWindow(double width, double level);
    void SetWindowWidth(double width);
    void SetWindowLevel(double level);

    const Vector3d& GetImagePosition() const;
    const Vector3d& GetRowDirection() const;
    const Vector3d& GetColumnDirection() const;
    void SetGeometry(const Vector3d& position, const Vector3d& rowDirection, const Vector3d& columnDirection);
    void SetImagePosition(const Vector3d& position);
    void SetDirections(const Vector3d& rowDirection, const Vector3d& columnDirection);
    // Both directions' lengths differ from 1 by less than the library's global tolerance.
    bool HasUnitDirections() const;

    void GetFramePair(int& first, int& second) const;
    void SetFramePair(int first, int second);
    // Both frame numbers set (non-zero) and different.
    bool IsFrameOfSeries() const;

    const std::string& GetSecondName() const;
    void SetSecondName(const std::string& name);
    const std::string& GetThirdName() const;
    void SetThirdName(const std::string& name);

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};
