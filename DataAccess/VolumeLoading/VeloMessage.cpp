/*
 * Assignment goes through Set, which empties the timestamp, so a message reused after a delivery
 * waits for its own delivery again, just as a freshly copied one does, whose timestamp starts out
 * empty.
 */
#include "VolumeLoading/VeloMessage.h"

VeloMessage::VeloMessage(const int& category, const std::string& text, const double& progress)
    : m_Category(category), m_Text(text), m_Progress(progress) {}

VeloMessage::VeloMessage(const VeloMessage& other)
    : m_Category(other.m_Category), m_Text(other.m_Text), m_Progress(other.m_Progress) {}

VeloMessage& VeloMessage::operator=(const VeloMessage& other) {
    Set(other.m_Category, other.m_Text, other.m_Progress);
    return *this;
}

bool VeloMessage::Set(const int& category, const std::string& text, const double& progress) {
    m_Category = category;
    m_Text = text;
    m_Progress = progress;
    m_Timestamp.clear();
    return true;
}
