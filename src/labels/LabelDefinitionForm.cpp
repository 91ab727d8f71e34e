// UPDATEDYNALBLS: the form of one label definition: its name and type, its paper and the
// paper's size, the size of one label, the margins, the printer and the print offsets.
#include "labels/LabelProcedures.h"

#include "data/Catalogue.h"
#include "labels/PaperChoice.h"
#include "letters/Letters.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/RecordForm.h"

namespace labels {

namespace {

// Numbered in the order definitionFormWindow adds the controls, from 1. The order is not always
// that of the screen: the type, printer and offset prompts follow the controls they name.
// PaperSizeGroup to PaperHeightSpin must stay together, because showPaperSize walks them as a
// range.
enum DefinitionFormControl : int {
    NamePrompt = 1,
    NameEntry,
    TypeOption,
    DotMatrixRadio,
    LaserRadio,
    TypePrompt,
    PaperPrompt,
    PaperCombo,
    PaperSizeGroup,
    PaperWidthPrompt,
    PaperWidthSpin,
    PaperHeightPrompt,
    PaperHeightSpin,
    LabelWidthPrompt,
    LabelWidthSpin,
    LabelHeightPrompt,
    LabelHeightSpin,
    TopMarginPrompt,
    TopMarginSpin,
    LeftMarginPrompt,
    LeftMarginSpin,
    PrinterEntry,
    PrinterPrompt,
    XAdjustSpin,
    YAdjustPrompt,
    YAdjustSpin,
    XAdjustPrompt,
    PrinterButton,
    OkButton,
    CancelButton,
    HelpButton,
};

// A spin box's range and step, in thousandths of an inch (the field's last place).
struct SpinRange {
    // Whole numbers with three implied decimals: 250 is 0.250 inch and 16000 is 16.000.
    int low, high, step;
};
// Paper and label sizes move in quarter inches and cannot go down to zero, unlike the margins.
constexpr SpinRange kSizeRange { 250, 16000, 250 };
constexpr SpinRange kMarginRange { 0, 5000, 10 };
// Offsets can go either way, so their spin boxes use a picture with a minus sign, @n-6.3, where
// sizes and margins use @n6.3.
constexpr SpinRange kAdjustRange { -3000, 3000, 10 };

// The 3 is the number of decimal places that the range and step are scaled by; it has to agree
// with the SpinRange constants and with the pictures' three decimals.
rt::ControlDef spin(rt::FieldRef field, const char* picture, SpinRange r)
{
    return rt::ControlDef::decimalSpin(
        shared::bindField(field, QLatin1String(picture)), 3, r.low, r.high, r.step);
}

rt::WindowDef definitionFormWindow()
{
    using rt::ControlDef;
    using shared::bindField;
    rt::WindowDef w;
    w.name = QStringLiteral("UPDATEDYNALBLS$QUICKWINDOW");
    w.title = QStringLiteral("Update Label Definition...");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 219, 221 };
    w.centred = true;
    w.add(ControlDef::prompt(QStringLiteral("Label Name:")).at(14, 11, 43, 10));
    w.add(ControlDef::entry(bindField(data::DYN_LABELNAME, QStringLiteral("@s33"))).at(59, 11, 143, 10));
    // The option holds the stored label type and the radios supply its values, 1 for dot matrix
    // and 2 for laser or ink jet. The definition list filters its tabs and names its types by the
    // same two numbers.
    w.add(ControlDef::option(
        QStringLiteral("Label Type"), bindField(data::DYN_LABELTYPE, QStringLiteral("@n1")))
              .at(57, 26, 127, 29));
    w.add(ControlDef::radio(QStringLiteral("Dot Matrix"))
              .value(QStringLiteral("1"))
              .in(TypeOption)
              .at(65, 37, 52, 10));
    w.add(ControlDef::radio(QStringLiteral("Laser/Ink Jet"))
              .value(QStringLiteral("2"))
              .in(TypeOption)
              .at(125, 37, 56, 10));
    w.add(ControlDef::prompt(QStringLiteral("Label Type:")).labelFor(TypeOption).at(14, 37, 40, 10));
    w.add(ControlDef::prompt(QStringLiteral("Paper Type:")).labelFor(PaperCombo).at(14, 66, 40, 10));
    // Offers the same paper names that setDefaults and the paper functions work with; picking one
    // raises the NewSelection handled in UPDATEDYNALBLS.
    w.add(ControlDef::combo(
        bindField(data::DYN_PAPERNAME, QStringLiteral("@s20")), { kLetterPaper, kCustomPaper })
              .at(57, 66, 71, 10));
    // The frame and the four controls after it form the paper size block, shown or hidden as one.
    w.add(ControlDef::group(QString()).at(132, 57, 77, 40));
    w.add(ControlDef::prompt(QStringLiteral("Width:")).at(137, 66, 25, 10));
    w.add(spin(data::DYN_PAPERWIDTH, "@n6.3", kSizeRange).at(164, 65, 40, 10));
    w.add(ControlDef::prompt(QStringLiteral("Height:")).at(137, 79, 25, 10));
    w.add(spin(data::DYN_PAPERHEIGHT, "@n6.3", kSizeRange).at(164, 78, 40, 10));
    w.add(ControlDef::prompt(QStringLiteral("Label Width:")).at(14, 111, 54, 10));
    w.add(spin(data::DYN_LABELWIDTH, "@n6.3", kSizeRange).at(70, 110, 40, 10));
    w.add(ControlDef::prompt(QStringLiteral("Label Height:")).at(117, 111, 44, 10));
    w.add(spin(data::DYN_LABELHEIGHT, "@n6.3", kSizeRange).at(163, 111, 40, 10));
    w.add(ControlDef::prompt(QStringLiteral("Top Margin:")).at(14, 133, 54, 10));
    w.add(spin(data::DYN_TOPMARGIN, "@n6.3", kMarginRange).at(70, 133, 40, 10));
    w.add(ControlDef::prompt(QStringLiteral("Left Margin:")).at(117, 133, 44, 10));
    w.add(spin(data::DYN_LEFTMARGIN, "@n6.3", kMarginRange).at(163, 133, 40, 10));
    w.add(ControlDef::entry(bindField(data::DYN_PRINTERNAME, QStringLiteral("@s30"))).at(62, 156, 127, 10));
    w.add(ControlDef::prompt(QStringLiteral("Printer:")).labelFor(PrinterEntry).at(14, 159, 44, 10));
    // The horizontal offset is added before the vertical one, but its prompt comes last of the
    // four, hence the labelFor on both prompts.
    w.add(spin(data::DYN_XPRINTADJ, "@n-6.3", kAdjustRange).at(90, 177, 37, 10));
    w.add(ControlDef::prompt(QStringLiteral("Vertically:")).labelFor(YAdjustSpin).at(133, 177, 30, 10));
    w.add(spin(data::DYN_YPRINTADJ, "@n-6.3", kAdjustRange).at(165, 177, 37, 10));
    w.add(ControlDef::prompt(QStringLiteral("Shift Fields Horizontally:"))
              .labelFor(XAdjustSpin)
              .at(13, 177, 76, 10));
    w.add(ControlDef::button(QStringLiteral("..."))
              .tip(QStringLiteral("Choose a Printer..."))
              .at(190, 155, 13, 12));
    w.add(ControlDef::button(QStringLiteral("OK")).at(35, 200, 45, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(85, 200, 45, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(133, 200, 45, 14));
    return w;
}

// The starting values of a new definition, handed to the form as def.setDefaults: a dot-matrix
// label 3.5 inches wide and 1 inch high, on letter paper, with no margins.
void setDefaults()
{
    data::DYN_LABELNAME.set(u"New Label Definition");
    data::DYN_PAPERNAME.set(kLetterPaper);
    data::DYN_LABELTYPE.set(1);
    data::DYN_PAPERHEIGHT.set(rt::Decimal::fromInt(11));
    // 3500 with three decimals is 3.500 inches; fromInt can only give whole inches.
    data::DYN_LABELWIDTH.set(rt::Decimal::fromScaled(3500, 3));
    data::DYN_LABELHEIGHT.set(rt::Decimal::fromInt(1));
    data::DYN_TOPMARGIN.set(rt::Decimal());
    data::DYN_LEFTMARGIN.set(rt::Decimal());
}

// Touches only the controls; the width and height in the record buffer stay as they are while
// hidden.
void showPaperSize(rt::Window& w, bool shown)
{
    for (int c = PaperSizeGroup; c <= PaperHeightSpin; ++c)
        w.setHidden(c, !shown);
}

// The dialog works on a copy of the name, and the record buffer is written only after a choice, so
// cancelling leaves the definition as it was.
void choosePrinterFor(shared::RecordForm& form)
{
    // Trimmed so that blanks around the stored name do not keep it from matching a device name.
    QString device = data::DYN_PRINTERNAME.text().trimmed();
    if (!choosePrinter(device))
        return;
    data::DYN_PRINTERNAME.set(device);
    // Setting the field changes the buffer only; the entry has to be displayed again to show the
    // new name.
    form.window().display(PrinterEntry);
}

} // namespace

// BROWSEDYNALBLS names this as its record form, so it runs for the definition in the DYNALBLS
// buffer.
void UPDATEDYNALBLS()
{
    shared::RecordFormDef def;
    def.file = &data::DYNALBLS;
    def.addText = QStringLiteral("Adding a DynaLbls Record");
    def.changeText = QStringLiteral("Changing a DynaLbls Record");
    def.modeTextPlace = shared::ModeTextPlace::Title;
    def.question = shared::UnsavedChangesQuestion::None;
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    def.firstField = NameEntry;
    def.setDefaults = setDefaults;
    shared::RecordForm form(def);
    // The handler captures nothing: the window comes from the form and the values from the record
    // buffer. Saving and cancelling stay with the form.
    form.run(definitionFormWindow(), [](shared::RecordForm& f, const rt::Event& e) {
        rt::Window& w = f.window();
        if (e.kind == rt::EventKind::OpenWindow) {
            // The block is shown or hidden to suit the paper before the window is displayed, so an
            // existing definition opens in the right state.
            showPaperSize(w, applyPaperOnOpening());
            w.display();
        } else if (e.is(rt::EventKind::NewSelection, PaperCombo)) {
            // The condition tests whether there is an answer, not whether it is true. An empty
            // optional leaves the window alone, while an answer of false still enters the block
            // and hides the paper size.
            if (const std::optional<bool> shown = ApplyPaperChoice()) {
                showPaperSize(w, *shown);
                // The choice can change the paper size in the buffer, so both spin boxes are
                // displayed again.
                w.display(PaperWidthSpin);
                w.display(PaperHeightSpin);
            }
        } else if (e.is(rt::EventKind::Accepted, PrinterButton)) {
            choosePrinterFor(f);
        } else if (e.is(rt::EventKind::Accepted, HelpButton)) {
            f.call(letters::HELPBROWSE);
        }
    });
}

} // namespace labels
