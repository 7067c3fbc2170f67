/*
 * Hands out caption numbers from one map of counters, which copies of a generator share. Reserve
 * raises a counter to a number already in use, and Next then continues after it.
 */
#include "Visualization/GraphicObjects/ViewLabelGenerator.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Visualization::GraphicObjects {

ViewLabelGenerator::ViewLabelGenerator() : m_Counters(std::make_shared<std::map<int, int>>()) {}

ViewLabelGenerator::ViewLabelGenerator(const ViewLabelGenerator& other) = default;

ViewLabelGenerator& ViewLabelGenerator::operator=(const ViewLabelGenerator& other) = default;

ViewLabelGenerator::~ViewLabelGenerator() = default;

// "12b" gives 12 and "b12" gives the fallback. strtoll stops at the limits of long long, so even
// longer numbers end in the range checks below.
int ViewLabelGenerator::LeadingNumber(const std::string& label, int fallback) {
    const char* start = label.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start)
        return fallback;
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

// With the counter at 5, "7a" raises it to 7 and "3" leaves it at 5; after "7a", Next gives 8.
void ViewLabelGenerator::Reserve(const std::string& label, int layoutType) {
    const int number = LeadingNumber(label, 1);
    const auto counter = m_Counters->find(layoutType);
    if (counter == m_Counters->end())
        m_Counters->emplace(layoutType, number);
    else if (number > counter->second)
        counter->second = number;
}

std::string ViewLabelGenerator::Next(int layoutType) {
    const auto counter = m_Counters->find(layoutType);
    if (counter == m_Counters->end())
        return std::to_string(m_Counters->emplace(layoutType, 1).first->second);
    if (counter->second < INT_MAX)
        ++counter->second;
    return std::to_string(counter->second);
}

void ViewLabelGenerator::Clear(int layoutType) {
    m_Counters->erase(layoutType);
}

bool ViewLabelGenerator::HasCounter(int layoutType) const {
    return m_Counters->count(layoutType) != 0;
}

int ViewLabelGenerator::GetCounter(int layoutType) const {
    const auto counter = m_Counters->find(layoutType);
    return counter != m_Counters->end() ? counter->second : 0;
}

// The contents are copied, not the pointer, so that the copies sharing this map see the new
// counters too.
void ViewLabelGenerator::TakeCounters(const ViewLabelGenerator& other) {
    if (other.m_Counters != m_Counters)
        *m_Counters = *other.m_Counters;
}

} // namespace Visualization::GraphicObjects
