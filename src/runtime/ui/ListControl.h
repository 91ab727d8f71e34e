#pragma once
// The list control: a page of rows in columns, shown by a table view over a model that
// holds only that page. In page-at-a-time mode the keys, the wheel and the scroll bar do
// not move through the rows themselves: they report scroll events, and the procedure
// refills the page. The scroll bar is the control's own, a thumb from 0 to 100. Cells show
// (and are named to screen readers) without the blanks that pad them to their pictures, the
// columns are fitted to the control, and the rows that fit follow from its size alone.

#include "runtime/ui/ControlDef.h"
#include "runtime/ui/DialogUnits.h"
#include "runtime/ui/Event.h"

#include <QFont>
#include <QWidget>
#include <functional>
#include <vector>

class QScrollBar;
class QTableView;

namespace rt {

class PageModel;

class ListControl : public QWidget {
public:
    ListControl(const std::vector<ListColumn>& columns, const DialogUnitScale& scale, bool pageAtATime,
        QWidget* parent);

    // Where the control's events go (the window's queue).
    void setEventSink(std::function<void(Event)> sink) { sink_ = std::move(sink); }

    void setRows(std::vector<QStringList> rows);
    void setRow(int row, const QStringList& cells); // row from 1
    int rowCount() const;
    QStringList row(int row) const;
    int rowsThatFit() const;
    int currentRow() const; // from 1; 0 when none
    void setCurrentRow(int row);
    void setThumb(int position);
    int thumb() const;
    void setScrollBarShown(bool shown);
    bool isScrollBarShown() const;
    void setAlertKeys(std::vector<int> keys) { alertKeys_ = std::move(keys); }
    void setAlertPrintable(bool on) { alertPrintable_ = on; }

    QTableView* view() const { return view_; }
    QScrollBar* scrollBar() const { return thumb_; }

    // Whether the columns are wider than the room the control gives them.
    bool needsHorizontalBar() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int columnRoom() const;
    int headerHeight() const;
    int columnsWidth() const;
    void fitColumns();
    void post(EventKind kind, int key = 0, const QString& text = {});
    bool alerted(int key) const;
    bool handleKey(class QKeyEvent* e);

    QTableView* view_;
    QScrollBar* thumb_;
    PageModel* model_;
    bool pageAtATime_;
    std::vector<int> alertKeys_;
    bool alertPrintable_ = false;
    bool updating_ = false;
    std::function<void(Event)> sink_;
    std::vector<int> columnWidths_; // in pixels, as the format gives them
    int slack_ = 0; // how far columns may overrun their room and still be made to fit
    bool userSized_ = false;
    bool fitting_ = false;
    // The header's height for the font and style it was measured in: the header measures its
    // texts again after every new page, and only those two change it.
    mutable struct {
        int height = -1;
        QFont font;
        const QStyle* style = nullptr;
    } header_;
    // The scroll bars' thickness for the style and resolution they were measured in: asked
    // for at every page, and only those change it.
    mutable struct {
        const QStyle* style = nullptr; // the view's
        const QStyle* thumbStyle = nullptr;
        int dpi = 0;
        int horizontalHeight = 0;
        int verticalWidth = 0;
        int thumbWidth = 0;
    } bars_;
    const decltype(bars_)& bars() const;
};

} // namespace rt
