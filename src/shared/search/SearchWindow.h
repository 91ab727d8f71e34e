#pragma once
// The search window of a search form: the criteria the user types and gives match types,
// the scan "&Begin Search" starts, and what is done with each match (tag, untag, or show it
// for the record form). Runs from the opening of its window to the answer in SharedResponse.

#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"
#include "shared/search/SearchCriteria.h"
#include "shared/search/SearchFormDef.h"
#include "shared/search/SearchProgressWindow.h"
#include "shared/search/SearchScan.h"
#include "shared/search/UpperLimitQueue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace shared {

class SearchWindow {
public:
    SearchWindow(const SearchFormDef& def, const rt::WindowDef& window);

    // Request 8, taken by the caller: from the opening to the answer.
    void run();

    // Records the last scan read (the progress block's count).
    std::int64_t recordsRead() const { return scan_.recordsRead(); }

private:
    enum class FoundChoice { EditThis, FindNext, Cancel };

    // The steps, in the order they run.
    void open();
    void createMatchSymbols();
    void handle(const rt::Event& event);
    void takeFocus(int control);
    void completeEntry(int control);
    void chooseMatchType();
    void beginSearch();
    bool FindNextMatch();
    bool passes();
    void tagMatches();
    void editMatches();
    FoundChoice ShowFoundRecord();
    void backToCriteria();
    void end(std::int32_t outcome);
    void leave();

    // Helpers of the steps.
    const SearchField* searchField(int control) const;
    int countedAs(int control) const;
    std::size_t fieldIndex(int control) const;
    int& matchTypeOf(int control);
    int matchType(int control) const;
    void drawSymbol(int control);
    void erase(const SearchField& field);
    void takeScalesAsTheyStand();
    void showProgress();
    void closeProgress();
    void focusFirstField();

    const SearchFormDef& def_;
    ProcedureFrame frame_;
    ProcedureWindow window_;
    std::vector<int> MatchType; // per control, from 1
    int CurrentSearchField = 0;
    UpperLimitQueue UpperLimits;
    SearchCriteria criteria_;
    SearchScan scan_;
    std::optional<SearchProgressWindow> progress_;
    SearchTaskAnswer TaskAnswer = SearchCancel;
    std::int32_t MatchCount = 0;
    int RecordsSincePause = 0; // 0 to 99
    bool tagFileHeld_ = false;
    bool ended_ = false;
};

} // namespace shared
