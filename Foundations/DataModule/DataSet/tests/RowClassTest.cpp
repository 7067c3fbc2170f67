#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedPDFSeriesDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PresentationStateSeriesDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;

namespace {

// The values one class of the hierarchy declares: how the test sets some of them, and whether
// they hold what was set, are all null again, or are as a new row has them (null unless told).
struct Level {
    const char* name;
    void (*fill)(DataRow&);
    bool (*holdsFill)(const DataRow&);
    bool (*isNull)(const DataRow&);
    bool (*isNew)(const DataRow&) = nullptr;
};

template <typename RowT> const RowT& As(const DataRow& row) {
    return dynamic_cast<const RowT&>(row);
}
template <typename RowT> RowT& As(DataRow& row) {
    return dynamic_cast<RowT&>(row);
}

const Level kPatient = {
    "patient",
    [](DataRow& row) {
        auto& p = As<PatientDataRow>(row);
        p.m_PatientID.SetValue("P-7");
        p.m_PatientName.GetRepresentation(0)[PersonNameComponent::FamilyName].SetValue("Doe");
        p.m_OtherPatientIDs[1].SetValue("other");
        p.m_PatientSize.SetValue(1.75);
        p.m_PregnancyStatus.FromNumber(2);
        p.m_Flag.SetValue(true);
    },
    [](const DataRow& row) {
        const auto& p = As<PatientDataRow>(row);
        return p.m_PatientID.ToString() == "P-7" && !p.m_PatientName.IsNull() &&
               p.m_OtherPatientIDs.GetValue(1).ToString() == "other" && p.m_PatientSize == 1.75 &&
               p.m_PregnancyStatus == PregnancyStatus::PossiblyPregnant && p.m_Flag == true;
    },
    [](const DataRow& row) {
        const auto& p = As<PatientDataRow>(row);
        return p.m_PatientID.IsNull() && p.m_PatientName.IsNull() && p.m_OtherPatientIDs.Count() == 0 &&
               p.m_PatientSize.IsNull() && p.m_PatientSize.GetValue() == 0.0 &&
               p.m_PregnancyStatus.IsNull() && p.m_PregnancyStatus.GetValue() == PregnancyStatus::Unknown &&
               p.m_Flag.IsNull();
    },
};

const Level kStudy = {
    "study",
    [](DataRow& row) {
        auto& s = As<StudyDataRow>(row);
        s.m_StudyInstanceUID.SetValue("1.2.3");
        s.m_StudyID.SetValue("S-1");
        s.m_ProcedureCodeSequence[0].m_CodeValue.SetValue("PROC");
    },
    [](const DataRow& row) {
        const auto& s = As<StudyDataRow>(row);
        return s.m_StudyInstanceUID == std::string("1.2.3") && s.m_StudyID.ToString() == "S-1" &&
               s.m_ProcedureCodeSequence.GetValue(0).m_CodeValue.ToString() == "PROC";
    },
    [](const DataRow& row) {
        const auto& s = As<StudyDataRow>(row);
        return s.m_StudyInstanceUID.IsNull() && s.m_StudyID.IsNull() &&
               s.m_ProcedureCodeSequence.Count() == 0;
    },
};

const Level kSeries = {
    "series",
    [](DataRow& row) {
        auto& s = As<SeriesDataRow>(row);
        s.m_Modality.SetValue(Modality::PR);
        s.m_SeriesInstanceUID.SetValue("1.2.3.4");
        s.m_SeriesNumber.SetValue(12);
        s.m_SeriesDescription.SetValue("pano");
        s.m_OperatorsName[0].GetRepresentation(0)[PersonNameComponent::FamilyName].SetValue("Op");
    },
    [](const DataRow& row) {
        const auto& s = As<SeriesDataRow>(row);
        return s.m_Modality == Modality::PR && s.m_SeriesInstanceUID == std::string("1.2.3.4") &&
               s.m_SeriesNumber == 12 && s.m_SeriesDescription.ToString() == "pano" &&
               s.m_OperatorsName.Count() == 1;
    },
    [](const DataRow& row) {
        const auto& s = As<SeriesDataRow>(row);
        return s.m_Modality.IsNull() && s.m_Modality.GetValue() == Modality::Unknown &&
               s.m_SeriesInstanceUID.IsNull() && s.m_SeriesNumber.IsNull() &&
               s.m_SeriesNumber.GetValue() == 0 && s.m_SeriesDescription.IsNull() &&
               s.m_OperatorsName.Count() == 0;
    },
    // The subclasses preset their modality.
    [](const DataRow& row) {
        const auto& s = As<SeriesDataRow>(row);
        return s.m_SeriesInstanceUID.IsNull() && s.m_SeriesNumber.IsNull() &&
               s.m_SeriesDescription.IsNull() && s.m_OperatorsName.Count() == 0 &&
               s.m_RelatedSeriesSequence.Count() == 0;
    },
};

const Level kDxSeries = {
    "DX series",
    [](DataRow& row) {
        auto& s = As<DxSeriesDataRow>(row);
        s.m_PresentationIntentType.FromString("FOR PRESENTATION");
        s.m_FrameOfReferenceUID.SetValue("1.2.9");
        s.m_PositionReferenceIndicator.SetValue("jaw");
    },
    [](const DataRow& row) {
        const auto& s = As<DxSeriesDataRow>(row);
        return !s.m_PresentationIntentType.IsNull() && s.m_FrameOfReferenceUID == std::string("1.2.9") &&
               s.m_PositionReferenceIndicator.ToString() == "jaw";
    },
    [](const DataRow& row) {
        const auto& s = As<DxSeriesDataRow>(row);
        return s.m_PresentationIntentType.IsNull() && s.m_FrameOfReferenceUID.IsNull() &&
               s.m_PositionReferenceIndicator.IsNull();
    },
};

template <typename RowT> Level FrameOfReferenceLevel() {
    return {
        "frame of reference",
        [](DataRow& row) {
            auto& s = As<RowT>(row);
            s.m_FrameOfReferenceUID.SetValue("1.2.8");
            s.m_PositionReferenceIndicator.SetValue("nasion");
        },
        [](const DataRow& row) {
            const auto& s = As<RowT>(row);
            return s.m_FrameOfReferenceUID == std::string("1.2.8") &&
                   s.m_PositionReferenceIndicator.ToString() == "nasion";
        },
        [](const DataRow& row) {
            const auto& s = As<RowT>(row);
            return s.m_FrameOfReferenceUID.IsNull() && s.m_PositionReferenceIndicator.IsNull();
        },
    };
}

const Level kCrSeries = {
    "CR series",
    [](DataRow& row) {
        auto& s = As<CrSeriesDataRow>(row);
        s.m_ViewPosition.FromString("AP");
        s.m_FilterType.SetValue("Cu");
        s.m_PlateType.SetValue("plate");
    },
    [](const DataRow& row) {
        const auto& s = As<CrSeriesDataRow>(row);
        return !s.m_ViewPosition.IsNull() && s.m_FilterType.ToString() == "Cu" &&
               s.m_PlateType.ToString() == "plate";
    },
    [](const DataRow& row) {
        const auto& s = As<CrSeriesDataRow>(row);
        return s.m_ViewPosition.IsNull() && s.m_FilterType.IsNull() && s.m_PlateType.IsNull();
    },
};

const Level kInstance = {
    "instance",
    [](DataRow& row) {
        auto& i = As<InstanceDataRow>(row);
        i.m_SOPInstanceUID.SetValue("1.2.3.4.5");
        i.m_InstanceNumber.SetValue(4);
        i.m_CustomData["KEY"] = PointerDataType(std::string("value"));
        i.m_SourceFile.SetValue("/data/a.dcm");
        i.m_FileMetaInformation.TransferSyntaxUID.SetValue(TransferSyntax::ExplicitVRLittleEndian);
        i.m_TransferStatus.SetValue(TransferStatus::Success);
        i.m_TransferErrorText.SetValue("none");
    },
    [](const DataRow& row) {
        const auto& i = As<InstanceDataRow>(row);
        return i.m_SOPInstanceUID == std::string("1.2.3.4.5") && i.m_InstanceNumber == 4 &&
               i.m_CustomData.GetValue("KEY").GetBytes() == "value" &&
               i.m_SourceFile.ToString() == "/data/a.dcm" &&
               !i.m_FileMetaInformation.TransferSyntaxUID.IsNull() &&
               i.m_TransferStatus == TransferStatus::Success && i.m_TransferErrorText.ToString() == "none";
    },
    [](const DataRow& row) {
        const auto& i = As<InstanceDataRow>(row);
        return i.m_SOPInstanceUID.IsNull() && i.m_InstanceNumber.IsNull() && i.m_CustomData.Count() == 0 &&
               i.m_SpecificCharacterSet.Count() == 0 && i.m_SourceFile.IsNull() &&
               i.m_FileMetaInformation.TransferSyntaxUID.IsNull() && i.m_TransferStatus.IsNull() &&
               i.m_TransferStatus.GetValue() == TransferStatus::New && i.m_TransferErrorText.IsNull();
    },
    // New for transfer, in the default repertoire.
    [](const DataRow& row) {
        const auto& i = As<InstanceDataRow>(row);
        return i.m_SOPInstanceUID.IsNull() && i.m_InstanceNumber.IsNull() && i.m_CustomData.Count() == 0 &&
               i.m_SpecificCharacterSet.Count() == 1 && i.m_SourceFile.IsNull() &&
               i.m_FileMetaInformation.TransferSyntaxUID.IsNull() && !i.m_TransferStatus.IsNull() &&
               i.m_TransferStatus.GetValue() == TransferStatus::New && i.m_TransferErrorText.IsNull();
    },
};

// The SOP class a table stamps on series, equipment and instance rows, or null for other rows.
CodedStringDataType<SOPClass::Enum>* StampOf(DataRow& row) {
    if (auto* series = dynamic_cast<SeriesDataRow*>(&row)) {
        return &series->m_SOPClassUID;
    }
    if (auto* instance = dynamic_cast<InstanceDataRow*>(&row)) {
        return &instance->m_SOPClassUID;
    }
    return nullptr;
}

template <typename RowT> struct Traits;

#define ORVANE_ROW_TRAITS(RowT, TypeV, CategoryV, OwnV, ...)                                                 \
    template <> struct Traits<RowT> {                                                                        \
        static constexpr int32_t type = TypeV;                                                               \
        static constexpr DataRowCategory::Enum category = CategoryV;                                         \
        /* How many of the last levels the class declares itself. */                                         \
        static constexpr std::size_t own = OwnV;                                                             \
        static std::vector<Level> Levels() { return {__VA_ARGS__}; }                                         \
    }

ORVANE_ROW_TRAITS(PatientDataRow, 1, DataRowCategory::Patient, 1, kPatient);
ORVANE_ROW_TRAITS(StudyDataRow, 2, DataRowCategory::Study, 1, kStudy);
ORVANE_ROW_TRAITS(SeriesDataRow, 3, DataRowCategory::Series, 1, kSeries);
ORVANE_ROW_TRAITS(DxSeriesDataRow, 4, DataRowCategory::Series, 1, kSeries, kDxSeries);
ORVANE_ROW_TRAITS(IoSeriesDataRow, 5, DataRowCategory::Series, 0, kSeries, kDxSeries);
ORVANE_ROW_TRAITS(CtSeriesDataRow, 6, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<CtSeriesDataRow>());
ORVANE_ROW_TRAITS(CrSeriesDataRow, 7, DataRowCategory::Series, 1, kSeries, kCrSeries);
ORVANE_ROW_TRAITS(ScSeriesDataRow, 8, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<ScSeriesDataRow>());
ORVANE_ROW_TRAITS(XRay3DCraniofacialSeriesDataRow, 9, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<XRay3DCraniofacialSeriesDataRow>());
ORVANE_ROW_TRAITS(PresentationStateSeriesDataRow, 10, DataRowCategory::Series, 0, kSeries);
ORVANE_ROW_TRAITS(EncapsulatedPDFSeriesDataRow, 11, DataRowCategory::Series, 0, kSeries);
ORVANE_ROW_TRAITS(InstanceDataRow, 16, DataRowCategory::Instance, 1, kInstance);

template <typename RowT> class RowClass : public ::testing::Test {
protected:
    void FillAll(DataRow& row) {
        for (const Level& level : Traits<RowT>::Levels()) {
            level.fill(row);
        }
    }
};

using RowClasses =
    ::testing::Types<PatientDataRow, StudyDataRow, SeriesDataRow, DxSeriesDataRow, IoSeriesDataRow,
                     CtSeriesDataRow, CrSeriesDataRow, ScSeriesDataRow, XRay3DCraniofacialSeriesDataRow,
                     PresentationStateSeriesDataRow, EncapsulatedPDFSeriesDataRow, InstanceDataRow>;
TYPED_TEST_SUITE(RowClass, RowClasses);

} // namespace

TYPED_TEST(RowClass, NewRowHasItsTypeCategoryAndNullValues) {
    TypeParam row;
    EXPECT_EQ(row.GetRowType(), Traits<TypeParam>::type);
    EXPECT_EQ(row.GetCategory(), Traits<TypeParam>::category);
    EXPECT_EQ(row.GetState(), DataRowState::Unset);
    for (const Level& level : Traits<TypeParam>::Levels()) {
        EXPECT_TRUE((level.isNew != nullptr ? level.isNew : level.isNull)(row)) << level.name;
    }
    if (auto* stamp = StampOf(row)) {
        EXPECT_TRUE(stamp->IsNull());
    }
}

TYPED_TEST(RowClass, ClearFalseNullsOnlyTheClassesOwnValues) {
    int deletions = 0;
    TypeParam row;
    row.SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    this->FillAll(row);
    if (auto* stamp = StampOf(row)) {
        stamp->SetValue(SOPClass::CTImageStorage);
    }
    row.Clear(false);

    const auto levels = Traits<TypeParam>::Levels();
    const std::size_t firstOwn = levels.size() - Traits<TypeParam>::own;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i < firstOwn) {
            EXPECT_TRUE(levels[i].holdsFill(row)) << levels[i].name << " belongs to a base class";
        } else {
            EXPECT_TRUE(levels[i].isNull(row)) << levels[i].name;
        }
    }
    EXPECT_NE(row.GetCustomData(), nullptr);
    if (auto* stamp = StampOf(row)) {
        EXPECT_EQ(stamp->GetValue(), SOPClass::CTImageStorage) << "a row keeps the SOP class it was made for";
    }
}

TYPED_TEST(RowClass, ClearTrueNullsEverythingAndReleasesCustomData) {
    int deletions = 0;
    TypeParam row;
    row.SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    this->FillAll(row);
    row.Clear();
    for (const Level& level : Traits<TypeParam>::Levels()) {
        EXPECT_TRUE(level.isNull(row)) << level.name;
    }
    EXPECT_EQ(row.GetCustomData(), nullptr);
    EXPECT_EQ(deletions, 1);
}

TYPED_TEST(RowClass, AssignmentCopiesValuesButNotTheRowsBookkeeping) {
    int deletions = 0;
    DataTableInterface<TypeParam> table("Rows");
    TypeParam* target = table.NewRow();
    ASSERT_TRUE(table.AddRow(target, false));
    ASSERT_TRUE(target->SetModified());
    target->SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    const DataRow::CustomData* customData = target->GetCustomData();
    if (auto* stamp = StampOf(*target)) {
        stamp->SetValue(SOPClass::DigitalXRayImageStorage_ForPresentation);
    }

    TypeParam source;
    this->FillAll(source);
    if (auto* stamp = StampOf(source)) {
        stamp->SetValue(SOPClass::CTImageStorage);
    }
    *target = source;

    for (const Level& level : Traits<TypeParam>::Levels()) {
        EXPECT_TRUE(level.holdsFill(*target)) << level.name;
    }
    EXPECT_EQ(target->GetRowType(), Traits<TypeParam>::type);
    EXPECT_EQ(target->GetTable(), &table);
    EXPECT_EQ(target->GetState(), DataRowState::Added);
    EXPECT_EQ(target->GetCustomData(), customData);
    EXPECT_EQ(deletions, 0);
    if (auto* stamp = StampOf(*target)) {
        EXPECT_EQ(stamp->GetValue(), SOPClass::DigitalXRayImageStorage_ForPresentation);
    }
}

TEST(RowDefaults, ModalityPresetsOfTheSeriesClasses) {
    struct Case {
        std::unique_ptr<SeriesDataRow> row;
        Modality::Enum modality;
    };
    Case cases[] = {
        {std::make_unique<DxSeriesDataRow>(), Modality::DX},
        {std::make_unique<IoSeriesDataRow>(), Modality::IO},
        {std::make_unique<CtSeriesDataRow>(), Modality::CT},
        {std::make_unique<CrSeriesDataRow>(), Modality::CR},
        {std::make_unique<ScSeriesDataRow>(), Modality::OT},
        {std::make_unique<XRay3DCraniofacialSeriesDataRow>(), Modality::DX},
        {std::make_unique<PresentationStateSeriesDataRow>(), Modality::PR},
        {std::make_unique<EncapsulatedPDFSeriesDataRow>(), Modality::DOC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DataRowTypeToString(c.row->GetRowType()));
        EXPECT_FALSE(c.row->m_Modality.IsNull());
        EXPECT_EQ(c.row->m_Modality.GetValue(), c.modality);
        EXPECT_EQ(c.row->m_Modality.GetDefault(), Modality::Unknown);
    }
    SeriesDataRow plain;
    EXPECT_TRUE(plain.m_Modality.IsNull());
    EXPECT_EQ(plain.m_Modality.GetValue(), Modality::Unknown);
    DxSeriesDataRow dx;
    dx.Clear();
    EXPECT_TRUE(dx.m_Modality.IsNull());
    EXPECT_EQ(dx.m_Modality.GetValue(), Modality::Unknown);
}

TEST(RowDefaults, NewRowsReadFreshUIDsOfTheirKindWhileNull) {
    const std::string root = UIDGenerator::DefaultRoot();
    SeriesDataRow series;
    SeriesDataRow otherSeries;
    StudyDataRow study;
    StudyDataRow otherStudy;
    InstanceDataRow instance;
    InstanceDataRow otherInstance;
    struct Case {
        const UIDDataType& uid;
        const UIDDataType& other;
        int type;
    };
    const Case cases[] = {
        {series.m_SeriesInstanceUID, otherSeries.m_SeriesInstanceUID, UIDGenerator::Series},
        {study.m_StudyInstanceUID, otherStudy.m_StudyInstanceUID, UIDGenerator::Study},
        {instance.m_SOPInstanceUID, otherInstance.m_SOPInstanceUID, UIDGenerator::SOPInstance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_TRUE(c.uid.IsNull());
        EXPECT_EQ(c.uid.GetValue().rfind(root + "." + std::to_string(c.type) + ".", 0), 0u)
            << c.uid.GetValue();
        EXPECT_NE(c.uid.GetValue(), c.other.GetValue());
    }
    const std::string generated = instance.m_SOPInstanceUID.GetValue();
    instance.Clear();
    EXPECT_EQ(instance.m_SOPInstanceUID.GetValue(), generated);
    EXPECT_EQ(instance.m_SOPInstanceUID.GetDefault(), generated);
}

TEST(RowDefaults, AssigningANullUIDKeepsTheTargetsOwnDefault) {
    SeriesDataRow source;
    SeriesDataRow target;
    target.m_SeriesInstanceUID.SetValue("1.2.3");
    const std::string targetDefault = target.m_SeriesInstanceUID.GetDefault();
    target = source;
    EXPECT_TRUE(target.m_SeriesInstanceUID.IsNull());
    EXPECT_EQ(target.m_SeriesInstanceUID.GetValue(), targetDefault);
    EXPECT_NE(target.m_SeriesInstanceUID.GetValue(), source.m_SeriesInstanceUID.GetValue());
}

TEST(RowDefaults, NewInstanceIsNewForTransferAndInTheDefaultRepertoire) {
    InstanceDataRow row;
    EXPECT_FALSE(row.m_TransferStatus.IsNull());
    EXPECT_EQ(row.m_TransferStatus.GetValue(), TransferStatus::New);
    ASSERT_EQ(row.m_SpecificCharacterSet.Count(), 1u);
    EXPECT_EQ(row.m_SpecificCharacterSet.GetValue(0).GetValue(), CharSet::DefaultRepertoire);
    EXPECT_FALSE(row.m_SpecificCharacterSet.IsSpecific(true));
    row.Clear();
    EXPECT_TRUE(row.m_TransferStatus.IsNull());
    EXPECT_EQ(row.m_TransferStatus.GetValue(), TransferStatus::New);
}

TEST(InstanceCustomData, BuffersAreSharedByAssignmentAndOutliveTheSource) {
    const std::string bytes(1000, 'x');
    auto source = std::make_unique<InstanceDataRow>();
    source->m_CustomData["MESH_BUFFER_1"] = PointerDataType(bytes);
    source->m_CustomData.SetModified(true);
    InstanceDataRow target;
    target.m_CustomData["OLD"] = PointerDataType(std::string("old"));
    target = *source;
    const void* shared = source->m_CustomData.GetValue("MESH_BUFFER_1").GetData();
    EXPECT_EQ(target.m_CustomData.GetValue("MESH_BUFFER_1").GetData(), shared) << "shared, not copied";
    EXPECT_FALSE(target.m_CustomData.Contains("OLD"));
    EXPECT_TRUE(target.m_CustomData.IsModified());
    source.reset();
    EXPECT_EQ(target.m_CustomData.GetValue("MESH_BUFFER_1").GetBytes(), bytes);
}

TEST(InstanceCustomData, LookupWithoutInsertAndDisplayText) {
    InstanceDataRow row;
    EXPECT_TRUE(row.m_CustomData.GetValue("ABSENT").IsNull());
    EXPECT_EQ(row.m_CustomData.Count(), 0u);
    row.m_CustomData["B"];
    EXPECT_EQ(row.m_CustomData.Count(), 1u);
    EXPECT_TRUE(row.m_CustomData.GetValue("B").IsNull());
    row.m_CustomData["A"] = PointerDataType(std::string("abc"));
    const std::string text = row.m_CustomData.ToString("; ");
    EXPECT_EQ(text.rfind("[A] [3 bytes @ 0x", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 9), "]; [B] []") << text;
}
