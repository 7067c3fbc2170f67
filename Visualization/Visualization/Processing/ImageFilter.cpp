/*
 * Wraps a processing filter chosen by type number and hands out one shared instance per supported
 * type. MakeFilter decides which types have a filter; for the others GetShared returns a common
 * pass-through object, on which setters do nothing, Apply answers false and the parameter text is
 * empty. Since instances are shared, parameters or spacing set by one caller hold for the rest.
 */
#include "Visualization/Processing/ImageFilter.h"

#include "VisuCore/Enums/FilterType.h"
#include "Visualization/Processing/FilterParameters.h"
#include "Visualization/Processing/GaussianFilter.h"

#include <map>
#include <mutex>
#include <utility>

std::unique_ptr<Visualization::Processing::Filter> ImageFilter::MakeFilter(int filterType) {
    if (filterType == FilterType::FILTER_ANTIGAUSSIAN)
        return std::make_unique<Visualization::Processing::GaussianFilter>();
    return nullptr;
}

// Asks a newly made filter, so the text shows the initial values even after the shared instance
// has been given others.
std::string ImageFilter::GetDefaultParameters(int filterType) {
    const std::unique_ptr<Visualization::Processing::Filter> filter = MakeFilter(filterType);
    return filter != nullptr ? filter->GetParametersText() : std::string();
}

std::shared_ptr<ImageFilter> ImageFilter::GetShared(int filterType) {
    static std::mutex lock;
    static std::map<int, std::shared_ptr<ImageFilter>> filters;
    // Held across both search and insertion, so that two threads asking for a new type get the
    // same object.
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = filters.find(filterType);
    if (found != filters.end())
        return found->second;
    std::unique_ptr<Visualization::Processing::Filter> filter = MakeFilter(filterType);
    if (filter == nullptr) {
        // Stored under FILTER_NONE and not under the requested type, so unsupported types add no
        // entries of their own.
        std::shared_ptr<ImageFilter>& passThrough = filters[FilterType::FILTER_NONE];
        if (passThrough == nullptr)
            passThrough = std::make_shared<ImageFilter>(FilterType::FILTER_NONE, nullptr);
        return passThrough;
    }
    return filters[filterType] = std::make_shared<ImageFilter>(filterType, std::move(filter));
}

ImageFilter::ImageFilter(int filterType, std::unique_ptr<Visualization::Processing::Filter> filter)
    : m_FilterType(filterType), m_Filter(std::move(filter)) {}

ImageFilter::~ImageFilter() = default;

int ImageFilter::GetFilterType() const {
    return m_FilterType;
}

bool ImageFilter::HasFilter() const {
    return m_Filter != nullptr;
}

void ImageFilter::SetParameters(const std::string& text) {
    if (text.empty() || m_Filter == nullptr || m_Filter->GetParameters() == nullptr)
        return;
    // Listeners hear of each text that was read successfully, even if it repeats the current
    // values; a rejected text raises no event.
    if (m_Filter->GetParameters()->Read(text))
        Changed.Emit(this);
}

std::string ImageFilter::GetParameters() const {
    return m_Filter != nullptr ? m_Filter->GetParametersText() : std::string();
}

bool ImageFilter::Apply(vtkImageData* input, vtkImageData* output) {
    return m_Filter != nullptr && m_Filter->Apply(input, output);
}

void ImageFilter::SetSpacing(double x, double y, double z) {
    // Without a filter the spacing is dropped, not kept for later.
    if (m_Filter != nullptr)
        m_Filter->SetSpacing(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
