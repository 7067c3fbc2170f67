/*
 * Builds small documents for control tests and plays the dialogs. A FakeDialogs installs itself as
 * the dialog service, and the fakes it makes hold a reference to it: they take their answers from
 * its public fields and leave there what they were given and how often they were shown. A case
 * therefore sets the fields, runs the command and then checks the records. The FakeDialogs has to
 * outlive each dialog it made.
 */
#include "ControlTesting.h"

#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Document/ParamText.h"

using namespace FcLib;

namespace FcControlTest {

namespace {

// Each picture is a newly made frame, so no two images of a container share their data.
std::shared_ptr<ImageContainer> Pictures(int images, int width, int height) {
    std::vector<std::shared_ptr<ImageData>> frames;
    for (int i = 0; i < images; ++i)
        frames.push_back(FcTest::Frame(width, height, 1.0, 1.0));
    return FcTest::Container(frames);
}

class FakeSelector : public IImagesSelector {
public:
    FakeSelector(FakeDialogs& owner, std::shared_ptr<ImageContainer> container)
        : m_Owner(owner), m_Container(std::move(container)) {}
    // The count stays 0 until this runs, so a command that left it out would see no images and
    // never reach ShowModal.
    void Prepare() override { m_Count = m_Container != nullptr ? m_Container->GetFrameCount() : 0; }
    int GetImageCount() const override { return m_Count; }
    void SetColour(const wxColour&) override {}
    wxColour GetColour() const override { return m_Owner.colour; }
    void SetGrid(int rows, int columns, int maxRows, int maxColumns) override {
        // Kept in the owner because the command destroys its selector before the case can look at
        // it.
        m_Owner.offeredRows = rows;
        m_Owner.offeredColumns = columns;
        m_Owner.offeredMaxRows = maxRows;
        m_Owner.offeredMaxColumns = maxColumns;
    }
    bool IsAutomaticLayout() const override { return m_Owner.automaticLayout; }
    bool GetGrid(int& rows, int& columns) const override {
        // Both values are written whatever the answer, so the caller has to go by the result: with
        // gridGiven false they mean nothing.
        rows = m_Owner.gridRows;
        columns = m_Owner.gridColumns;
        return m_Owner.gridGiven;
    }
    std::vector<int> GetSelection() const override { return m_Owner.selection; }
    int ShowModal() override {
        ++m_Owner.selectorShown;
        return m_Owner.selectorAnswer;
    }

private:
    FakeDialogs& m_Owner;
    std::shared_ptr<ImageContainer> m_Container;
    int m_Count = 0;
};

class FakeMagnifier : public IImageMagnifier {
public:
    explicit FakeMagnifier(FakeDialogs& owner) : m_Owner(owner) {}
    void SetImage(ParameterFrameImage* frame, int index) override {
        m_Frame = frame;
        m_Index = index;
    }
    int ShowModal() override {
        // Recorded before the hook runs; a -1 in the list shows that SetImage was never called.
        m_Owner.magnifiedIndices.push_back(m_Index);
        // An unset hook plays a user who changes nothing; calling an empty std::function would
        // throw.
        if (m_Owner.whileMagnifying)
            m_Owner.whileMagnifying(m_Frame, m_Index);
        return m_Owner.magnifierAnswer;
    }

private:
    FakeDialogs& m_Owner;
    ParameterFrameImage* m_Frame = nullptr;
    int m_Index = -1;
};

// Edits a copy of the frame of its own, as the dialog does.
class FakeTextMagnifier : public ITextMagnifier {
public:
    explicit FakeTextMagnifier(FakeDialogs& owner)
        : m_Owner(owner), m_Copy(nullptr, static_cast<DataObjectPool*>(nullptr), nullptr) {}
    // Copies the values one by one, so edits made while the dialog shows land in m_Copy and the
    // frame itself stays as it was. The code under test has to fetch them through GetEditedFrame.
    void LoadFrame(ParameterFrameText* frame) override {
        m_Copy.SetFont(frame->GetFont());
        m_Copy.SetMultiLine(frame->IsMultiLine());
        m_Copy.SetAlignment(frame->GetAlignment());
        m_Copy.SetTextColour(frame->GetTextColour());
        m_Copy.SetBackgroundColour(frame->GetBackgroundColour());
        m_Copy.SetText(frame->GetText());
    }
    ParameterFrameText* GetEditedFrame() override { return &m_Copy; }
    int ShowModal() override {
        ++m_Owner.textMagnifierShown;
        // The edits are made whatever the answer will be, so a case can check that a cancel drops
        // them.
        if (m_Owner.whileEditingText)
            m_Owner.whileEditingText(m_Copy);
        return m_Owner.textMagnifierAnswer;
    }

private:
    FakeDialogs& m_Owner;
    ParameterFrameText m_Copy;
};

} // namespace

ParameterPage* AddPage(ParameterRoot& root, int width, int height) {
    auto* page = new ParameterPage(&root);
    page->SetRectFields(0, 0, width, height);
    root.AppendChild(page);
    return page;
}

void GiveImages(ParameterFrameImage* frame, int images, int pixelWidth, int pixelHeight) {
    frame->SetImageContainer(Pictures(images, pixelWidth, pixelHeight), {});
    // Laid out again after the container is replaced, so that the layout is worked out from the
    // new pictures.
    frame->Relayout(-1, -1);
}

ParameterFrameImage* AddImageFrame(ParameterPage* page, const wxRect& rect, int images, int columns, int rows,
                                   int scaleMode, int pixelWidth, int pixelHeight) {
    auto* frame = new ParameterFrameImage(rect.GetPosition(), rect.GetSize(), page->GetPageRect().GetSize(),
                                          nullptr, page, scaleMode);
    // The grid is set before the pictures arrive, so the layout in GiveImages already uses it: 4
    // images in 2 columns and 1 row need 2 sheets. The page gets the frame last, when it is
    // complete.
    frame->SetFixedGrid(true);
    frame->SetColumns(columns);
    frame->SetRows(rows);
    GiveImages(frame, images, pixelWidth, pixelHeight);
    page->AppendChild(frame);
    return frame;
}

FakeDialogs::FakeDialogs() : m_Token(Services::ControlDialogs().Install(this)) {}

FakeDialogs::~FakeDialogs() = default;

std::unique_ptr<IImagesSelector> FakeDialogs::MakeImagesSelector(wxWindow*,
                                                                 std::shared_ptr<ImageContainer> container,
                                                                 const wxString& title, const wxPoint&,
                                                                 const wxSize&, const wxString&) {
    // Only the title is kept for checking; parent, position, size and name are ignored.
    selectorTitle = title.utf8_string();
    return std::make_unique<FakeSelector>(*this, std::move(container));
}

std::unique_ptr<IImageMagnifier> FakeDialogs::MakeImageMagnifier(wxWindow*, const wxString&,
                                                                 const wxString&) {
    return std::make_unique<FakeMagnifier>(*this);
}

std::unique_ptr<ITextMagnifier> FakeDialogs::MakeTextMagnifier(wxWindow*, const wxString& title,
                                                               const wxString& name) {
    textMagnifierTitle = title.utf8_string();
    textMagnifierName = name.utf8_string();
    return std::make_unique<FakeTextMagnifier>(*this);
}

int FakeDialogs::ChooseFile(wxWindow*, const wxString&, const wxString&, const wxString&, wxString& path) {
    // The path is filled in even when fileAnswer is a cancel, so the caller has to look at the
    // answer first.
    path = filePath;
    return fileAnswer;
}

} // namespace FcControlTest
