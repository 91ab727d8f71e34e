#pragma once
// What a search-form member tells the search frame about itself: its file and tag table, the
// search fields of its window with their kinds, the keys that can drive a scan, the controls
// that stay hidden while searching, and the record form it hands other requests and
// "&Edit This" to. The frame does the rest: match types and their symbols, the criteria, the
// scan, the progress window and the answer.

#include "runtime/storage/FieldRef.h"
#include "runtime/ui/Window.h"
#include "shared/search/MatchType.h"
#include "shared/tags/Tagging.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace shared {

// One search field: a control of the window that shows a field of the file's record buffer.
struct SearchField {
    int control = 0; // its number in the window definition
    SearchFieldKind kind = NoSearchField;
    rt::FieldRef field; // the buffer field the control shows (not used for TextField)
    rt::MemoRef memo; // TextField only: the memo the control shows
    QString picture; // the entry picture; the upper-limit dialog shows the limit through it
};

// A key that can start a scan where the first match can be. Its first component is the
// search field `control`; `blankFirst` lists its later components, blanked in the buffer before
// the key is positioned so that the scan starts at the first entry of the chosen value.
struct SearchKey {
    rt::KeyRef key;
    int control = 0;
    std::vector<rt::FieldRef> blankFirst;
};

// Which match type a field gets when the user types into it before choosing one.
enum class DefaultMatchTypes {
    Standard, // STRING begins with, TEXT contains, NUMBER/PICTURE/CHECK/OPTION equals, DATE none
    Drafts, // STRING equals, DATE inside range, the others none
};

struct SearchFormDef {
    rt::DataFile* file = nullptr;
    TagTableNumber tagTable = 0;
    // The value SetTag_ gives each tagged record, read from the buffer.
    std::function<QString()> tagValue;
    // The fields tagValue reads: the scan reads only these and the searched fields (all of
    // them when this is left empty).
    std::vector<rt::FieldRef> tagValueFields;
    std::vector<SearchField> fields; // in control order
    std::vector<SearchKey> keys; // in the order they are tried; empty: always the whole file
    std::vector<int> hiddenWhileSearching; // control numbers ("OK" among them)
    int controlCount = 0; // controls in the window definition; symbols are numbered after them
    int searchTypeButton = 0; // "&Search Type"
    int beginSearchButton = 0; // "&Begin Search"
    int cancelButton = 0;
    int okButton = 0;
    // Controls that count as another for the current-field rule (the radios of an option
    // group count as the group).
    std::map<int, int> countsAs;
    DefaultMatchTypes defaults = DefaultMatchTypes::Standard;
    // "&Edit This" ends the search with the answer 11 instead of calling the record form.
    bool editEndsSearch = false;
    // Called for every request other than 8, with SharedRequest and SharedResponse untouched,
    // and with SharedRequest 2 for "&Edit This".
    std::function<void()> recordForm;
    // Called once the search window is open, before its first event, to place it.
    std::function<void(rt::Window&)> placeWindow;
    // Called on "&Edit This" when editEndsSearch is set, while the window is still open.
    std::function<void(rt::Window&)> beforeEditEnds;

    // The search field a control shows; nullptr for any other control.
    const SearchField* fieldOf(int control) const
    {
        for (const SearchField& f : fields)
            if (f.control == control && f.kind != NoSearchField)
                return &f;
        return nullptr;
    }
};

} // namespace shared
