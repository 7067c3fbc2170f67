#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/EncapsulatedPDFSeriesDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/PresentationStateSeriesDataRow.h"
#include "DataSet/ReportDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "ScopedTempDir.h"

using namespace Orvane::DataModule;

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

TEST(ImageRow, ClearAndAssignmentKeepTheAnnotationDrawing) {
    ImageDataRow row;
    row.m_DrawDataBuffer = PointerDataType(std::string("drawing"));
    row.m_DrawDataBufferLength.SetValue(7);
    row.m_ImageFileVersion.SetValue("6.0");
    row.m_ImageComments.SetValue("comment");
    row.Clear();
    EXPECT_EQ(row.m_DrawDataBuffer.GetBytes(), "drawing");
    EXPECT_EQ(row.m_DrawDataBufferLength.GetValue(), 7);
    EXPECT_EQ(row.m_ImageFileVersion.ToString(), "6.0");
    EXPECT_TRUE(row.m_ImageComments.IsNull());

    ImageDataRow source;
    source.m_DrawDataBuffer = PointerDataType(std::string("other"));
    source.m_ImageComments.SetValue("from source");
    row = source;
    EXPECT_EQ(row.m_DrawDataBuffer.GetBytes(), "drawing");
    EXPECT_EQ(row.m_ImageFileVersion.ToString(), "6.0");
    EXPECT_EQ(row.m_ImageComments.ToString(), "from source");
}

TEST(ImageRow, IconStaysFlaggedAsIconAfterClear) {
    ImageDataRow row;
    ASSERT_TRUE(row.m_IconImage.m_Icon);
    EXPECT_FALSE(row.m_ImagePixel.m_Icon);
    row.m_IconImage.m_Rows.SetValue(64);
    row.Clear();
    EXPECT_TRUE(row.m_IconImage.m_Rows.IsNull());
    EXPECT_TRUE(row.m_IconImage.m_Icon)
        << "a row filled again must write its icon inside the Icon Image Sequence";
    EXPECT_FALSE(row.m_ImagePixel.m_Icon);
}

TEST(RowDefaults, BooleanValuesWriteTheirOwnCodeWords) {
    ImageDataRow image;
    DxEquipmentDataRow equipment;
    struct Case {
        BooleanDataType& value;
        const char* yes;
    };
    Case cases[] = {
        {image.m_QualityControlImage, "YES"},  {image.m_BurnedInAnnotation, "YES"},
        {image.m_LossyImageCompression, "01"}, {image.m_MirrorEffect, "YES"},
        {image.m_InverseVideo, "01"},          {equipment.m_FieldOfViewHorizontalFlip, "YES"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.yes);
        EXPECT_TRUE(c.value.IsNull());
        c.value.SetValue(true);
        EXPECT_EQ(c.value.ToString(), c.yes);
    }
}

TEST(RowDefaults, APlainPresentationStateReferencesNothing) {
    PresentationStateDataRow state;
    InstanceDataRow image;
    UIDDataType series("1.2.3");
    UIDDataType instance("1.2.3.4");
    PresentationStateDataRow::FrameNumbers frames;
    frames[0].SetValue(1);
    EXPECT_FALSE(state.AddReferencedImage(series, instance, SOPClass::CTImageStorage, frames));
    EXPECT_FALSE(state.AddReferencedImage(series, instance, SOPClass::CTImageStorage, 1u));
    EXPECT_FALSE(state.AddReferencedImage(series, instance, SOPClass::CTImageStorage));
    EXPECT_FALSE(state.AddReferencedImage(image, frames));
    EXPECT_FALSE(state.AddReferencedImage(image, 1u));
    EXPECT_FALSE(state.AddReferencedImage(image));
    EXPECT_FALSE(state.IsImageReferenced(instance, 1u));
    EXPECT_FALSE(state.IsImageReferenced(instance));
    EXPECT_FALSE(state.IsImageReferenced(image, 1u));
    EXPECT_FALSE(state.IsImageReferenced(image));
    EXPECT_EQ(DataRowTypeToString(ReportDataRow().GetRowType()), "Generam Report");
}

TEST(EncapsulatedDocument, BytesAreSharedByAssignmentAndGoThroughFiles) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("document.pdf");
    const std::string copyPath = folder.File("copy.pdf");
    EncapsulatedDocumentDataRow row;
    EXPECT_FALSE(row.LoadDocument(folder.File("missing.pdf")));
    EXPECT_TRUE(row.m_EncapsulatedDocument.IsNull());
    EXPECT_FALSE(row.SaveDocument(path)) << "nothing to save";

    row.m_EncapsulatedDocument = PointerDataType(std::string("%PDF-1.4 body"));
    ASSERT_TRUE(row.SaveDocument(path));
    EncapsulatedDocumentDataRow loaded;
    ASSERT_TRUE(loaded.LoadDocument(path));
    EXPECT_EQ(loaded.m_EncapsulatedDocument.GetBytes(), "%PDF-1.4 body");

    EncapsulatedDocumentDataRow copy;
    copy = loaded;
    EXPECT_EQ(copy.m_EncapsulatedDocument.GetData(), loaded.m_EncapsulatedDocument.GetData());
    ASSERT_TRUE(copy.SaveDocument(copyPath));
    EncapsulatedDocumentDataRow reread;
    ASSERT_TRUE(reread.LoadDocument(copyPath));
    EXPECT_EQ(reread.m_EncapsulatedDocument.GetBytes(), "%PDF-1.4 body");
}
