#include "shared/search/SearchForm.h"

#include "data/Globals.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/search/SearchWindow.h"

namespace shared {

void runSearchForm(const SearchFormDef& def, const rt::WindowDef& window)
{
    // Other requests belong to the record form, which sees and answers them itself.
    if (data::globals().SharedRequest != SearchRecords) {
        if (def.recordForm)
            def.recordForm();
        return;
    }
    SearchWindow search(def, window);
    search.run();
}

} // namespace shared
