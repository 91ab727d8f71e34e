#pragma once
// The widget that shows one page of a queue at a zoom, drawn by the page renderer at the
// screen's resolution: 100% is the paper's real size.

#include "runtime/report/PageQueue.h"
#include "runtime/report/PageRenderer.h"

#include <QWidget>
#include <memory>

namespace rt {

class PageView : public QWidget {
    Q_OBJECT

public:
    PageView(const PageQueue& pages, QWidget* parent = nullptr);

    int page() const { return page_; }
    void setPage(int index);
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MilsSize paper() const;

    const PageQueue& pages_;
    PageRenderer renderer_;
    int page_ = 0;
    int zoom_ = 100;
};

} // namespace rt
