/*
 * Keeps an implant form and the dialog's current implant in step, and writes the result to the
 * library. Show() fills the template lists, notes the implant's names and calls LoadForm(), which
 * copies the implant into the controls. From then on a field change runs CheckForm() and passes
 * its verdict to StoreForm(), which writes the controls back and notifies the dialog. Apply() is
 * the separate saving path: validators first, then SaveImplant(), which adds or updates according
 * to m_EditMode. SetManager() has to come before Show(), because the lists and the form are filled
 * through the manager.
 */
#include "Pages/wxImplantEditPanel.h"

#include "Catalogue/ImplantModelFiles.h"
#include "Catalogue/ImplantThumbnail.h"
#include "Controls/Button2.h"
#include "Controls/ColourPicker.h"
#include "Controls/ToggleButton.h"
#include "Database/ImplantSearchCriteria.h"
#include "Dialogs/ITabManager.h"
#include "Image/NxImage.h"
#include "ImageBridge/WxImageConversion.h"
#include "Manager/InterfaceManager.h"
#include "Pages/ModelerList.h"
#include "Panels/MeasureText.h"
#include "Panels/TextEditController.h"
#include "Panels/wxILNumericValidatorEx.h"

#include <filesystem>
#include <map>
#include <mutex>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace ImplantLibrary {

using namespace VantelGUIFramework::Utils;

using Orvane::DataModule::ImplantModelDescription;

namespace {

// The framework's toggle is no toolkit toggle, which the toolkit's generic validator would refuse.
class ToggleFlagValidator : public wxValidator {
public:
    // The flag is not owned and has to stay valid as long as a control keeps this validator.
    explicit ToggleFlagValidator(bool* flag) : m_Flag(flag) {}
    ToggleFlagValidator(const ToggleFlagValidator& other) : wxValidator(other), m_Flag(other.m_Flag) {}
    // SetValidator() keeps a clone, not the object passed in; the clone carries the same pointer
    // and so writes to the same flag.
    wxObject* Clone() const override { return new ToggleFlagValidator(*this); }
    // Both states of a toggle are acceptable. A false here would fail the validation of the whole
    // page and stop Apply().
    bool Validate(wxWindow*) override { return true; }
    bool TransferToWindow() override {
        auto* button = dynamic_cast<VantelGUIFramework::Basics::ToggleButton*>(GetWindow());
        if (button == nullptr || m_Flag == nullptr)
            return false;
        button->SetValue(*m_Flag);
        return true;
    }
    bool TransferFromWindow() override {
        // Null when the validator sits on another kind of window. The false then makes
        // TransferDataFromWindow() fail, and Apply() saves nothing.
        auto* button = dynamic_cast<VantelGUIFramework::Basics::ToggleButton*>(GetWindow());
        if (button == nullptr || m_Flag == nullptr)
            return false;
        *m_Flag = button->GetValue();
        return true;
    }

private:
    bool* m_Flag;
};

// Thumbnails that their template folder refused, by path, while the program runs.
std::map<std::string, wxImage>& UnsavedThumbnails() {
    // One map for all pages, created at first use. The key is the full thumbnail path, so a head
    // and a body template of the same name keep separate pictures.
    static std::map<std::string, wxImage> thumbnails;
    return thumbnails;
}

void DimensionText(wxTextCtrl* text, double value) {
    // Values of -1 and below count as unset and leave the field blank: -1.0 gives an empty text,
    // while 0.0 still goes through GeneralText().
    text->SetValue(value <= -1.0 ? wxString() : GeneralText(value));
}

void Store(TextEditController* controller, double& dimension) {
    double value = 0.0;
    // When the controller has no value to give, the dimension keeps what it held.
    if (controller->GetValue(value))
        dimension = value;
}

// Adds catalogue and head length, leaving out one that is zero or negative, so that an unset -1
// does not shorten the sum: 10.0 and 2.5 give 12.5, 10.0 and -1.0 give 10.0.
double TotalLength(const ImplantModelDescription& description) {
    double length = 0.0;
    if (description.m_CatalogueLength > 0.0)
        length += description.m_CatalogueLength;
    if (description.m_HeadLength > 0.0)
        length += description.m_HeadLength;
    return length;
}

} // namespace

wxImplantEditPanel::wxImplantEditPanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id,
                                       const wxPoint& position, const wxSize& size, long style)
    : wxImplantEditBase(parent, id, position, size, style), m_TabManager(tabManager) {
    // The fields lie inside the scrolled area: validation goes down to them.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
    m_colourPicker->SetColour(wxColour(200, 200, 255));
    ResetLabels();
    if (m_TabManager == nullptr)
        return;
    // The validators below keep the addresses of this object's members, so the dialog has to go on
    // editing the same object while the page lives.
    ImplantModelDescription& current = m_TabManager->GetCurrentImplantForEdit();
    m_favoriteButton->SetValidator(ToggleFlagValidator(&current.m_FirstFlag));
    m_catalogLengthText->SetValidator(wxILNumericValidatorEx(&current.m_CatalogueLength, 0.5, 100.0));
    m_diameterText->SetValidator(wxILNumericValidatorEx(&current.m_UpperDiameter, 0.5, 15.0));
    m_apicalDiameterText->SetValidator(wxILNumericValidatorEx(&current.m_LowerDiameter, 0.5, 15.0));
    // A head length of 0.0 passes, while the other four dimensions need at least 0.5.
    m_headLengthText->SetValidator(wxILNumericValidatorEx(&current.m_HeadLength, 0.0, 20.0));
    m_headDiameterText->SetValidator(wxILNumericValidatorEx(&current.m_HeadDiameter, 0.5, 20.0));
}

void wxImplantEditPanel::SetManager(InterfaceManager* manager) {
    if (manager == nullptr)
        return;
    m_Manager = manager;
    // A copy taken now, from which the template and thumbnail paths are built.
    m_LibraryFolder = wxString::FromUTF8(manager->GetLibraryFolder());
}

bool wxImplantEditPanel::Show(bool show) {
    if (!show)
        return wxImplantEditBase::Show(false);
    {
        // The inner block ends the busy cursor before the page appears. The work under it can be
        // slow, since missing thumbnails are rendered and saved.
        const wxBusyCursor busy;
        // Done once per page: filling adds items without clearing the lists, so a second run would
        // add each template again.
        if (m_Manager != nullptr && !m_ListsFilled) {
            FillModelLists();
            m_ListsFilled = true;
        }
        if (m_TabManager != nullptr) {
            const ImplantModelDescription& current = m_TabManager->GetCurrentImplant();
            // The names as they were before editing, which SaveEditedImplant() passes on with the
            // new data. They are taken before LoadForm(), whose StoreForm() call can already write
            // to the current implant.
            m_Previous = ImplantModelDescription();
            m_Previous.m_ManufacturerName = current.m_ManufacturerName;
            m_Previous.m_BrandName = current.m_BrandName;
            m_Previous.m_ModelName = current.m_ModelName;
        }
        LoadForm();
    }
    return wxImplantEditBase::Show(true);
}

bool wxImplantEditPanel::LoadForm() {
    if (m_Manager == nullptr || m_TabManager == nullptr)
        return false;
    // SetValue() on a text control sends a change event. The flag keeps OnFieldChanged() from
    // checking and storing a form that is only half filled.
    m_Loading = true;
    // A copy, not a reference: the list and colour handlers do not test m_Loading and write to the
    // current implant, and the values read below must not shift under them.
    const ImplantModelDescription current = m_TabManager->GetCurrentImplant();
    SetIdentityText(m_manufacturerText, wxString::FromUTF8(current.m_ManufacturerName));
    SetIdentityText(m_brandText, wxString::FromUTF8(current.m_BrandName));
    SetIdentityText(m_referenceText, wxString::FromUTF8(current.m_ModelName));
    DimensionText(m_catalogLengthText, current.m_CatalogueLength);
    DimensionText(m_apicalDiameterText, current.m_LowerDiameter);
    DimensionText(m_diameterText, current.m_UpperDiameter);
    DimensionText(m_headLengthText, current.m_HeadLength);
    DimensionText(m_headDiameterText, current.m_HeadDiameter);
    std::string head, body;
    // Turns the stored model code into a head and a body template name; SelectedTemplateText()
    // goes the other way when the form is stored.
    m_Manager->FindTemplateFiles(head, body, current.m_ModelCode, std::string(), std::string());
    m_HeadTemplate = wxString::FromUTF8(head);
    m_BodyTemplate = wxString::FromUTF8(body);
    m_headList->SelectByName(m_HeadTemplate);
    m_bodyList->SelectByName(m_BodyTemplate);
    m_colourPicker->SetColour(wxColour(current.m_Red, current.m_Green, current.m_Blue, 255));
    m_favoriteButton->SetValue(current.m_FirstFlag);
    // One check of the completely filled form replaces those held back above. It also sets the
    // state of the OK button.
    StoreForm(CheckForm());
    m_Loading = false;
    return true;
}

bool wxImplantEditPanel::CheckForm() {
    const bool unique = IsUnique();
    // An empty reference fails even when the three names are unique. The other two names may be
    // empty without failing the form.
    const bool referenceOk = unique && !GetIdentityText(m_referenceText).empty();
    MarkField(m_manufacturerLabel, m_manufacturerText, wxGetTranslation("Manufacturer"), unique, false);
    MarkField(m_brandLabel, m_brandText, wxGetTranslation("Brand"), unique, false);
    MarkField(m_referenceLabel, m_referenceText, wxGetTranslation("Reference"), referenceOk, true);
    bool measures = true;
    // Check() stands left of the && so that it runs for each of the five controllers. The other
    // way round, the first failure would leave the later fields unchecked.
    for (TextEditController* controller :
         {m_catalogLengthEdit, m_diameterEdit, m_apicalDiameterEdit, m_headDiameterEdit, m_headLengthEdit})
        measures = controller->Check(false) && measures;
    // Blank fields decide only whether the message is shown; this flag has no part in the returned
    // verdict.
    bool filled = true;
    for (wxTextCtrl* text : {m_manufacturerText, m_brandText, m_referenceText, m_catalogLengthText,
                             m_headLengthText, m_headDiameterText, m_diameterText, m_apicalDiameterText})
        filled = filled && !GetIdentityText(text).empty();
    ShowFillMessage(!filled, false);
    return unique && referenceOk && measures;
}

// Counts the library's implants with exactly these three names; a count of zero means unique.
// Dimensions stay out of the comparison, so the same names with another diameter are still a
// duplicate.
bool wxImplantEditPanel::IsUnique() {
    ImplantSearchCriteria criteria(false);
    criteria.ignoreLength = true;
    criteria.ignoreApicalDiameter = true;
    criteria.ignoreDiameter = true;
    criteria.ignoreIsSystem = true;
    criteria.ignoreCatalogLength = true;
    criteria.ignoreHeadDiameter = true;
    criteria.ignoreHeadLength = true;
    criteria.ignoreWithAbutment = true;
    criteria.exactManufacturer = true;
    criteria.exactBrand = true;
    criteria.exactModel = true;
    criteria.m_ManufacturerName = GetIdentityText(m_manufacturerText).utf8_string();
    criteria.m_BrandName = GetIdentityText(m_brandText).utf8_string();
    criteria.m_ModelName = GetIdentityText(m_referenceText).utf8_string();
    int64_t count = 0;
    // While editing, an unchanged reference skips the count, because the implant's own entry would
    // be found and reported as a duplicate. When creating, the count runs whenever there is a
    // manager; without one, the names pass as unique.
    const bool renamed =
        m_TabManager != nullptr && criteria.m_ModelName != m_TabManager->GetCurrentImplant().m_ModelName;
    if (m_Manager != nullptr && (!m_EditMode || renamed))
        count = m_Manager->CountImplants(criteria);
    return count <= 0;
}

void wxImplantEditPanel::MarkField(wxWindow* label, wxWindow* field, const wxString& name, bool ok, bool testEmpty) {
    auto* text = dynamic_cast<wxTextCtrl*>(field);
    // For a field that must not be empty, emptiness is reported ahead of a duplicate. The text is
    // used only when ok is false.
    const wxString message =
        testEmpty && text != nullptr && GetIdentityText(text).empty()
            ? name + wxGetTranslation(" is mandatory. Set not empty value.")
            : wxGetTranslation("Implant already exists in the library, it will not be added twice.");
    // The tooltips are set before the early return below, because the reason can change from
    // duplicate to empty while the label stays red.
    label->SetToolTip(ok ? wxString() : message);
    field->SetToolTip(ok ? wxString() : message);
    const wxColour labelColour = ok ? *wxWHITE : *wxRED;
    const wxColour fieldColour = ok ? *wxBLACK : *wxRED;
    // The label's colour doubles as the remembered state: if it already matches, nothing is
    // repainted, which spares a refresh on each keystroke. It relies on the white that
    // ResetLabels() sets at the start.
    if (label->GetForegroundColour() == labelColour)
        return;
    label->SetForegroundColour(labelColour);
    label->SetLabel(name);
    label->Refresh();
    field->SetForegroundColour(fieldColour);
    field->Refresh();
}

void wxImplantEditPanel::ReadSelectedTemplates() {
    m_headList->GetSelectedName(m_HeadTemplate);
    m_bodyList->GetSelectedName(m_BodyTemplate);
}

std::string wxImplantEditPanel::SelectedTemplateText() {
    if (m_Manager == nullptr)
        return std::string();
    return m_Manager->GetModelFileName(m_HeadTemplate.utf8_string(), m_BodyTemplate.utf8_string(), std::string());
}

// Takes the verdict of CheckForm(). An invalid form leaves the implant as it was last stored and
// only disables OK; a valid one is written as a whole.
void wxImplantEditPanel::StoreForm(bool valid) {
    if (valid && m_TabManager != nullptr) {
        ImplantModelDescription& current = m_TabManager->GetCurrentImplantForEdit();
        current.m_ManufacturerName = GetIdentityText(m_manufacturerText).utf8_string();
        current.m_BrandName = GetIdentityText(m_brandText).utf8_string();
        current.m_ModelName = GetIdentityText(m_referenceText).utf8_string();
        if (m_Manager != nullptr)
            current.m_ModelCode = SelectedTemplateText();
        const wxColour colour = m_colourPicker->GetColour();
        current.m_Red = colour.Red();
        current.m_Green = colour.Green();
        current.m_Blue = colour.Blue();
        current.m_FirstFlag = m_favoriteButton->GetValue();
        Store(m_catalogLengthEdit, current.m_CatalogueLength);
        Store(m_diameterEdit, current.m_UpperDiameter);
        Store(m_apicalDiameterEdit, current.m_LowerDiameter);
        Store(m_headDiameterEdit, current.m_HeadDiameter);
        Store(m_headLengthEdit, current.m_HeadLength);
        // Has to follow the Store() calls, since it sums the two lengths they have just written.
        current.m_Length = TotalLength(current);
        current.m_SystemFlag = false;
        // Comes last, so that the dialog is told only once the implant is complete.
        m_TabManager->OnImplantChanged();
    }
    m_okButton->Enable(valid);
}

void wxImplantEditPanel::OnFieldChanged(wxCommandEvent& event) {
    if (!m_Loading)
        StoreForm(CheckForm());
    event.Skip();
}

// Writes the model code whether or not the form is valid; only the notification waits for a valid
// form.
void wxImplantEditPanel::OnHeadModelSelected(wxCommandEvent& event) {
    ReadSelectedTemplates();
    if (m_Manager != nullptr && m_TabManager != nullptr) {
        m_TabManager->GetCurrentImplantForEdit().m_ModelCode = SelectedTemplateText();
        if (CheckForm())
            m_TabManager->OnImplantChanged();
    }
    event.Skip();
}

void wxImplantEditPanel::OnBodyModelSelected(wxCommandEvent& event) {
    // The model code is made from both lists together, so either selection takes the same path.
    // That handler also skips the event, so it is not repeated here.
    OnHeadModelSelected(event);
}

void wxImplantEditPanel::OnColourChanged(wxCommandEvent& event) {
    if (m_TabManager != nullptr) {
        const wxColour colour = m_colourPicker->GetColour();
        // As with the templates, the colour is written at once, and the dialog is notified only if
        // the form is valid.
        ImplantModelDescription& current = m_TabManager->GetCurrentImplantForEdit();
        current.m_Red = colour.Red();
        current.m_Green = colour.Green();
        current.m_Blue = colour.Blue();
        if (CheckForm())
            m_TabManager->OnImplantChanged();
    }
    event.Skip();
}

// Only tells the dialog that editing ended with acceptance; the saving itself is in Apply().
void wxImplantEditPanel::OnOk(wxCommandEvent& event) {
    if (m_TabManager != nullptr)
        m_TabManager->EndEdit(true);
    event.Skip();
}

void wxImplantEditPanel::OnCancel(wxCommandEvent& event) {
    if (m_TabManager != nullptr)
        m_TabManager->EndEdit(false);
    event.Skip();
}

void wxImplantEditPanel::Apply() {
    for (wxTextCtrl* text :
         {m_catalogLengthText, m_headLengthText, m_headDiameterText, m_diameterText, m_apicalDiameterText})
        text->SetForegroundColour(text->GetDefaultAttributes().colFg);
    // The order matters: Validate() checks the ranges, TransferDataFromWindow() then writes the
    // dimensions and the favourite flag through the validators' pointers, and Saved() reads them
    // from the current implant.
    if (Validate() && TransferDataFromWindow())
        SaveImplant();
}

void wxImplantEditPanel::EnableIdentity(bool enable) {
    m_manufacturerText->Enable(enable);
    m_brandText->Enable(enable);
    m_referenceText->Enable(enable);
}

void wxImplantEditPanel::ShowFillMessage(bool show, bool store) {
    m_titleText->SetLabel(show ? wxGetTranslation("Please fill all the fields.") : wxString());
    // CheckForm() passes false for store, so a message about a blank field does not switch the
    // page between creating and editing.
    if (store)
        m_EditMode = show;
}

void wxImplantEditPanel::ResetLabels() {
    const std::pair<wxStaticText*, const char*> labels[] = {
        {m_manufacturerLabel, "Manufacturer"},     {m_brandLabel, "Brand"},
        {m_referenceLabel, "Reference"},           {m_catalogLengthLabel, "Catalog Length"},
        {m_apicalDiameterLabel, "Apical Diameter"}, {m_diameterLabel, "Diameter"},
        {m_headLengthLabel, "Head Length"},        {m_headDiameterLabel, "Head Diameter"}};
    for (const auto& [label, name] : labels) {
        label->SetLabel(wxGetTranslation(name));
        label->SetToolTip(wxString());
        // The same white that MarkField() takes for a valid field; with another colour its first
        // comparison would not match.
        label->SetForegroundColour(*wxWHITE);
    }
    for (wxTextCtrl* text : {m_manufacturerText, m_brandText, m_referenceText, m_catalogLengthText,
                             m_headLengthText, m_headDiameterText, m_diameterText, m_apicalDiameterText})
        text->SetForegroundColour(*wxBLACK);
    Refresh();
}

void wxImplantEditPanel::FillModelLists() {
    if (m_headList == nullptr || m_bodyList == nullptr)
        return;
    for (const auto& [list, folder] : {std::pair<ModelerList*, const char*>{m_headList, "Head"},
                                       std::pair<ModelerList*, const char*>{m_bodyList, "Body"}}) {
        list->SetMultipleSelection(false);
        FillModelList(folder, list);
    }
    // The empty name is the one FillModelList() gives to the plain cylinder.
    m_headList->SelectByName(wxString());
    m_bodyList->SelectByName(wxString());
}

bool wxImplantEditPanel::FillModelList(const wxString& subFolder, ModelerList* list) {
    // The cylinder is added first, and before the folder test, so the list has an entry without a
    // template even when the folder does not exist.
    NxImage first;
    wxImage picture;
    if (CreateThumbnail(wxString(), first) && NxBufferToWxImage(picture, &first))
        list->AddItem(picture, wxString());
    const std::string folder = (m_LibraryFolder + "/Implant Template/" + subFolder).utf8_string();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    // With an error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != std::string(".") + ImplantModelFiles::Extension)
            continue;
        // The file name without its extension names the list entry and its picture: a template
        // with the stem abc has its thumbnail in abc.png beside it.
        const std::string name = entry.path().stem().string();
        const std::string thumbnail = folder + "/" + name + ".png";
        wxImage image;
        if (!std::filesystem::exists(thumbnail, error)) {
            // A picture kept earlier is reused, which avoids rendering it again for each new page.
            auto& unsaved = UnsavedThumbnails();
            const auto kept = unsaved.find(thumbnail);
            if (kept != unsaved.end()) {
                image = kept->second;
            } else {
                NxImage made;
                // On success image stays empty and the new file is read back below. On failure,
                // made may still hold a picture that was rendered but could not be written.
                if (!SaveThumbnail(wxString::FromUTF8(name), thumbnail, made)) {
                    wxLogError("Thumn nail not created");
                    // A folder the user cannot write: the picture lives as long as the program.
                    if (made.width > 0 && NxBufferToWxImage(image, &made))
                        unsaved.emplace(thumbnail, image);
                }
            }
        }
        // A picture from memory is used as it is; otherwise the file is read. A template without a
        // loadable picture is left out and the loop goes on.
        if (!image.IsOk() && !LoadWxImageFile(image, thumbnail, false)) {
            wxLogError("Thumn nail not loaded");
            continue;
        }
        list->AddItem(image, wxString::FromUTF8(name));
    }
    return true;
}

bool wxImplantEditPanel::CreateThumbnail(const wxString& templateText, NxImage& image) const {
    static const double colour[3] = {0.8, 0.8, 1.0};
    std::string first, second;
    ImplantModelFiles(templateText.utf8_string(), std::string(), m_LibraryFolder.utf8_string())
        .readModel(first, second);
    // The second mesh is used only when the first is empty. For an empty template text neither
    // counts, as the cylinder is drawn instead.
    const std::string mesh = first.empty() ? second : first;
    const bool made = templateText.empty() ? MakeCylinderThumbnail(5.0, 5.0, true, 180, 180, colour, image)
                                           : MakeThumbnail(mesh, 180, 180, colour, image);
    if (!made)
        wxLogError("Cannot create thumbmail image");
    return made;
}

// Hands the picture back through image even when writing the file fails, which is what lets
// FillModelList() keep it in memory.
bool wxImplantEditPanel::SaveThumbnail(const wxString& templateText, const std::string& path, NxImage& image) const {
    if (!CreateThumbnail(templateText, image)) {
        wxLogError("Cannot create thumbmail image");
        return false;
    }
    if (!image.Save(path, 0)) {
        wxLogError("Cannot save thumbmail image file");
        return false;
    }
    return true;
}

void wxImplantEditPanel::SaveImplant() {
    // A log line's level says what happened: a stored implant is news, a refused one an error.
    const bool saved = m_EditMode ? SaveEditedImplant() : SaveNewImplant();
    if (saved)
        wxLogInfo(m_EditMode ? "Success in edit implant" : "Success in add implant");
    else
        wxLogError(m_EditMode ? "Error in edit implant" : "Error in add implant");
}

// Builds the record to save from two sources: names, colour and templates from the controls,
// dimensions and favourite flag from the current implant. It also refreshes m_Manufacturer,
// m_Brand and m_Reference, and leaves m_ModelName for the caller to fill.
ImplantModelDescription wxImplantEditPanel::Saved(const ImplantModelDescription& current) {
    m_Manufacturer = GetIdentityText(m_manufacturerText);
    m_Brand = GetIdentityText(m_brandText);
    m_Reference = GetIdentityText(m_referenceText);
    ImplantModelDescription saved;
    saved.m_ManufacturerName = m_Manufacturer.utf8_string();
    saved.m_BrandName = m_Brand.utf8_string();
    saved.m_CatalogueLength = current.m_CatalogueLength;
    saved.m_HeadLength = current.m_HeadLength;
    saved.m_HeadDiameter = current.m_HeadDiameter;
    saved.m_UpperDiameter = current.m_UpperDiameter;
    saved.m_LowerDiameter = current.m_LowerDiameter;
    saved.m_Length = TotalLength(current);
    const wxColour colour = m_colourPicker->GetColour();
    saved.m_Red = colour.Red();
    saved.m_Green = colour.Green();
    saved.m_Blue = colour.Blue();
    saved.m_FirstFlag = current.m_FirstFlag;
    saved.m_ModelCode = SelectedTemplateText();
    saved.m_SystemFlag = false;
    saved.m_AbutmentFlag = false;
    return saved;
}

bool wxImplantEditPanel::SaveNewImplant() {
    if (m_Manager == nullptr || m_TabManager == nullptr)
        return false;
    ImplantModelDescription saved = Saved(m_TabManager->GetCurrentImplant());
    // m_Reference is filled by Saved(), so this line cannot move above that call.
    saved.m_ModelName = m_Reference.utf8_string();
    return m_Manager->AddImplant(saved);
}

bool wxImplantEditPanel::SaveEditedImplant() {
    if (m_Manager == nullptr || m_TabManager == nullptr)
        return false;
    const ImplantModelDescription& current = m_TabManager->GetCurrentImplant();
    ImplantModelDescription saved = Saved(current);
    // Takes the reference that StoreForm() last wrote to the current implant, where a new implant
    // takes it from the field.
    saved.m_ModelName = current.m_ModelName;
    // m_Previous carries only the three names noted by Show(); the second argument carries the
    // complete new data.
    return m_Manager->UpdatePersonalImplant(m_Previous, saved);
}

} // namespace ImplantLibrary
