#pragma once
// The list kind: a window whose list control shows one keyed file a page at a time, in the
// order of the chosen tab, positioned by locators and the scroll thumb, with tagging, a
// record form for insert, change and delete, and a select mode that hands the highlighted
// record back to the caller. Only the page is held; every move reads the file again.
//
//     ListDef def = ...;            // window, file, orders, buttons (ListDef.h)
//     ListProcedure list(std::move(def));
//     list.run();                   // from entry to the single exit

#include "runtime/ui/Window.h"
#include "runtime/values/Picture.h"
#include "shared/lists/ListDef.h"
#include "shared/lists/ListRowSource.h"
#include "shared/lists/PageQueue.h"
#include "shared/lists/ThumbStopTable.h"
#include "shared/procedure/FrameToolbar.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"
#include "shared/tags/TaggedPointers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace shared {

class ListProcedure {
public:
    explicit ListProcedure(ListDef def);
    ListProcedure(const ListProcedure&) = delete;
    ListProcedure& operator=(const ListProcedure&) = delete;

    void run();

    // For the list's own hooks.
    rt::Window& window() { return window_.window(); }
    ProcedureFrame& frame() { return frame_; }
    const ListDef& def() const { return def_; }
    bool isSelectMode() const { return selectMode_; }
    void forceRefresh() { forcedRefresh_ = true; }
    void RefreshList();
    // `markAtRead`: the file's mark as the read found it (none when the read failed).
    void RegetHighlighted(std::optional<rt::DataFile::ContentMark>* markAtRead = nullptr);
    void PrepareStops();
    // The frame's handling of one event, as the event loop gives it.
    void handle(const rt::Event& e);

    // The state a test or a hook reads.
    const PageQueue& page() const { return PageQueue_; }
    int selectedRow() const { return SelectedRow; }
    std::uint8_t listOrder() const { return ListOrder; }
    int thumbPosition() const { return ThumbPosition; }
    const QString& locatorText() const;
    bool showsTaggedOnly() const { return TaggedOnlyFilter != 0; }
    const ThumbStopTable& thumbStops() const;
    bool readsThroughTags() const { return source_.readsThroughTags(); }

    // The request the list was called with, kept for its form calls.
    std::int32_t KeptRequest = 0;

private:
    enum class Direction { Forward, Backward };
    enum Verdict : std::uint8_t { Take = 0, EndOfWalk = 1, Skip = 2 };

    // events
    void onOpen();
    void onButton(int button);
    void onNewSelection(const rt::Event& e);
    void showPopup();
    void AlertKeyRoutine(const rt::Event& e);
    void press(int button);
    void postNewSelection();

    // orders and filling
    void CheckOrder();
    void ResetSequence();
    void LocateRecord();
    void FillPage();
    // `expected`: how many rows the reads that follow will want, where more than `count`.
    int FetchRows(Direction direction, int count, bool keep = true, int expected = 0);
    void move(rt::EventKind kind);
    void showPage();
    QStringList cellsOf(const PageRow& row);
    void enableRowControls(bool enabled);
    void RecordToRow(PageRow& row);
    void RowToRecord(int row);
    std::uint8_t ListRecordTest();
    bool isTagged(RecordPointer pointer);
    void tagsChanged();
    void readFailed();

    // locators and the thumb
    void onLocatorAccepted(const ListOrderDef& order);
    void typeOnList(const rt::Event& e);
    void typeOnSimpleList(const QString& typed);
    void setKeyFieldFromLocator(const ListOrderDef& order);
    void endTypedLocator();
    void onThumbReleased();
    // `fromRecord`: the limit is a record's, not the buffer's value left by an empty order.
    std::optional<rt::Value> stopLimit(const ListOrderDef& order, bool last, bool& fromRecord);
    bool stopEndsCanBeKept(const ListOrderDef& order);
    bool limitsFromKey(const ListOrderDef& order) const;
    void setThumbAfterMove(bool reachedStart, bool reachedEnd);

    // buttons
    // A copy inserts with the highlighted record left in the buffer, no record current.
    void FormCallRoutine(std::int32_t request, bool copy = false);
    void searchCall();
    void tagHighlighted(bool tag);
    void tagEveryRecord(bool tag);
    void moveToTagged(Direction direction);
    void toggleShowTagged();
    void selectAndClose(std::int32_t outcome);
    void recomputeTotal();
    void totalAfterTag(bool tagged, bool wasTagged);

    std::vector<int> fieldsRead() const;
    const ListOrderDef& currentOrder() const;
    int orderIndex(std::uint8_t number) const;
    bool quickScan(bool on);
    void yieldToOtherTasks();

    ListDef def_;
    ProcedureFrame frame_;
    ProcedureWindow window_;
    ListRowSource source_;
    FrameToolbar toolbar_;
    std::vector<rt::Picture> pictures_; // of the columns, the mark column first where shown
    bool selectMode_ = false;

    // The list's locals.
    PageQueue PageQueue_;
    int SelectedRow = 0;
    int PageSize = 0;
    QString SavedPosition;
    std::uint8_t ListOrder = 0;
    std::vector<QString> LocatorText; // per order, as in def_.orders
    std::vector<std::uint8_t> LocatorLength;
    std::uint8_t ThumbPosition = 0;
    std::vector<ThumbStopTable> ThumbStops;
    // An order's stop limits as last read, with the mark the file had just before: while
    // the file's mark stays the same the reads would find them again, and leave the buffer
    // as they left it (the fields the view read, of the first record).
    struct StopEnds {
        rt::DataFile::ContentMark mark;
        rt::Value high, low;
        std::vector<int> fields;
        rt::RecordBuffer after;
    };
    std::vector<std::optional<StopEnds>> stopEnds_; // per order
    // The file's mark as a rebuild read the highlighted record again, for the stops that follow.
    std::optional<rt::DataFile::ContentMark> markAtReget_;
    std::vector<std::optional<bool>> filterReadsFileOnly_; // per order, once known
    std::uint8_t TaggedOnlyFilter = 0;
    std::uint8_t ResetMode = 0;
    std::uint8_t LocateMode = 0;
    std::uint8_t RecordVerdict = Take;
    ToolbarTargets ToolbarTargets_;
    bool forcedRefresh_ = false;
    bool selectionPosted_ = false;
    bool closing_ = false; // a read failed: the window is asked to close

    // Where the source stands after the last fetch: just past that edge row in that
    // direction, unless it has moved since (then the fetch starts again from the row).
    struct SourceAtEdge {
        std::uint64_t moves = ~std::uint64_t(0);
        bool forward = true;
        QString position;
    } atEdge_;

    // The rows the list control shows, as they were read and as they were formatted: a row
    // shown again with the same values keeps its texts.
    struct ShownRow {
        PageRow row;
        QStringList cells;
    };
    std::vector<ShownRow> shown_;
    std::size_t shownHint_ = 0; // where the next row is looked for among them

    // The tags of the list's table, read once per rebuild; per row from the tag file when
    // the table holds too many to keep.
    TaggedPointers tagged_;
    bool tagsKnown_ = false;
    bool tagsInMemory_ = false;
    std::optional<rt::Decimal> total_; // as last stored
};

} // namespace shared
