/*
 * Keeps the gallery's rows in step with the thumbnails being loaded, where an entry's index in
 * m_Entries is also its row in the view. Files are handed to Core's queue, and the loaders report
 * back through the OnLoading methods, which find the row by its path and draw it again. Drawing
 * runs from RefreshItem or ShowProgress through Render to ComposeThumbnail, which adds a badge
 * chosen from the kind, the frames, the links and the selection. m_Lock guards the entries and is
 * released before the view is called, so no method may call FindItem or GetItem while holding it.
 */
#include "App/Gallery/Controller.h"

#include "App/Gallery/FilenamesQueue.h"
#include "App/Gallery/IView.h"
#include "App/Gallery/ThreadsManager.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/settings.h>

namespace Gallery::GUI {

namespace {

const wxColour BadgeColour(112, 153, 176);

} // namespace

Controller::Controller(IView* view) : m_View(view) {
    Core::RegisterHandler(this);
}

Controller::~Controller() {
    // The mark is set before the handler is withdrawn, so a notification arriving between the two
    // steps meets an object already marked.
    SetBeingDestroyed();
    Core::UnregisterHandler();
}

// Applies to pictures drawn from now on. Rows already shown keep their size until something
// refreshes them.
void Controller::SetThumbnailSize(int width, int height) {
    m_Width = width;
    m_Height = height;
}

void Controller::AddFiles(const std::vector<std::string>& files, const std::vector<Core::FileKind>& kinds) {
    // Passes one empty overlay path for each file, because lists of different lengths would take
    // the other branch there.
    AddFilesWithOverlays(files, std::vector<std::string>(files.size()), kinds);
}

void Controller::AddFilesWithOverlays(const std::vector<std::string>& files, const std::vector<std::string>& overlays,
                                      const std::vector<Core::FileKind>& kinds) {
    // Lists of different lengths go to Core as they are, since the loop below would read past the
    // end of the shorter one. No rows are made here in that case; they come with OnLoadingStarted.
    if (files.size() != overlays.size() || files.size() != kinds.size()) {
        Core::AddFiles(files, overlays, kinds);
        return;
    }
    std::vector<std::string> keptFiles, keptOverlays;
    std::vector<Core::FileKind> keptKinds;
    // Runs from the last file to the first and leaves out those that already have a row: a, b, c
    // with b already shown becomes c, a. The index is tested before it is lowered, so an empty
    // list ends at once and the unsigned value never wraps inside the loop.
    for (std::size_t i = files.size(); i-- > 0;) {
        if (FindItem(files[i]) != -1)
            continue;
        keptFiles.push_back(files[i]);
        keptOverlays.push_back(overlays[i]);
        keptKinds.push_back(kinds[i]);
    }
    Core::AddFiles(keptFiles, keptOverlays, keptKinds);
    // Each file's row comes in the order the files are queued, before any loader starts: the loaders
    // tell their starts from up to three threads in whatever order those run, and the rows had taken
    // that order, another one at every opening of the same analysis.
    for (const std::string& file : keptFiles)
        if (FindItem(file) == -1)
            if (const std::shared_ptr<Core::Thumbnail> thumbnail = Core::FilenamesQueue::GetInstance().GetThumbnail(file))
                AddNewItem(thumbnail);
}

void Controller::UpdateFile(const std::string& file, const std::string& overlay) {
    Core::ReloadFiles({file}, {overlay});
}

void Controller::RemoveFile(const std::string& file) {
    // For an unknown file FindItem gives -1, GetItem then returns null and RemoveItem does
    // nothing.
    RemoveItem(FindItem(file));
}

void Controller::RemoveItem(int index) {
    const std::shared_ptr<ItemData> entry = GetItem(index);
    // The view goes first: if it refuses, the entry stays and both lists still match. entry is a
    // shared pointer, so the thumbnail's path can be read after the erase.
    if (!entry || m_View == nullptr || !m_View->RemoveItem(index))
        return;
    {
        // The entry goes with its row before the linked files are redrawn, so that the rows after it are
        // found at their new places.
        std::lock_guard<std::mutex> guard(m_Lock);
        // The range is tested again because the lock was free since GetItem looked, and the list
        // may have changed meanwhile.
        if (index >= 0 && static_cast<std::size_t>(index) < m_Entries.size())
            m_Entries.erase(m_Entries.begin() + index);
    }
    if (entry->GetThumbnail()) {
        const std::string file = entry->GetThumbnail()->GetPath();
        // Must run after the lock is released: it leads to FindItem, which takes the same mutex,
        // and a std::mutex locked twice by one thread hangs.
        RemoveLinks(file);
        Core::CancelFile(file);
    }
}

void Controller::Clear() {
    // Loading is cancelled before the lists are emptied. The view's rows are not touched here;
    // RemoveAll clears them as well.
    Core::CancelAll();
    m_Links.clear();
    m_Selected.clear();
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Entries.clear();
}

void Controller::RemoveAll() {
    Clear();
    if (m_View != nullptr)
        m_View->Clear();
}

void Controller::AddLink(const std::string& first, const std::string& second) {
    // The link has one direction: selecting first marks second, not the other way round. Adding it
    // twice changes nothing, and no row is redrawn here.
    m_Links[first].insert(second);
}

void Controller::SetSelection(const std::set<int>& indices) {
    // The selection is kept as paths and not as indices, so it still fits after rows before it
    // have been removed.
    std::set<std::string> selected;
    for (int index : indices)
        selected.insert(GetFileName(index));
    if (selected == m_Selected)
        return;
    // Rows linked to the old selection must lose their mark and those linked to the new one must
    // get it. With links a to x and b to y, going from a to b redraws x and y. m_Selected is set
    // before the redraw because GetBadge reads it.
    std::set<std::string> both = m_Selected;
    both.insert(selected.begin(), selected.end());
    m_Selected = selected;
    for (const std::string& file : both)
        RefreshLinked(file);
}

void Controller::SetShowOverlays(bool show) {
    if (show == m_ShowOverlays)
        return;
    m_ShowOverlays = show;
    RefreshAll();
}

void Controller::SetOrientationFlags(bool frontToBack, bool headToFeet, bool leftToRight, bool buccalToLingual) {
    const bool flags[4] = {frontToBack, headToFeet, leftToRight, buccalToLingual};
    // The redraw renders every row again, so it is skipped when none of the four flags has
    // changed. Render passes them on in this same order.
    if (std::equal(flags, flags + 4, m_Flags))
        return;
    std::copy(flags, flags + 4, m_Flags);
    RefreshAll();
}

void Controller::GetOrientationFlags(bool& frontToBack, bool& headToFeet, bool& leftToRight,
                                     bool& buccalToLingual) const {
    frontToBack = m_Flags[0];
    headToFeet = m_Flags[1];
    leftToRight = m_Flags[2];
    buccalToLingual = m_Flags[3];
}

void Controller::SetDefaultBitmap(const wxBitmap& bitmap) {
    m_DefaultBitmap = std::make_shared<wxBitmap>(bitmap);
}

void Controller::StartLoading() {
    Core::StartThreads();
}

int Controller::FindItem(const std::string& file) const {
    std::lock_guard<std::mutex> guard(m_Lock);
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i]->GetThumbnail() && m_Entries[i]->GetThumbnail()->GetPath() == file)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<ItemData> Controller::GetItem(int index) const {
    // The shared pointer is copied under the lock, so the caller can go on using the entry even if
    // its row is removed meanwhile.
    std::lock_guard<std::mutex> guard(m_Lock);
    if (index < 0 || static_cast<std::size_t>(index) >= m_Entries.size())
        return nullptr;
    return m_Entries[static_cast<std::size_t>(index)];
}

std::string Controller::GetFileName(int index) const {
    std::string overlay;
    return GetFileNames(index, overlay);
}

std::string Controller::GetFileNames(int index, std::string& overlay) const {
    const std::shared_ptr<ItemData> entry = GetItem(index);
    if (!entry || !entry->GetThumbnail()) {
        // Clears the caller's string as well, so that an index without an entry does not leave an
        // earlier overlay path in it.
        overlay.clear();
        return std::string();
    }
    overlay = entry->GetThumbnail()->GetOverlayPath();
    return entry->GetThumbnail()->GetPath();
}

bool Controller::IsMultiFrame(int index) const {
    const std::shared_ptr<ItemData> entry = GetItem(index);
    return entry && entry->GetThumbnail() && entry->GetThumbnail()->GetFrameCount() >= 2;
}

bool Controller::Render(int index, wxBitmap& out, std::shared_ptr<ItemData>& entry) {
    // entry is filled even when the result is false, which lets RefreshItem tell a row without an
    // entry from a picture that cannot be drawn.
    entry = GetItem(index);
    if (!entry || !entry->GetThumbnail() || m_View == nullptr)
        return false;
    std::shared_ptr<wxBitmap> frame;
    const Core::Thumbnail& thumbnail = *entry->GetThumbnail();
    // The order matters: frame is dereferenced for ComposeThumbnail only after GetFrameBitmap has
    // succeeded.
    return !thumbnail.HasFailed() &&
           thumbnail.GetFrameBitmap(frame, entry->GetFrame(), m_ShowOverlays, m_Flags[0], m_Flags[1], m_Flags[2],
                                    m_Flags[3]) &&
           ComposeThumbnail(*frame, m_View->GetBackgroundColour(), out, thumbnail);
}

void Controller::RefreshItem(int index) {
    wxBitmap out;
    std::shared_ptr<ItemData> entry;
    if (!Render(index, out, entry)) {
        // An index of -1 from FindItem ends here without a trace. A row that has its thumbnail but
        // no drawable picture gets a message in its place.
        if (!entry || !entry->GetThumbnail() || m_View == nullptr)
            return;
        DrawMessage(out, m_View->GetBackgroundColour(),
                    entry->GetThumbnail()->GetKind() == 1 ? "Invalid Dicom..." : "Invalid Image...");
    }
    if (out.IsOk())
        m_View->SetItemBitmap(index, out, FormatCaption(*entry));
}

void Controller::ShowProgress(int index, double progress) {
    wxBitmap out;
    std::shared_ptr<ItemData> entry;
    // Adding 0.5 before the cut rounds to the nearest percent: 0.426 gives 43.1 and so "43%". If
    // nothing can be rendered yet, the row keeps its present picture. The percentage replaces the
    // caption until RefreshItem sets it again.
    if (Render(index, out, entry) && out.IsOk())
        m_View->SetItemBitmap(index, out, wxString::Format("%d%%", static_cast<int>(progress * 100 + 0.5)));
}

void Controller::RefreshAll() {
    for (int i = 0; m_View != nullptr && i < m_View->GetItemCount(); ++i)
        RefreshItem(i);
}

void Controller::OnLoadingStarted(std::shared_ptr<Core::Thumbnail> thumbnail) {
    // Files added through AddFilesWithOverlays usually have their row by now, so the test for -1
    // prevents a second one.
    if (thumbnail && FindItem(thumbnail->GetPath()) == -1)
        AddNewItem(thumbnail);
}

void Controller::AddNewItem(const std::shared_ptr<Core::Thumbnail>& thumbnail) {
    if (m_View == nullptr)
        return;
    wxBitmap loading;
    if (!DrawMessage(loading, m_View->GetBackgroundColour(),
                     thumbnail->GetKind() == 1 ? "Loading Dicom..." : "Loading Image...") ||
        !loading.IsOk())
        return;
    auto entry = std::make_shared<ItemData>(thumbnail);
    // The row and the entry are both added at the end, which keeps their indices equal. If the
    // loading picture could not be made, neither is added.
    m_View->AddItem(loading, FormatCaption(*entry));
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Entries.push_back(entry);
}

void Controller::OnLoadingProgress(std::shared_ptr<Core::Thumbnail> thumbnail, double progress) {
    if (thumbnail)
        ShowProgress(FindItem(thumbnail->GetPath()), progress);
}

void Controller::OnLoadingFinished(std::shared_ptr<Core::Thumbnail> thumbnail) {
    if (thumbnail)
        RefreshItem(FindItem(thumbnail->GetPath()));
}

wxString Controller::FormatCaption(const ItemData& entry) const {
    if (!entry.GetThumbnail())
        return wxString();
    const int frames = entry.GetThumbnail()->GetFrameCount();
    // Frames count from 0 and are shown from 1, and the total is at least 1, so frame 0 of a
    // thumbnail with no frames yet reads "Image 1/1".
    return wxString::Format("Image %ld/%d", static_cast<long>(entry.GetFrame() + 1), frames < 1 ? 1 : frames);
}

bool Controller::DrawMessage(wxBitmap& out, const wxColour& background, const wxString& text) {
    out = wxBitmap(m_Width, m_Height);
    wxMemoryDC dc(out);
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetTextForeground(*wxWHITE);
    dc.Clear();
    dc.SetFont(*wxNORMAL_FONT);
    // Places the text so that its lower edge is at half the height: with a height of 100 and text
    // 16 high it starts at 34 and ends at 50.
    dc.DrawText(text, 0, m_Height / 2 - dc.GetTextExtent(text).GetHeight());
    dc.SelectObject(wxNullBitmap);
    return true;
}

bool Controller::ComposeThumbnail(const wxBitmap& source, const wxColour& background, wxBitmap& out,
                                  const Core::Thumbnail& thumbnail) {
    if (!source.IsOk())
        return false;
    const int W = m_Width, H = m_Height;
    out = wxBitmap(W, H);
    wxMemoryDC dc(out);
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    // The source is not scaled here, only centred along its shorter side: 100 by 60 in a field of
    // 100 by 100 starts at y = 20. A square one takes the second branch.
    if (source.GetWidth() > source.GetHeight())
        dc.DrawBitmap(source, 0, (H - source.GetHeight()) / 2, true);
    else
        dc.DrawBitmap(source, (W - source.GetWidth()) / 2, 0, true);
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(BadgeColour, 1, wxPENSTYLE_SOLID));
    switch (GetBadge(thumbnail)) {
    case 1:
        // Three sheets, each 2 pixels further left and down than the one before. They are filled
        // with the background colour, so each later sheet covers part of the earlier one and the
        // lowest appears in front.
        dc.DrawRectangle(W - 10, 3, 7, 10);
        dc.DrawRectangle(W - 12, 5, 7, 10);
        dc.DrawRectangle(W - 14, 7, 7, 10);
        break;
    case 2:
        // The bitmap set by SetDefaultBitmap comes first. Without a valid one the file's extension
        // is written in capitals, "PNG" for shot.png, and its measured width keeps it 3 pixels
        // from the right edge.
        if (m_DefaultBitmap && m_DefaultBitmap->IsOk()) {
            dc.DrawBitmap(*m_DefaultBitmap, W - m_DefaultBitmap->GetWidth() - 3, 3, true);
        } else {
            const wxString extension =
                wxFileName(wxString(thumbnail.GetPath().c_str(), wxConvUTF8)).GetExt().Upper();
            dc.SetFont(*wxNORMAL_FONT);
            dc.SetTextForeground(BadgeColour);
            dc.DrawText(extension, W - dc.GetTextExtent(extension).GetWidth() - 3, 3);
        }
        break;
    case 3:
        // Two boxes joined by a line. At a width of 100 they start at x = 80 and x = 89, and the
        // line runs from 84 to 92, over both.
        dc.DrawRectangle(W - 20, 8, 7, 5);
        dc.DrawRectangle(W - 11, 8, 7, 5);
        dc.DrawLine(W - 16, 10, W - 8, 10);
        break;
    default:
        break;
    }
    // The bitmap is released from the device context before the caller uses it, as wxWidgets
    // requires for a bitmap that is to be drawn or copied elsewhere.
    dc.SelectObject(wxNullBitmap);
    return true;
}

int Controller::GetBadge(const Core::Thumbnail& thumbnail) const {
    // The link mark wins over the others, so a linked picture with several frames shows 3 and not
    // 1. Otherwise kind 0 gives 2, and other kinds give 1 from two frames on and no badge below
    // that.
    if (IsLinkedToSelection(thumbnail.GetPath()))
        return 3;
    if (thumbnail.GetKind() != 0)
        return thumbnail.GetFrameCount() >= 2 ? 1 : 0;
    return 2;
}

bool Controller::IsLinkedToSelection(const std::string& file) const {
    for (const std::string& selected : m_Selected) {
        const auto links = m_Links.find(selected);
        if (links != m_Links.end() && links->second.count(file) != 0)
            return true;
    }
    return false;
}

void Controller::RefreshLinked(const std::string& file) {
    const auto links = m_Links.find(file);
    if (links == m_Links.end())
        return;
    // Works on a copy, so that the loop does not depend on m_Links staying the same while the rows
    // are redrawn.
    const std::set<std::string> linked = links->second;
    for (const std::string& other : linked)
        RefreshItem(FindItem(other));
}

void Controller::RemoveLinks(const std::string& file) {
    // The map is built anew without the file, both as a source and as a target, and sources left
    // without targets are dropped. With a linked to b and c, and d linked to a, removing a leaves
    // no links and redraws b and c.
    const std::map<std::string, std::set<std::string>> old = m_Links;
    m_Links.clear();
    std::vector<std::string> rerender;
    for (const auto& link : old) {
        if (link.first == file) {
            rerender.insert(rerender.end(), link.second.begin(), link.second.end());
            continue;
        }
        std::set<std::string> kept = link.second;
        kept.erase(file);
        if (!kept.empty())
            m_Links[link.first] = kept;
    }
    // Comes after the map is complete, since each redraw looks the links up again. Linked files
    // without a row give -1 and are passed over.
    for (const std::string& other : rerender)
        RefreshItem(FindItem(other));
}

} // namespace Gallery::GUI
