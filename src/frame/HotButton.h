#pragma once
// The main menu's picture button: an icon on a panel with a label, which shows a hover
// look while the mouse is over the panel and a pressed look while the mouse button is
// held on it, plays its sounds, and reports a click only when the release happens inside
// the panel. Sliding off a pressed button releases its look; sliding back presses it again.
// A disabled button draws greyed and ignores the mouse, but still shows its tip. Tab reaches
// an enabled button, which then shows a focus mark around its panel; Space or Enter presses it.

#include "frame/HotButtonParameters.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace frame {

// A panel's bevel.
enum class Bevel { Flat, Raised, Lowered };

// What the window already shows for the button: the image control's icon, the prompt's
// text, and where the panel and the prompt stand (in the parent's coordinates).
struct HotButtonControls {
    QPixmap icon;
    QString labelText;
    QRect panel;
    QRect label;
    Bevel panelBevel = Bevel::Raised; // the panel's own bevel, kept under KeepBevel
};

// The mouse as the button's region sees it; positions in the button's coordinates.
struct RegionEvent {
    enum Kind { Pressed, Released, Entered, Left, Moved };
    Kind kind;
    QPoint position;
};

class HotButton : public QWidget {
    Q_OBJECT
public:
    enum class Image { Normal, Hover, Pressed };

    explicit HotButton(QWidget* parent = nullptr);

    // Builds the button from the parameters and the window's controls and shows the
    // normal state; returns the next free control number after the four it numbers
    // (normal, hover and pressed images, then the region).
    int setup(const HotButtonParameters& parameters, const HotButtonControls& controls);

    // Acts on one event of the region; true when a click has just completed.
    bool handleEvent(const RegionEvent& event);

    // A whole click at the panel's centre, as assistive technology presses a button.
    void activate();

    int imageControl() const { return parameters_.imageControl; }
    int panelControl() const { return parameters_.panelControl; }
    int labelControl() const { return parameters_.labelControl; }
    int regionControl() const { return parameters_.firstControl + 3; }

    // The look now showing.
    Image shownImage() const { return image_; }
    Bevel bevel() const { return bevel_; }
    QString shownText() const { return text_; }
    bool iconShifted() const { return shifted_; }
    bool isHeld() const { return held_; }

signals:
    // A click completed inside the panel; the owner runs the button's action.
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool has(HotButtonOption option) const { return (parameters_.options & option) != 0; }
    bool changesBevel() const { return !has(KeepBevel); }
    bool insidePanel(QPoint position) const;
    QPoint testedPosition(QPoint eventPosition) const;
    void play(const QString& sound) const;
    void showNormal();
    void showPressed();
    void showHover();
    void showUnhovered();
    void setPanelColours(ColorRef label, ColorRef panel);
    const QPixmap& pixmapFor(Image image) const;

    HotButtonParameters parameters_;
    QPixmap normalIcon_, hoverIcon_, pressedIcon_;
    QString normalText_;
    Bevel panelBevel_ = Bevel::Raised;
    QRect panel_; // in this widget's coordinates
    QRect label_;

    Image image_ = Image::Normal;
    Bevel bevel_ = Bevel::Flat;
    QString text_;
    ColorRef labelColor_ = ColorRef::none();
    ColorRef panelColor_ = ColorRef::none();
    bool shifted_ = false;
    bool held_ = false;
    bool over_ = false; // the mouse is over the panel
    bool spaceHeld_ = false; // Space is down on the focused button
};

} // namespace frame
