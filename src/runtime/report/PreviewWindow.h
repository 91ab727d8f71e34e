#pragma once
// The previewer's window: the page view with page navigation, zoom, the copy count, the text
// copy on request, and Print and Close. A window of the runtime, so it waits like any other.

#include "runtime/report/PageQueue.h"
#include "runtime/report/PreviewKit.h"
#include "runtime/ui/Window.h"

namespace rt {

class PageView;

// Controls of the previewer window.
enum PreviewControl : int {
    PreviewFirst = 1,
    PreviewPrevious,
    PreviewNext,
    PreviewLast,
    PreviewPageText,
    PreviewZoomPrompt,
    PreviewZoom,
    PreviewCopiesPrompt,
    PreviewCopies,
    PreviewSaveText,
    PreviewPrintButton,
    PreviewCloseButton,
    PreviewPageArea,
};

inline constexpr const char* kPreviewWindowName = "PREVIEW$WINDOW";

class PreviewWindow {
public:
    PreviewWindow(const PageQueue& pages, int copies, const PreviewOptions& options);

    // Until Print (1) or Close (2).
    int run();
    int copies() const { return copies_; }

private:
    WindowDef definition();
    void showPage(int index);
    void applyZoom();
    void saveTextCopy();
    void fitPageArea();

    const PageQueue& pages_;
    PreviewOptions options_;
    int copies_;
    QString zoomText_;
    Window window_;
    PageView* view_ = nullptr;
};

} // namespace rt
