#pragma once

#include "App/Gallery/ItemData.h"
#include "App/Gallery/LoaderEvent.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <wx/bitmap.h>

namespace Gallery::GUI {

class IView;

// Between the gallery's rows and the thumbnail loader: queues files, keeps one entry per loaded file
// (entry i is row i), renders each row's bitmap (frame, background, badge), keeps the selection and the
// links between files and marks the files linked to a selected one. It is the loader's one receiver
// while it lives. GUI thread.
class Controller : public Core::LoaderNotificationHandler {
public:
    explicit Controller(IView* view);
    ~Controller() override;

    void SetThumbnailSize(int width, int height);
    void AddFiles(const std::vector<std::string>& files, const std::vector<Core::FileKind>& kinds);
    void AddFilesWithOverlays(const std::vector<std::string>& files, const std::vector<std::string>& overlays,
                              const std::vector<Core::FileKind>& kinds);
    void UpdateFile(const std::string& file, const std::string& overlay);
    void RemoveFile(const std::string& file);
    void RemoveItem(int index);
    // Entries, links and selection go; the rows are the caller's.
    void Clear();
    // Clear, then the view's own Clear (which tells the owner).
    void RemoveAll();
    void AddLink(const std::string& first, const std::string& second);
    void SetSelection(const std::set<int>& indices);
    void SetShowOverlays(bool show);
    bool GetShowOverlays() const { return m_ShowOverlays; }
    void SetOrientationFlags(bool frontToBack, bool headToFeet, bool leftToRight, bool buccalToLingual);
    void GetOrientationFlags(bool& frontToBack, bool& headToFeet, bool& leftToRight, bool& buccalToLingual) const;
    void SetDefaultBitmap(const wxBitmap& bitmap);
    void StartLoading();

    int FindItem(const std::string& file) const;
    std::shared_ptr<ItemData> GetItem(int index) const;
    std::string GetFileName(int index) const;
    std::string GetFileNames(int index, std::string& overlay) const;
    bool IsMultiFrame(int index) const;
    void RefreshItem(int index);
    void RefreshAll();

    void OnLoadingStarted(std::shared_ptr<Core::Thumbnail> thumbnail) override;
    void OnLoadingProgress(std::shared_ptr<Core::Thumbnail> thumbnail, double progress) override;
    void OnLoadingFinished(std::shared_ptr<Core::Thumbnail> thumbnail) override;

    virtual wxString FormatCaption(const ItemData& entry) const;
    virtual bool ComposeThumbnail(const wxBitmap& source, const wxColour& background, wxBitmap& out,
                                  const Core::Thumbnail& thumbnail);
    virtual bool DrawMessage(wxBitmap& out, const wxColour& background, const wxString& text);

    // 0 none, 1 frames (a multi-frame DICOM file), 2 the file's kind (a standard image), 3 linked to
    // the selection.
    int GetBadge(const Core::Thumbnail& thumbnail) const;

private:
    void AddNewItem(const std::shared_ptr<Core::Thumbnail>& thumbnail);
    bool Render(int index, wxBitmap& out, std::shared_ptr<ItemData>& entry);
    void ShowProgress(int index, double progress);
    bool IsLinkedToSelection(const std::string& file) const;
    void RefreshLinked(const std::string& file);
    void RemoveLinks(const std::string& file);

    mutable std::mutex m_Lock;
    std::vector<std::shared_ptr<ItemData>> m_Entries;
    IView* m_View;
    bool m_ShowOverlays = true;
    int m_Width = 128;
    int m_Height = 128;
    bool m_Flags[4] = {true, true, true, true};
    std::shared_ptr<wxBitmap> m_DefaultBitmap;
    std::map<std::string, std::set<std::string>> m_Links;
    std::set<std::string> m_Selected;
};

} // namespace Gallery::GUI
