/*
 * Stores a produced image and its attributes in one heap body, which copies of the container share
 * through a shared_ptr. Getters and setters go straight to that body, so a copied handle is no
 * snapshot. Setters store what they are given without range checks; the image pointer is the
 * exception and is kept non-null. There is no locking, so use from several threads needs
 * synchronisation outside.
 */
#include "VisuCore/Layouts/VisuImageContainer.h"

#include "Image/NxImage.h"
#include "VisuCore/Geometry/Tolerances.h"

#include <cmath>
#include <utility>

// The initial values are what the getters answer until a setter has run. Being defined here, the
// fields can change without touching the header.
struct VisuImageContainer::Body {
    std::string name;
    // Created together with the body, so CopyImageFrom can dereference it without a null check.
    std::shared_ptr<NxImage> image = std::make_shared<NxImage>();
    double pixelSpacingX = -1.0;
    double pixelSpacingY = -1.0;
    double scale = 1.0;
    int integerA = 2;
    int viewType = 0;
    int integerB = 10;
    int groupNumber = 0;
    int index = -1;
    bool mainImage = false;
    // Stays as set until SetGraphicObject replaces it, so the object has to outlive its use
    // through every handle on this body.
    Visualization::GraphicObjects::GraphicObjectRef* graphicObject = nullptr;
    int stackPosition = 0;
    int integerD = 0;
    int integerE = 10;
    bool flagB = false;
    double windowWidth = 4095.0;
    double windowLevel = 2047.0;
    Vector3d imagePosition;
    Vector3d rowDirection;
    Vector3d columnDirection;
    int frameFirst = 0;
    int frameSecond = 0;
    int pairFirst = 0;
    int pairSecond = 0;
    std::string secondName;
    std::string thirdName;
};

// Each default-constructed container gets a body of its own; sharing starts with copying.
VisuImageContainer::VisuImageContainer() : m_Body(std::make_shared<Body>()) {}
// Copies the pointer, not the body: after copying a to b, b.SetIndex(3) makes a.GetIndex() return
// 3. Declaring the copy operations also suppresses the implicit move, so std::move on a container
// copies too and its source keeps a body. The accessors rely on m_Body never being null.
VisuImageContainer::VisuImageContainer(const VisuImageContainer& other) = default;
VisuImageContainer& VisuImageContainer::operator=(const VisuImageContainer& other) = default;
VisuImageContainer::~VisuImageContainer() = default;

// The reference points into the shared body: it ends with the last handle, and its text changes
// when any copy sets the name.
const std::string& VisuImageContainer::GetName() const {
    return m_Body->name;
}

void VisuImageContainer::SetName(const std::string& name) {
    m_Body->name = name;
}

std::shared_ptr<NxImage> VisuImageContainer::GetImage() const {
    return m_Body->image;
}

// Swaps the pointer in the shared body. A caller still holding the result of an earlier GetImage
// keeps the former image and does not see the new one.
void VisuImageContainer::SetImage(std::shared_ptr<NxImage> image) {
    m_Body->image = image ? std::move(image) : std::make_shared<NxImage>();
}

// Fills the existing image object in place, unlike SetImage, so pointers handed out earlier by
// GetImage see the new pixels.
bool VisuImageContainer::CopyImageFrom(const NxBuffer2D& buffer) {
    if (!buffer.IsValid())
        return false;
    // CopyTo releases the image itself, after taking care of a buffer that views the image's own
    // pixels: resetting it first would free them before they are read.
    if (buffer.CopyTo(*m_Body->image))
        return true;
    // Empties the image rather than keeping whatever a failed copy left, and retains the same
    // object, so GetImage stays non-null.
    m_Body->image->Reset();
    return false;
}

double VisuImageContainer::GetPixelSpacingX() const {
    return m_Body->pixelSpacingX;
}

double VisuImageContainer::GetPixelSpacingY() const {
    return m_Body->pixelSpacingY;
}

void VisuImageContainer::SetPixelSpacing(double x, double y) {
    m_Body->pixelSpacingX = x;
    m_Body->pixelSpacingY = y;
}

double VisuImageContainer::GetScale() const {
    return m_Body->scale;
}

void VisuImageContainer::SetScale(double scale) {
    m_Body->scale = scale;
}

int VisuImageContainer::GetViewType() const {
    return m_Body->viewType;
}

void VisuImageContainer::SetViewType(int viewType) {
    m_Body->viewType = viewType;
}

int VisuImageContainer::GetGroupNumber() const {
    return m_Body->groupNumber;
}

void VisuImageContainer::SetGroupNumber(int group) {
    m_Body->groupNumber = group;
}

int VisuImageContainer::GetIndex() const {
    return m_Body->index;
}

void VisuImageContainer::SetIndex(int index) {
    m_Body->index = index;
}

bool VisuImageContainer::IsMainImage() const {
    return m_Body->mainImage;
}

void VisuImageContainer::SetMainImage(bool mainImage) {
    m_Body->mainImage = mainImage;
}

Visualization::GraphicObjects::GraphicObjectRef* VisuImageContainer::GetGraphicObject() const {
    return m_Body->graphicObject;
}

void VisuImageContainer::SetGraphicObject(Visualization::GraphicObjects::GraphicObjectRef* object) {
    m_Body->graphicObject = object;
}

int VisuImageContainer::GetStackPosition() const {
    return m_Body->stackPosition;
}

void VisuImageContainer::SetStackPosition(int position) {
    m_Body->stackPosition = position;
}

int VisuImageContainer::GetIntegerA() const {
    return m_Body->integerA;
}

void VisuImageContainer::SetIntegerA(int value) {
    m_Body->integerA = value;
}

int VisuImageContainer::GetIntegerB() const {
    return m_Body->integerB;
}

void VisuImageContainer::SetIntegerB(int value) {
    m_Body->integerB = value;
}

int VisuImageContainer::GetIntegerD() const {
    return m_Body->integerD;
}

void VisuImageContainer::SetIntegerD(int value) {
    m_Body->integerD = value;
}

int VisuImageContainer::GetIntegerE() const {
    return m_Body->integerE;
}

void VisuImageContainer::SetIntegerE(int value) {
    m_Body->integerE = value;
}

bool VisuImageContainer::GetFlagB() const {
    return m_Body->flagB;
}

void VisuImageContainer::SetFlagB(bool value) {
    m_Body->flagB = value;
}

// Separate from the frame pair: IsFrameOfSeries does not look at these two numbers.
void VisuImageContainer::GetIntegerPair(int& first, int& second) const {
    first = m_Body->pairFirst;
    second = m_Body->pairSecond;
}

void VisuImageContainer::SetIntegerPair(int first, int second) {
    m_Body->pairFirst = first;
    m_Body->pairSecond = second;
}

double VisuImageContainer::GetWindowWidth() const {
    return m_Body->windowWidth;
}

double VisuImageContainer::GetWindowLevel() const {
    return m_Body->windowLevel;
}

void VisuImageContainer::SetWindow(double width, double level) {
    m_Body->windowWidth = width;
    m_Body->windowLevel = level;
}

// Leaves the level alone: on a new container, width 1000 gives the window 1000, 2047.
void VisuImageContainer::SetWindowWidth(double width) {
    m_Body->windowWidth = width;
}

void VisuImageContainer::SetWindowLevel(double level) {
    m_Body->windowLevel = level;
}

const Vector3d& VisuImageContainer::GetImagePosition() const {
    return m_Body->imagePosition;
}

const Vector3d& VisuImageContainer::GetRowDirection() const {
    return m_Body->rowDirection;
}

const Vector3d& VisuImageContainer::GetColumnDirection() const {
    return m_Body->columnDirection;
}

// Stores the directions as given, without normalising them; HasUnitDirections tells afterwards
// whether their lengths fit.
void VisuImageContainer::SetGeometry(const Vector3d& position, const Vector3d& rowDirection,
                                     const Vector3d& columnDirection) {
    m_Body->imagePosition = position;
    SetDirections(rowDirection, columnDirection);
}

void VisuImageContainer::SetImagePosition(const Vector3d& position) {
    m_Body->imagePosition = position;
}

void VisuImageContainer::SetDirections(const Vector3d& rowDirection, const Vector3d& columnDirection) {
    m_Body->rowDirection = rowDirection;
    m_Body->columnDirection = columnDirection;
}

// Checks the lengths only, not that the two directions are perpendicular to each other.
bool VisuImageContainer::HasUnitDirections() const {
    return std::fabs(Norm(m_Body->rowDirection) - 1.0) < Visualization::GlobalTolerance &&
           std::fabs(Norm(m_Body->columnDirection) - 1.0) < Visualization::GlobalTolerance;
}

void VisuImageContainer::GetFramePair(int& first, int& second) const {
    first = m_Body->frameFirst;
    second = m_Body->frameSecond;
}

void VisuImageContainer::SetFramePair(int first, int second) {
    m_Body->frameFirst = first;
    m_Body->frameSecond = second;
}

// The pair 4, 5 qualifies; 4, 4 and 0, 5 do not, nor does the 0, 0 of a new container.
bool VisuImageContainer::IsFrameOfSeries() const {
    return m_Body->frameFirst != 0 && m_Body->frameSecond != 0 && m_Body->frameFirst != m_Body->frameSecond;
}

const std::string& VisuImageContainer::GetSecondName() const {
    return m_Body->secondName;
}

void VisuImageContainer::SetSecondName(const std::string& name) {
    m_Body->secondName = name;
}

const std::string& VisuImageContainer::GetThirdName() const {
    return m_Body->thirdName;
}

void VisuImageContainer::SetThirdName(const std::string& name) {
    m_Body->thirdName = name;
}
