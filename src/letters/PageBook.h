#pragma once
// A book of user-editable pages, a title and a text each: the help pages and the information
// pages are one list window and one page form, told apart by the values below.

#include "runtime/storage/DataFile.h"
#include "runtime/storage/RecordBuffer.h"

#include <QString>
#include <functional>

namespace letters {

// Control numbers of the list window.
struct PageListControls {
    int locator = 0; // 0: the list has no locator, and typing on it moves nothing
    int list = 0;
    int insert = 0;
    int view = 0;
    int remove = 0;
    int sheet = 0;
    int tab = 0;
    int locatorPrompt = 0;
    int close = 0;
    int manual = 0;
};

// Control numbers of the page form.
struct PageFormControls {
    int title = 0;
    int textFrame = 0; // 0 when the text box has no panel around it
    int text = 0;
    int close = 0;
    int cancel = 0;
};

struct PageBook {
    rt::DataFile* file;
    rt::KeyRef key;
    rt::FieldRef title;
    rt::MemoRef text;
    QString keyText; // names the key in "Duplicate Key Error"
    QString fileLabel; // names the file in "Record Retrieval Error"
    QString listProcedure;
    QString formProcedure;
    QString listTitle;
    QString tabText;
    QString columnFormat;
    QString titlePicture;
    PageListControls list;
    QString viewText;
    QString viewIcon;
    int viewWidth;
    QString closeText;
    int closeWidth;
    int insertDeleteWidth; // the insert and delete buttons, which have no text
    PageFormControls form;
    // The page as it was at the last save attempt in the form during this run.
    rt::RecordBuffer& (*lastSaved)();
    QString shippedPages; // the resource folder of the pages the program comes with
    std::function<void()> recordForm; // the page form's entry procedure
};

const PageBook& helpBook();
const PageBook& informationBook();

// The list of titles, from which pages are read, added, changed and deleted.
void runPageList(const PageBook& book);
// One page in the book's buffer, for request 1, 2 or 3.
void runPageForm(const PageBook& book);
// Puts the pages the program comes with into the book's file while it holds none, so that a
// user's own pages and edits are never overwritten. The file must be open on this thread.
// Each page is one resource file: the title on its first line, a blank line, the text.
void loadShippedPagesWhenEmpty(const PageBook& book);

} // namespace letters
