#include "DataTypes/PatientOrientationSetDataType.h"

namespace Orvane::DataModule {

namespace {
constexpr PatientOrientationRank::Enum kRanks[] = {
    PatientOrientationRank::Primary, PatientOrientationRank::Secondary, PatientOrientationRank::Tertiary};

bool IsRank(PatientOrientationRank::Enum rank) {
    return rank >= PatientOrientationRank::Primary && rank <= PatientOrientationRank::Tertiary;
}
} // namespace

PatientOrientationSetDataType::PatientOrientationSetDataType(const PatientOrientationSetDataType& other) {
    *this = other;
}

PatientOrientationSetDataType&
PatientOrientationSetDataType::operator=(const PatientOrientationSetDataType& other) {
    if (this != &other) {
        Clear();
        for (const auto rank : kRanks) {
            m_Letters[rank] = other.m_Letters.GetValue(rank);
        }
    }
    return *this;
}

PatientOrientationSetDataType::~PatientOrientationSetDataType() {
    PatientOrientationSetDataType::Clear();
}

void PatientOrientationSetDataType::Clear() {
    for (const auto rank : kRanks) {
        m_Letters[rank].SetNull();
    }
}

void PatientOrientationSetDataType::SetValue(const PatientOrientation::Enum& value) {
    Clear();
    m_Letters[PatientOrientationRank::Primary].SetValue(value);
}

void PatientOrientationSetDataType::SetValue(const Letter& letter) {
    m_Letters[PatientOrientationRank::Primary] = letter;
}

void PatientOrientationSetDataType::Append(const PatientOrientation::Enum& value) {
    for (const auto rank : kRanks) {
        if (m_Letters.GetValue(rank).IsNull()) {
            m_Letters[rank].SetValue(value);
            return;
        }
    }
}

PatientOrientationSetDataType::Letter&
PatientOrientationSetDataType::operator[](PatientOrientationRank::Enum rank) {
    return m_Letters[IsRank(rank) ? rank : PatientOrientationRank::Primary];
}

PatientOrientation::Enum PatientOrientationSetDataType::GetPrimary() const {
    return GetLetter(PatientOrientationRank::Primary);
}

PatientOrientation::Enum PatientOrientationSetDataType::GetLetter(PatientOrientationRank::Enum rank) const {
    if (!IsRank(rank) || !m_Letters.Contains(rank)) {
        return PatientOrientation::Unknown;
    }
    return m_Letters.GetValue(rank).GetValue();
}

bool PatientOrientationSetDataType::Contains(const PatientOrientation::Enum& value) const {
    for (const auto rank : kRanks) {
        const Letter& letter = m_Letters.GetValue(rank);
        if (!letter.IsNull() && letter.GetValue() == value) {
            return true;
        }
    }
    return false;
}

bool PatientOrientationSetDataType::IsNull() const {
    for (const auto rank : kRanks) {
        if (!m_Letters.GetValue(rank).IsNull()) {
            return false;
        }
    }
    return true;
}

void PatientOrientationSetDataType::FromString(const std::string& text) {
    Clear();
    for (std::size_t i = 0; i < text.size() && i < 3; ++i) {
        m_Letters[kRanks[i]].FromString(text.substr(i, 1));
    }
}

std::string PatientOrientationSetDataType::ToString() const {
    std::string text;
    for (const auto rank : kRanks) {
        const Letter& letter = m_Letters.GetValue(rank);
        if (!letter.IsNull()) {
            text += letter.ToString();
        }
    }
    return text;
}

std::string PatientOrientationSetDataType::ToDisplayString() const {
    std::string displays;
    for (const auto rank : kRanks) {
        const Letter& letter = m_Letters.GetValue(rank);
        if (!letter.IsNull()) {
            displays += (displays.empty() ? "" : ", ") + letter.ToDisplayString();
        }
    }
    return "'" + ToString() + "' (" + displays + ")";
}

PatientOrientationSetDataType PatientOrientationSetDataType::GetOpposite() const {
    PatientOrientationSetDataType opposite;
    for (const auto rank : kRanks) {
        const Letter& letter = m_Letters.GetValue(rank);
        if (!letter.IsNull()) {
            opposite.m_Letters[rank].SetValue(PatientOrientation::Opposite(letter.GetValue()));
        }
    }
    return opposite;
}

} // namespace Orvane::DataModule
