// BROWSEPRINTBUSINESSCARDS: "Printing Menu", the card records by business name or by name,
// the card form to add, copy, change and delete them, the buttons that print them, and
// "Clear All Above", which empties the whole file.
#include "labels/BusinessCards.h"

#include "data/Catalogue.h"
#include "labels/Labels.h"
#include "letters/Letters.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/MessageBox.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/lists/ResizableWindow.h"
#include "shared/procedure/StandardMessage.h"
#include "shared/reports/LabelDefinitionChooser.h"

#include <array>

namespace labels {

namespace {

enum CardListControl : int {
    PrintPanel = 1,
    Style1Button,
    HowToButton,
    CardRows,
    AddButton,
    ChangeButton,
    DeleteButton,
    CopyButton,
    OrderSheet,
    BusinessNameTab,
    Style2Button, // to Style7Button
    Style7Button = Style2Button + 5,
    ReturnAddressButton,
    NameTab,
    CloseButton,
    ClearButton,
};

const QString kFormat
    = QStringLiteral("80L(2)|M~Business Name~L(2)@S40@80L(2)|M~Name~L(2)@S40@80L(2)|M~Address~L(2)@S40@"
                     "80L(2)|M~City State Zip~L(2)@S40@64L(2)|M~Phone~L(2)@s15@64L(2)|M~Fax~L(2)@S15@"
                     "80L(2)|M~Email~L(2)@s30@80L(2)|M~Web Site~L(2)@s30@");

const QColor kBlue(0, 0, 255);
const QColor kDarkPurple(128, 0, 64);
const QColor kRed(255, 0, 0);

// The print buttons' procedures, style 1 to 7.
constexpr std::array<void (*)(), 7> kStyles { PRINTCARDSSTYLE1, PRINTCARDSSTYLE2, PRINTCARDSSTYLE3,
    PRINTCARDSSTYLE4, PRINTCARDSSTYLE5, PRINTCARDSSTYLE6, PRINTCARDSSTYLE7 };

rt::ControlDef button(const QString& text, const QColor& colour)
{
    return rt::ControlDef::button(text)
        .font(rt::FontDef { QStringLiteral("MS Sans Serif"), 8, true })
        .color(colour);
}

QString styleText(int style)
{
    return QStringLiteral("Print Business Card Style %1").arg(style);
}

rt::WindowDef cardListWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("BROWSEPRINTBUSINESSCARDS$QUICKWINDOW");
    w.title = QStringLiteral("Printing Menu");
    w.icon = QStringLiteral("PC04.ICO");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 358, 188 };
    w.resizable = true;
    w.add(ControlDef::panel().at(185, 20, 165, 142));
    w.add(button(styleText(1), kBlue).at(189, 28, 156, 14));
    w.add(button(QStringLiteral("How To Print Cards and Labels"), kDarkPurple).at(185, 1, 167, 15));
    w.add(shared::listControlFor(kFormat).message(QStringLiteral("Browsing Records")).at(8, 20, 169, 124));
    w.add(button(QStringLiteral("&Add"), kDarkPurple).at(18, 148, 45, 14));
    w.add(button(QStringLiteral("&Change"), kDarkPurple).at(67, 148, 57, 14));
    w.add(button(QStringLiteral("&Delete"), kRed).at(129, 148, 51, 14));
    w.add(button(QStringLiteral("Copy Record"), kDarkPurple).at(4, 169, 76, 14));
    w.add(ControlDef::sheet().at(4, 4, 350, 162));
    w.add(ControlDef::tab(QStringLiteral("Business Name")).in(OrderSheet));
    for (int style = 2; style <= 7; ++style)
        w.add(button(styleText(style), kBlue).at(189, 44 + (style - 2) * 16, 156, 14));
    w.add(button(QStringLiteral("Print Return Address Labels"), kBlue).at(189, 140, 156, 14));
    w.add(ControlDef::tab(QStringLiteral("Name")).in(OrderSheet));
    w.add(button(QStringLiteral("Close"), kBlue).at(187, 169, 167, 14));
    w.add(button(QStringLiteral("Clear All Above"), kRed).at(83, 169, 97, 14));
    return w;
}

// The button clears the whole file, not only the cards above the highlight: the user is told
// so, with the count, before anything goes. An empty file has nothing to ask about.
bool clearingConfirmed()
{
    const std::int64_t cards = data::CARDS.records();
    // A count that could not be had is no empty file: nothing is deleted unasked.
    if (cards == 0 && rt::errorCode() != 0) {
        shared::ShowStandardMessage(35, QStringLiteral("Cards"));
        return false;
    }
    if (cards == 0)
        return true;
    rt::MessageRequest r;
    r.caption = QStringLiteral("Confirm Delete");
    r.text = QStringLiteral("This deletes all %1 card records, not only those above the highlight.  "
                            "Press OK to delete them.")
                 .arg(cards);
    r.icon = rt::MessageIcon::Question;
    r.buttons = rt::ButtonOk | rt::ButtonCancel;
    r.defaultButton = rt::ButtonCancel;
    return rt::showMessage(r) == rt::ButtonOk;
}

// The style a print button prints, 1 to 7; 0 for another button.
int styleOf(int button)
{
    if (button == Style1Button)
        return 1;
    if (button >= Style2Button && button <= Style7Button)
        return button - Style2Button + 2;
    return 0;
}

// The list has read the highlighted card back; the procedures it calls read the whole file.
void onButton(shared::ListProcedure& list, int button)
{
    if (button == ClearButton) {
        if (!clearingConfirmed())
            return;
        // The list ends once the file is cleared, whatever CLEARCARDS answers.
        list.window().post(rt::EventKind::CloseWindow);
        CLEARCARDS();
        return;
    }
    if (const int style = styleOf(button))
        kStyles[std::size_t(style - 1)]();
    else if (button == ReturnAddressButton)
        PRINTRETURNADDRESSLABELS();
    else if (button == HowToButton)
        letters::HELPBROWSE();
    else
        return;
    list.frame().EntryRequest = list.KeptRequest;
    list.forceRefresh();
    list.RefreshList();
}

} // namespace

void BROWSEPRINTBUSINESSCARDS()
{
    using shared::StopKind;
    shared::ResizableWindow resizing;
    shared::ListDef def;
    def.procedure = QStringLiteral("BROWSEPRINTBUSINESSCARDS");
    def.window = cardListWindow();
    def.format = kFormat;
    def.file = &data::CARDS;
    def.fileLabel = QStringLiteral("Cards");
    def.list = CardRows;
    def.sheet = OrderSheet;
    def.columns = { data::CAR_BUSINESSNAME, data::CAR_NAME, data::CAR_ADDRESS, data::CAR_CITYSTATEZIP,
        data::CAR_PHONE, data::CAR_FAX, data::CAR_EMAIL, data::CAR_WEBSITE };
    // Typed on the list, the locators edit the key field of the tab shown.
    def.orders = {
        { 1, 1, data::CAR_KEYBUSINESSNAME, data::CAR_BUSINESSNAME, 0, {}, StopKind::Text },
        { 2, 2, data::CAR_KEYNAME, data::CAR_NAME, 0, {}, StopKind::Text },
    };
    shared::ListButtons& b = def.buttons;
    b.insert = AddButton;
    b.copy = CopyButton;
    b.change = ChangeButton;
    b.remove = DeleteButton;
    b.close = CloseButton;
    def.recordForm = UPDATEPRINTCARDS;
    def.onButton = onButton;
    def.beforeEvent = [&resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::Sized)
            resizing.sized(list.window());
        return false;
    };
    def.afterEvent = [&resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind != rt::EventKind::OpenWindow)
            return;
        rt::Window& w = list.window();
        // Cards and labels print on the stock of a label definition, chosen in a list that
        // comes with the labels.
        const bool stock = shared::hasLabelDefinitionChooser();
        for (int button = 1; button <= ClearButton; ++button)
            if (styleOf(button) != 0 || button == ReturnAddressButton)
                w.setEnabled(button, stock);
        resizing.opened(w);
    };
    shared::ListProcedure list(std::move(def));
    list.run();
    resizing.ended();
}

} // namespace labels
