#pragma once

#include <string>

#include "DataTypes/ImageBoxDataType.h"
#include "DataTypes/ReportItemList.h"
#include "DataTypes/TextBoxDataType.h"

namespace Orvane::DataModule {

// One page of a report: its image boxes and text boxes by index, and a flag.
class ReportPageDataType {
public:
    using ImageBoxList = ReportItemList<ImageBoxDataType>;
    using TextBoxList = ReportItemList<TextBoxDataType>;

    ReportPageDataType() = default;
    ReportPageDataType(const ReportPageDataType& other);
    virtual ~ReportPageDataType();

    // The target's earlier boxes are gone, also under indexes the source does not use.
    ReportPageDataType& operator=(const ReportPageDataType& other);
    // No box, flag false.
    void Clear();
    // A page is null exactly when it holds no box.
    bool IsNull() const;
    std::string ToString() const { return "..."; }

    bool GetFlag() const { return m_Flag; }
    void SetFlag(bool flag) { m_Flag = flag; }

    ImageBoxList ImageBoxes;
    TextBoxList TextBoxes;

private:
    bool m_Flag = false;
};

// The pages of a report by index.
using ReportPageList = ReportItemList<ReportPageDataType>;

} // namespace Orvane::DataModule
