#pragma once
// What one list is made of, for the list frame (ListProcedure.h): its window and format,
// its file, the fields of a page row, its sort orders with their keys, locators, filters and
// thumb stops, its buttons, its tag table, and the procedures it calls.

#include "runtime/storage/DataFile.h"
#include "runtime/ui/Event.h"
#include "runtime/ui/WindowDef.h"
#include "runtime/values/Decimal.h"
#include "shared/tags/Tagging.h"
#include "shared/lists/ThumbStops.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace shared {

class ListProcedure;

// The full kind has a sheet of sort tabs with locator entries; the simple kind one order
// and a typing rule of its own.
enum class ListKind { Full, Simple };

enum class StopKind { None, Text, Number };

struct ListOrderDef {
    std::uint8_t number = 1; // its ListOrder
    int tab = 1; // its tab on the sheet, from 1
    rt::KeyRef key; // an index of -1 reads the file in record order
    rt::FieldRef keyField; // the key's first field: what its locator edits; none without a key
    int locator = 0; // the locator entry's control number; 0 when none
    QString filter; // "" lists the whole file
    StopKind stops = StopKind::None;
    std::uint8_t stopClasses = StopUpperCase;
    // The key's later fields a locator blanks, so that it lands on the first entry of what
    // was typed; the thumb leaves them as the buffer holds them.
    std::vector<rt::FieldRef> locatorClears {};
    // The filter reads only the key's first field, so the view seeks past a value it refuses.
    bool filterReadsKeyField = false;

    bool hasKey() const { return key.index >= 0; }
};

// The order of a list that shows its file as it is stored.
inline rt::KeyRef recordOrder(rt::DataFile& file)
{
    return rt::KeyRef { &file, -1 };
}

// Control numbers of the buttons the frame works; 0 where the list has none.
struct ListButtons {
    int insert = 0;
    int change = 0;
    int remove = 0;
    int select = 0;
    int close = 0;
    int tag = 0;
    int untag = 0;
    int tagAll = 0;
    int untagAll = 0;
    int nextTag = 0;
    int prevTag = 0;
    int showTagged = 0;
    int search = 0;
    // Inserts a new record that starts as a copy of the highlighted one.
    int copy = 0;
};

// A list that shows a total keeps it by a walk of its own over the view.
struct ListTotal {
    rt::FieldRef amount;
    // Add only the records tagged in the list's table, whatever the list shows; the walk then
    // goes through the tags, and the total follows every tag set or cleared.
    bool taggedOnly = false;
    // The walk's order when it must not depend on the tab: an optional key would leave out
    // the records it has no entry for. None: the current tab's key.
    std::optional<rt::KeyRef> order;
    std::function<void(const rt::Decimal&)> store;
    // The records that count, when that must not depend on the tab. None: the tab's filter.
    std::optional<QString> filter;
    int shownIn = 0; // the control that shows it, shown again with every new sum
};

struct ListDef {
    QString procedure;
    ListKind kind = ListKind::Full;
    // Typing on the list steps by first letters, as on the simple kind, though it has tabs;
    // its tab entries then only show the highlighted row.
    bool stepsByFirstLetter = false;
    // The popup offers "&Select" after the form's items, below a separator.
    bool popupEndsWithSelect = false;
    // In select mode the first page starts at the key value the caller left in the buffer.
    bool selectStartsAtBuffer = false;
    rt::WindowDef window;
    QString format; // the list control's format text
    rt::DataFile* file = nullptr;
    std::vector<rt::DataFile*> alsoHeld; // further files the procedure holds, in this order
    QString fileLabel; // names the file in a read error

    int list = 0; // control numbers
    int sheet = 0; // 0 for a list without tabs
    // The page row's displayed fields in column order, after the mark column when the list
    // shows tag marks.
    std::vector<rt::FieldRef> columns;
    // What a column shows for its field's value where that is not the value itself (the name
    // of a code); empty: the value. It depends on its arguments alone: a row shown again with
    // the same values shows the same texts.
    std::function<rt::Value(std::size_t column, const rt::Value& value)> shown;
    // Further fields of the page row, kept and put back with the row but not shown.
    std::vector<rt::FieldRef> carried;
    TagTableNumber tagTable = 0;
    bool showsTagMarks = false;
    std::vector<ListOrderDef> orders;
    ListButtons buttons;
    bool connectsToolbar = true;
    bool quickScan = true; // brackets reads of many records with QUICKSCAN
    std::optional<ListTotal> total;

    // The record form, called with SharedRequest 1, 2 or 3; none for a look-up list.
    std::function<void()> recordForm;
    // The search form, called with SharedRequest 8.
    std::function<void()> searchForm;
    // After "&Select" has read the chosen record again, before the window closes.
    std::function<void(ListProcedure&)> onSelected;
    // Before the frame's own handling of an event; true when the list has handled it alone.
    std::function<bool(ListProcedure&, const rt::Event&)> beforeEvent;
    // After the frame's handling.
    std::function<void(ListProcedure&, const rt::Event&)> afterEvent;
    // A button the frame does not know, after the highlighted record was read again.
    std::function<void(ListProcedure&, int button)> onButton;
};

} // namespace shared
