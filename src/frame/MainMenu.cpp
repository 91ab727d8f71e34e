#include "frame/MainMenu.h"

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "frame/HotButton.h"
#include "frame/HotButtonGlobals.h"
#include "frame/MainMenuButtons.h"
#include "runtime/devices/Sound.h"
#include "runtime/ui/BusyCursor.h"
#include "runtime/ui/Pictures.h"
#include "shared/procedure/OpenFileWithRecovery.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"
#include "shared/procedure/StandardMessage.h"

#include <QApplication>
#include <algorithm>
#include <vector>

namespace frame {

namespace {

constexpr int kFirstHotButtonControl = 15000;
constexpr const char* kApplicationIcon = "~PC04.ICO";

// The window's own controls of one picture button, which the button takes over.
struct PictureButtonControls {
    int image;
    int panel;
    int label;
};

// Wider than its panel, so that "Word Processing" fits on one line.
rt::DluRect labelBelow(const rt::DluRect& panel)
{
    return { panel.x - 7, panel.bottom() + 2, panel.width + 14, 10 };
}

rt::WindowDef menuWindow(std::vector<PictureButtonControls>& buttonControls)
{
    rt::WindowDef def;
    def.name = QLatin1String(kMainMenuWindow);
    def.title = QStringLiteral("Quillfern  5.50");
    def.size = rt::DluSize { 400, 322 };
    def.centred = true;

    def.add(rt::ControlDef::menu(QStringLiteral("&File")));
    def.add(rt::ControlDef::item(QStringLiteral("E&xit")).in(FileMenu));
    def.add(rt::ControlDef::menu(QStringLiteral("Item&2")));
    def.add(rt::ControlDef::menu(QStringLiteral("&Modem Configure")));
    def.add(rt::ControlDef::item(QStringLiteral("&Configure Modem")).in(ModemConfigureMenu));

    for (const ToolbarButtonDef& b : toolbarButtons())
        def.add(rt::ControlDef::button(QString())
                    .onToolbar()
                    .icon(QLatin1String(b.icon))
                    .tip(QString::fromUtf16(b.tip))
                    .named(QString::fromUtf16(b.name))
                    .disabled(b.action == nullptr));

    def.add(rt::ControlDef::image(QStringLiteral("125021.JPG")).at(0, 0, 400, 267));

    for (const PictureButtonDef& b : pictureButtons()) {
        PictureButtonControls c;
        c.image = def.add(rt::ControlDef::image(QLatin1String(b.icon))
                              .at(b.panel.x + 2, b.panel.y + 2, b.panel.width - 4, b.panel.height - 4));
        c.panel = def.add(rt::ControlDef::panel()
                              .bevel(rt::Bevel::Raised)
                              .at(b.panel.x, b.panel.y, b.panel.width, b.panel.height));
        const rt::DluRect label = labelBelow(b.panel);
        c.label = def.add(rt::ControlDef::prompt(QString::fromUtf16(b.label))
                              .align(rt::Align::Centre)
                              .at(label.x, label.y, label.width, label.height));
        buttonControls.push_back(c);
    }
    return def;
}

class MainMenu {
public:
    MainMenu()
        : window_(menuWindow(buttonControls_))
    {
    }

    void run()
    {
        createPictureButtons();
        frame_.enter(shared::TakesRequest::No);
        frame_.acquire({ &data::CONFIG });
        giveConfigItsFirstRecord();
        QApplication::setWindowIcon(QIcon(rt::loadPicture(QLatin1String(kApplicationIcon))));
        setUpPictureButtons();
        window_.realize();
        w().setIcon(QLatin1String(kApplicationIcon));

        while (rt::Event event = w().nextEvent()) {
            if (event.kind == rt::EventKind::OpenWindow)
                rt::playSound(QStringLiteral("OPEN.WAV"));
            window_.handle(event);
            if (event.kind == rt::EventKind::Accepted && !act(event.control))
                break;
        }
        frame_.leave();
        w().close();
    }

private:
    rt::Window& w() { return window_.window(); }

    void createPictureButtons()
    {
        QWidget* client = w().widget(MainMenuPicture)->parentWidget();
        for (std::size_t i = 0; i < pictureButtons().size(); ++i)
            buttons_.push_back(new HotButton(client));
    }

    // On the first start the modem is configured at once, whatever the add answered; a
    // record that cannot be added (a full disk, a read-only folder) is reported first.
    void giveConfigItsFirstRecord()
    {
        data::CONFIG.setOrder();
        if (data::CONFIG.next())
            return;
        data::CONFIG.clear();
        if (!data::CONFIG.add())
            shared::ShowStandardMessage(15, shared::fileMessageName(data::CONFIG));
        contacts::UPDATECONFIG();
    }

    void setUpPictureButtons()
    {
        rt::BusyCursor busy;
        HotButtonParameters& p = hotButtonParameters();
        int nextControl = kFirstHotButtonControl;
        const auto defs = pictureButtons();
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const PictureButtonDef& d = defs[i];
            const PictureButtonControls& c = buttonControls_[i];
            p.clear();
            p.firstControl = std::int16_t(nextControl);
            p.imageControl = std::int16_t(c.image);
            p.panelControl = std::int16_t(c.panel);
            p.labelControl = std::int16_t(c.label);
            p.normalLabelColor = ColorRef::none();
            p.normalPanelColor = ColorRef::none();
            p.hoverLabelColor = ColorRef::rgb(0, 0, 160);
            p.hoverPanelColor = ColorRef::rgb(255, 255, 225);
            p.tip = QString::fromUtf16(d.tip);
            p.extraText1 = p.extraText2 = QStringLiteral(" ");
            p.pressSound = QString::fromUtf16(d.pressSound);
            p.releaseSound = QString::fromUtf16(d.releaseSound);
            p.backgroundColor = ColorRef::none();
            p.options = d.options;
            nextControl = setUp(*buttons_[i], p, d, c);
            buttons_[i]->setEnabled(d.action || d.closesMenu);
            const int region = buttons_[i]->regionControl();
            QObject::connect(buttons_[i], &HotButton::clicked, buttons_[i],
                [this, region] { w().post(rt::EventKind::Accepted, region); });
        }
        tabThroughPictureButtonsLeftToRight();
    }

    // Tab goes from the toolbar to the picture buttons in the order they stand, the exit last.
    void tabThroughPictureButtonsLeftToRight()
    {
        std::vector<HotButton*> row = buttons_;
        std::stable_sort(row.begin(), row.end(),
            [](const HotButton* a, const HotButton* b) { return a->geometry().x() < b->geometry().x(); });
        for (std::size_t i = 1; i < row.size(); ++i)
            QWidget::setTabOrder(row[i - 1], row[i]);
    }

    // The button draws the icon, the panel and the label itself, in their places.
    int setUp(HotButton& button, const HotButtonParameters& p, const PictureButtonDef& d,
        const PictureButtonControls& c)
    {
        HotButtonControls controls;
        controls.icon = rt::loadPicture(QLatin1String(d.icon));
        controls.labelText = w().text(c.label);
        controls.panel = w().widget(c.panel)->geometry();
        controls.label = w().widget(c.label)->geometry();
        controls.panelBevel = Bevel::Raised;
        const int next = button.setup(p, controls);
        for (int control : { c.image, c.panel, c.label })
            w().setHidden(control, true);
        return next;
    }

    // Runs the action of a control; false when the menu is to close at once.
    bool act(int control)
    {
        if (control == ExitItem) {
            w().post(rt::EventKind::CloseWindow);
            return true;
        }
        if (control == ConfigureModemItem) {
            call(contacts::UPDATECONFIG);
            return true;
        }
        if (control >= FirstToolbarButton && control <= LastToolbarButton) {
            call(toolbarButtons()[std::size_t(control - FirstToolbarButton)].action);
            return true;
        }
        const auto defs = pictureButtons();
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (control != buttons_[i]->regionControl())
                continue;
            if (defs[i].closesMenu)
                return false;
            call(defs[i].action);
        }
        return true;
    }

    void call(MenuAction action)
    {
        if (!action)
            return;
        action();
        window_.refresh();
    }

    std::vector<PictureButtonControls> buttonControls_;
    shared::ProcedureFrame frame_;
    shared::ProcedureWindow window_;
    std::vector<HotButton*> buttons_; // children of the window
};

} // namespace

void MAINMENU()
{
    MainMenu().run();
}

} // namespace frame
