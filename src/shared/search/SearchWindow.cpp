/*
 * Runs a query-by-example search: the user fills in fields and gives each a match type, then
 * records are read and tested one by one until a match turns up. run() opens the window, passes
 * events to handle() until ended_ is set, and then lets leave() undo what open() took.
 * beginSearch() freezes the criteria, asks for the task and finds the first match; tagMatches() or
 * editMatches() then call FindNextMatch() for the rest. MatchType, UpperLimits and criteria_ must
 * agree when a scan starts, because each test reads all three.
 */
#include "shared/search/SearchWindow.h"

#include "data/Globals.h"
#include "runtime/storage/DataFile.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/MessageBox.h"
#include "shared/search/AskMatchType.h"
#include "shared/search/DefaultMatchType.h"
#include "shared/search/GetUpperLimit.h"
#include "shared/search/MatchValues.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/procedure/StandardMessage.h"
#include "shared/tags/TagBatch.h"
#include "shared/tags/TagFile.h"
#include "shared/tags/Tagging.h"

#include <algorithm>

namespace shared {

namespace {

// The answer that asks the list to call the form again to edit the record found.
constexpr std::int32_t EditFoundRecord = 11;
// Counted across calls of FindNextMatch(), so a scan with many matches pauses as often as one with
// few.
constexpr int recordsBetweenPauses = 100;
// The symbol sits this far left of its field, as wide as this, and no taller than an entry
// so that beside a memo it stays level with the memo's first line.
constexpr int symbolOffset = 11;
constexpr int symbolWidth = 10;
constexpr int symbolMaxHeight = 12;

// The values index the messages table below, so both must keep the same order.
enum SearchMessage { NoCriteria, ClearOldSelections, NoMatches, NoMoreMatches };

struct MessageText {
    const char* text;
    rt::MessageIcon icon;
    int buttons;
};

constexpr MessageText messages[] = {
    { "You must specify at least one search field!", rt::MessageIcon::Information, rt::ButtonOk },
    { "Clear old selections first?", rt::MessageIcon::Exclamation, rt::ButtonYes | rt::ButtonNo },
    { "There are no matching records!", rt::MessageIcon::Information, rt::ButtonOk },
    { "There are no more matching records!", rt::MessageIcon::Information, rt::ButtonOk },
};

// Returns the button pressed, which matters only for the question with Yes and No.
int show(SearchMessage m)
{
    const MessageText& t = messages[m];
    return rt::showMessage({ QString(), QString::fromUtf8(t.text), t.icon, t.buttons, 0 });
}

// The search window's definition with "&Begin Search" as the button Enter presses.
rt::WindowDef searchDefinition(const SearchFormDef& def, const rt::WindowDef& window)
{
    // Works on a copy, so the caller's definition keeps its own default button. Controls count
    // from 1 and the vector from 0: button 7 is controls[6].
    rt::WindowDef w = window;
    for (int c = 1; c <= w.count(); ++c)
        if (w.controls[std::size_t(c - 1)].kind() == rt::ControlKind::Button)
            w.controls[std::size_t(c - 1)].isDefault(c == def.beginSearchButton);
    return w;
}

// "UPDATEMAILSEARCH$FORMWINDOW" -> "UPDATEMAILSEARCH$PROGRESSWINDOW".
QString progressName(const QString& windowName)
{
    return windowName.section(u'$', 0, 0) + QStringLiteral("$PROGRESSWINDOW");
}

bool takesRange(int matchType)
{
    return matchType == MatchInsideRange || matchType == MatchOutsideRange;
}

// Decides whether a first upper limit starts as a decimal zero or as an empty string. A kind not
// named here counts as numeric.
bool isNumericKind(int kind)
{
    return kind != StringField && kind != OptionField && kind != TextField;
}

// The controls a user can change a value in; a group's radios follow the group.
bool takesInput(rt::ControlKind kind)
{
    return rt::isDataKind(kind) || kind == rt::ControlKind::Option || kind == rt::ControlKind::Check;
}

rt::Decimal decimalOf(double v)
{
    // The 'f' format with no decimals keeps exponents out of the text: 1000000 becomes "1000000",
    // where the default format would give "1e+06".
    return rt::Decimal::fromText(QString::number(v, 'f', 0));
}

} // namespace

// MatchType has one element more than there are controls, so a control number indexes it directly
// and element 0 stays unused. Every field starts ignored.
SearchWindow::SearchWindow(const SearchFormDef& def, const rt::WindowDef& window)
    : def_(def)
    , window_(searchDefinition(def, window))
    , MatchType(std::size_t(def.controlCount) + 1, MatchIgnore)
    , criteria_(def)
    , scan_(def)
{
}

void SearchWindow::run()
{
    // end() only sets ended_, so the handler that called it still finishes before leave() closes
    // anything. An event that tests false also ends the loop, and leave() runs then too.
    open();
    while (!ended_) {
        rt::Event event = window_.window().nextEvent();
        if (!event)
            break;
        handle(event);
    }
    leave();
}

void SearchWindow::open()
{
    frame_.enter(TakesRequest::Yes);
    frame_.acquire({ def_.file });
    tagfile::open(); // with TagFileOpenMode, counted in the tag file's FileUseCounter
    tagFileHeld_ = true;

    rt::Window& w = window_.window();
    // The window is realized before the symbols are made, since they are placed from the positions
    // of its controls.
    window_.realize();
    createMatchSymbols();
    for (int control : def_.hiddenWhileSearching)
        w.setHidden(control, true);
    if (def_.okButton)
        w.setHidden(def_.okButton, true);
    for (const SearchField& f : def_.fields)
        if (f.kind != NoSearchField)
            w.setAlertKeys(f.control, { rt::KeyMouseRight });
    // A right click on a radio must reach the search as one on its group does, so the radios get
    // the alert key as well.
    for (const auto& [control, group] : def_.countsAs)
        if (searchField(group))
            w.setAlertKeys(control, { rt::KeyMouseRight });
    // The fields are emptied before the first display, so no value left in them from earlier shows
    // up as a criterion.
    for (const SearchField& f : def_.fields) {
        if (f.kind == TextField)
            f.memo.set(QString());
        else
            f.field.clear();
    }
    w.display();
    w.setTitle(QStringLiteral("Enter Search Criteria"));
    if (def_.placeWindow)
        def_.placeWindow(w);
}

void SearchWindow::createMatchSymbols()
{
    rt::Window& w = window_.window();
    for (const SearchField& f : def_.fields) {
        if (f.kind == NoSearchField)
            continue;
        const rt::DluRect at = w.position(f.control);
        // The symbol of control c is numbered controlCount + c, clear of the form's own numbers:
        // with 20 controls, field 5 has symbol 25. A field at x 82 gets its symbol at 71, ten
        // wide, which leaves one unit between them.
        w.create(def_.controlCount + f.control,
            rt::ControlDef::string(QString())
                .at(at.x - symbolOffset, at.y, symbolWidth, std::min(at.height, symbolMaxHeight))
                .color(QColor(255, 0, 0)));
    }
}

void SearchWindow::handle(const rt::Event& event)
{
    window_.handle(event);
    switch (event.kind) {
    case rt::EventKind::Selected:
        takeFocus(event.control);
        return;
    case rt::EventKind::AlertKey:
        if (event.key == rt::KeyMouseRight && searchField(countedAs(event.control)))
            chooseMatchType();
        return;
    case rt::EventKind::Accepted:
        if (event.control == def_.searchTypeButton)
            chooseMatchType();
        else if (event.control == def_.beginSearchButton)
            beginSearch();
        else if (event.control == def_.cancelButton)
            end(Cancelled);
        else
            completeEntry(event.control);
        return;
    case rt::EventKind::CloseWindow:
    case rt::EventKind::CloseDown:
        end(Cancelled);
        return;
    default:
        return;
    }
}

// The current search field follows the focus; "&Search Type" leaves it as it was.
void SearchWindow::takeFocus(int control)
{
    const int c = countedAs(control);
    if (searchField(c))
        CurrentSearchField = c;
    else if (c != def_.searchTypeButton)
        CurrentSearchField = 0;
}

// Gives a field its default match type once the user has entered something. A type already chosen
// is kept. When the default is itself MatchIgnore, the value is erased, so the window does not
// show a value that the search would ignore.
void SearchWindow::completeEntry(int control)
{
    const SearchField* f = searchField(countedAs(control));
    if (!f || matchType(f->control) != MatchIgnore)
        return;
    matchTypeOf(f->control) = defaultMatchType(def_.defaults, f->kind);
    if (matchType(f->control) == MatchIgnore)
        erase(*f);
    drawSymbol(f->control);
}

void SearchWindow::chooseMatchType()
{
    // Works on the field that last had the focus. This is why takeFocus() leaves
    // CurrentSearchField alone when the focus moves to the search type button.
    const SearchField* f = searchField(CurrentSearchField);
    if (!f)
        return;
    const int answer = ASKMATCHTYPE_(f->kind, matchType(f->control));
    if (answer == MatchIgnore) {
        matchTypeOf(f->control) = MatchIgnore;
        erase(*f);
    } else if (takesRange(answer)) {
        // A limit kept from an earlier range is offered again. The dialog edits a copy, and match
        // type and limit are stored together only when it is confirmed, so giving up leaves both
        // as they were.
        const rt::Value* kept = UpperLimits.find(f->control);
        rt::Value limit = kept       ? *kept
            : isNumericKind(f->kind) ? rt::Value(rt::Decimal())
                                     : rt::Value(QString());
        if (GETUPPERLIMIT_(f->field.value(), limit, f->picture)) {
            matchTypeOf(f->control) = answer;
            UpperLimits.put(f->control, limit);
        }
    } else if (answer == MatchBeginsWith && f->kind == PictureField) {
        // For a PICTURE field the limit entry holds the scale of the value instead of a typed
        // limit. takeScalesAsTheyStand() works it out again before each scan.
        UpperLimits.replaceAtFront(f->control, decimalOf(BeginsWithScale(numericValue(*f))));
        matchTypeOf(f->control) = answer;
    } else if (answer > MatchIgnore) {
        matchTypeOf(f->control) = answer;
    }
    // Reached for every answer: the symbol then shows whatever type is in force, and the focus
    // returns to the field.
    drawSymbol(f->control);
    window_.window().select(f->control);
}

void SearchWindow::beginSearch()
{
    // The scales come first, while the fields still hold the typed values; save() then keeps the
    // criteria, as reading records will overwrite those fields.
    takeScalesAsTheyStand();
    criteria_.save([this](int control) { return matchType(control); });
    if (criteria_.active().empty()) {
        show(NoCriteria);
        return;
    }
    // Only whether the table holds tags: the walk must not keep the tag file open.
    const RecordPointer firstTag = def_.tagTable ? FirstTaggedPointer(def_.tagTable) : 0;
    tagfile::releaseWalk();
    TaskAnswer = QBETASK_(def_.tagTable, firstTag);
    if (TaskAnswer == SearchCancel)
        return;
    // The question comes up only for Select on a table that already has tags. Any answer but Yes
    // keeps them, and the new tags join them.
    if (TaskAnswer == SearchSelect && firstTag != 0 && show(ClearOldSelections) == rt::ButtonYes)
        NEWTAG_(def_.tagTable);

    scan_.choose(TaskAnswer, [this](int control) { return matchType(control); });
    MatchCount = 0;
    RecordsSincePause = 0;
    if (TaskAnswer != SearchEdit)
        showProgress();
    if (!FindNextMatch()) {
        closeProgress();
        show(NoMatches);
        backToCriteria();
        return;
    }
    if (TaskAnswer == SearchEdit)
        editMatches();
    else
        tagMatches();
}

// Reads on from where the last call stopped, so calling it again gives the next match. False means
// that the scan is over: stopped in the progress window, out of records, or past the driving
// field's matches.
bool SearchWindow::FindNextMatch()
{
    showProgress();
    progress_->showFound(MatchCount);
    for (;;) {
        // The count goes up before the read, so the first pause comes after 99 records and later
        // ones after every 100 more.
        if (++RecordsSincePause == recordsBetweenPauses) {
            RecordsSincePause = 0;
            progress_->showPercent(scan_.recordsRead(), scan_.recordsToRead());
            if (!progress_->pause())
                return false;
        }
        if (!scan_.readNext()) {
            // Only the end of the file ends a scan quietly; what was tagged so far stays.
            if (rt::errorCode() != rt::RecordNotAvailable && !scan_.walksTags())
                ShowStandardMessage(35, def_.file->label());
            return false;
        }
        // A record that fails on the driving field ends the scan instead of being skipped. This
        // relies on the scan delivering that field's matches in one unbroken run from its start.
        const int driving = scan_.drivingField();
        if (driving && !criteria_.test(fieldIndex(driving), matchType(driving), UpperLimits))
            return false;
        // A match that Edit shows is read whole first; one gone meanwhile is no match.
        if (passes() && (TaskAnswer != SearchEdit || scan_.readWhole())) {
            ++MatchCount;
            return true;
        }
    }
}

// The fields of the active list but the driving one, in control order; the first failure
// settles it.
bool SearchWindow::passes()
{
    // FindNextMatch() has already tested the driving field for this record, so it is left out
    // here.
    const int driving = scan_.drivingField();
    for (std::size_t i : criteria_.active()) {
        const int control = def_.fields[i].control;
        if (control != driving && !criteria_.test(i, matchType(control), UpperLimits))
            return false;
    }
    return true;
}

// Every match counts, whether it was tagged before or not.
void SearchWindow::tagMatches()
{
    TagBatch tags(def_.tagTable, TaskAnswer == SearchSelect ? TagBatch::Mode::Set : TagBatch::Mode::Clear);
    // beginSearch() has already found the first match, so the loop tags before it searches. With
    // three matches, the third call of FindNextMatch() here returns false, the batch is written
    // and the outcome is -3. A scan stopped halfway takes the same path, so the tags gathered
    // until then are written too.
    do {
        const RecordPointer pointer = scan_.recordNumber();
        if (TaskAnswer == SearchSelect)
            tags.add(pointer, def_.tagValue ? def_.tagValue() : QString());
        else
            tags.add(pointer);
    } while (FindNextMatch());
    tags.flush();
    end(-MatchCount);
}

// Shows one match at a time. Only a successful Find Next goes round the loop; every other choice
// leaves the switch and returns to the criteria, or ends the search.
void SearchWindow::editMatches()
{
    for (;;) {
        // FindNextMatch() opens the progress window, which has to be gone before the record is
        // shown.
        closeProgress();
        switch (ShowFoundRecord()) {
        case FoundChoice::FindNext:
            if (FindNextMatch())
                continue;
            closeProgress();
            show(NoMoreMatches);
            break;
        case FoundChoice::EditThis:
            if (def_.editEndsSearch) {
                if (def_.beforeEditEnds)
                    def_.beforeEditEnds(window_.window());
                // The record found stays current, and the outcome code tells the caller to open
                // the form on it.
                end(EditFoundRecord);
                return;
            }
            data::globals().SharedRequest = ChangeRecord;
            if (def_.recordForm)
                def_.recordForm();
            break;
        case FoundChoice::Cancel:
            break;
        }
        // ShowFoundRecord() sets ended_ when the window has gone, and then there is nothing left
        // to display the criteria in.
        if (!ended_)
            backToCriteria();
        return;
    }
}

// Runs its own event loop over the same window, so handle() sees none of these events and the two
// search buttons can take on other meanings for the time being. Begin Search, the default button,
// becomes Find Next, so Enter steps through the matches.
SearchWindow::FoundChoice SearchWindow::ShowFoundRecord()
{
    rt::Window& w = window_.window();
    w.display();
    // Read-only rather than disabled: a disabled control greys the record being read.
    std::vector<int> locked;
    // Only controls changed here are noted, so one that was read-only before remains so
    // afterwards.
    for (int c = 1; c <= def_.controlCount; ++c)
        if (takesInput(w.kind(c)) && !w.isHidden(c) && !w.isReadOnly(c)) {
            w.setReadOnly(c, true);
            locked.push_back(c);
        }
    const QString searchTypeCaption = w.text(def_.searchTypeButton);
    const QString beginSearchCaption = w.text(def_.beginSearchButton);
    w.setText(def_.searchTypeButton, QStringLiteral("&Edit This"));
    w.setText(def_.beginSearchButton, QStringLiteral("&Find Next"));

    FoundChoice choice = FoundChoice::Cancel;
    for (;;) {
        const rt::Event e = w.nextEvent();
        if (!e) {
            ended_ = true; // the window went away under the search
            break;
        }
        window_.handle(e);
        if (e.is(rt::EventKind::Accepted, def_.searchTypeButton)) {
            choice = FoundChoice::EditThis;
            break;
        }
        if (e.is(rt::EventKind::Accepted, def_.beginSearchButton)) {
            choice = FoundChoice::FindNext;
            break;
        }
        if (e.is(rt::EventKind::Accepted, def_.cancelButton))
            break;
        if (e.kind == rt::EventKind::CloseWindow || e.kind == rt::EventKind::CloseDown) {
            w.stayOpen(); // closing leaves the record, not the search
            break;
        }
    }
    // Captions and locks are put back only while the window still exists.
    if (w.isOpen()) {
        w.setText(def_.searchTypeButton, searchTypeCaption);
        w.setText(def_.beginSearchButton, beginSearchCaption);
        for (int c : locked)
            w.setReadOnly(c, false);
    }
    return choice;
}

// The criteria come back, STRING and TEXT values upper-cased; match types, symbols and
// limits stay as they were.
void SearchWindow::backToCriteria()
{
    // Reading records has replaced the typed values in the fields, so they are restored before the
    // window is displayed.
    criteria_.restore();
    window_.window().display();
    focusFirstField();
}

void SearchWindow::end(std::int32_t outcome)
{
    frame_.OutcomeCode = outcome;
    ended_ = true;
}

void SearchWindow::leave()
{
    // The walk ends before the tag file is closed, as a scan may be walking the tags. The flag
    // pairs this close with the one open in open().
    scan_.endWalk();
    if (tagFileHeld_) {
        tagfile::close();
        tagFileHeld_ = false;
    }
    frame_.leave();
    closeProgress();
    window_.window().close();
}

const SearchField* SearchWindow::searchField(int control) const
{
    return control > 0 ? def_.fieldOf(control) : nullptr;
}

// The radios of an option group count as the group.
int SearchWindow::countedAs(int control) const
{
    const auto as = def_.countsAs.find(control);
    return as == def_.countsAs.end() ? control : as->second;
}

// Expects the control of a search field. Any other number gives 0, which is also the index of the
// first field.
std::size_t SearchWindow::fieldIndex(int control) const
{
    for (std::size_t i = 0; i < def_.fields.size(); ++i)
        if (def_.fields[i].control == control)
            return i;
    return 0;
}

int& SearchWindow::matchTypeOf(int control)
{
    // Throws for a control outside the vector, whereas matchType() answers MatchIgnore for one.
    return MatchType.at(std::size_t(control));
}

int SearchWindow::matchType(int control) const
{
    return control > 0 && std::size_t(control) < MatchType.size() ? MatchType[std::size_t(control)]
                                                                  : MatchIgnore;
}

// "Symbol" draws the signs of codes 1 to 12, "System" the date-part letters.
void SearchWindow::drawSymbol(int control)
{
    rt::Window& w = window_.window();
    const int symbol = def_.controlCount + control;
    const int type = matchType(control);
    const bool datePart = type >= MatchMonthOfYear;
    w.setFont(symbol, rt::FontDef(datePart ? QStringLiteral("System") : QStringLiteral("Symbol"), 0));
    // An ignored field, or a type outside the table, gets code 0 and so an empty symbol.
    const char16_t code = type > MatchIgnore && type < matchTypeCount
        ? matchTypeTable()[std::size_t(type)].symbolCode
        : char16_t(0);
    w.setText(symbol, code ? QString(QChar(code)) : QString());
}

void SearchWindow::erase(const SearchField& field)
{
    if (field.kind == TextField)
        field.memo.set(QString());
    else
        field.field.clear();
    window_.window().display(field.control);
}

// The scale of "&Begins with this" on a PICTURE field follows the value as it stands now,
// not as it stood when the match type was chosen.
void SearchWindow::takeScalesAsTheyStand()
{
    // If the user picks the match type at 12 and then types 1234, the scale has to follow 1234.
    // put() overwrites the entry made when the type was chosen.
    for (const SearchField& f : def_.fields)
        if (f.kind == PictureField && matchType(f.control) == MatchBeginsWith)
            UpperLimits.put(f.control, decimalOf(BeginsWithScale(numericValue(f))));
}

void SearchWindow::showProgress()
{
    // Built on first use and then kept, so FindNextMatch() can call this for every match. After
    // closeProgress() the next call builds a new window.
    if (!progress_)
        progress_.emplace(progressName(window_.window().name()));
    progress_->show();
}

void SearchWindow::closeProgress()
{
    if (!progress_)
        return;
    progress_->close();
    progress_.reset();
}

void SearchWindow::focusFirstField()
{
    if (!def_.fields.empty())
        window_.window().select(def_.fields.front().control);
}

} // namespace shared
