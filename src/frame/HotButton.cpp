#include "frame/HotButton.h"

#include "frame/ProgramResources.h"
#include "runtime/devices/Sound.h"

#include <QAccessibleWidget>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <qdrawutil.h>

namespace frame {

namespace {

bool isBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// Screen readers see the button as a button that can be pressed.
class HotButtonAccessible : public QAccessibleWidget {
public:
    explicit HotButtonAccessible(HotButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<HotButton*>(widget())->activate();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(HotButton::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new HotButtonAccessible(static_cast<HotButton*>(object));
    return nullptr;
}

QPixmap iconOr(const QString& name, const QPixmap& fallback)
{
    if (isBlank(name))
        return fallback;
    const QPixmap icon = programIcon(name);
    return icon.isNull() ? fallback : icon;
}

} // namespace

HotButton::HotButton(QWidget* parent)
    : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessible);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

int HotButton::setup(const HotButtonParameters& parameters, const HotButtonControls& controls)
{
    parameters_ = parameters;
    normalIcon_ = controls.icon;
    hoverIcon_ = iconOr(parameters.hoverIcon, controls.icon);
    pressedIcon_ = iconOr(parameters.pressedIcon, controls.icon);
    normalText_ = controls.labelText;
    panelBevel_ = controls.panelBevel;

    const QRect area = controls.label.isEmpty() ? controls.panel : controls.panel.united(controls.label);
    setGeometry(area);
    panel_ = controls.panel.translated(-area.topLeft());
    label_ = controls.label.isEmpty() ? QRect() : controls.label.translated(-area.topLeft());

    setToolTip(parameters.tip.trimmed());
    QString name = isBlank(parameters.tip) ? normalText_ : parameters.tip;
    setAccessibleName(name.remove(QLatin1Char('&')).trimmed());

    held_ = false;
    over_ = false;
    showNormal();
    return parameters.firstControl + 4;
}

bool HotButton::handleEvent(const RegionEvent& event)
{
    switch (event.kind) {
    case RegionEvent::Pressed:
        if (!insidePanel(event.position))
            return false;
        if (has(PlaySounds))
            play(parameters_.pressSound);
        showPressed();
        held_ = true;
        return false;
    case RegionEvent::Released: {
        if (!held_)
            return false;
        held_ = false;
        const bool inside = insidePanel(testedPosition(event.position));
        if (inside && has(PlaySounds))
            play(parameters_.releaseSound);
        showNormal();
        return inside;
    }
    case RegionEvent::Entered:
        showHover();
        return false;
    case RegionEvent::Left:
        showUnhovered();
        return false;
    case RegionEvent::Moved:
        if (held_) {
            if (insidePanel(testedPosition(event.position)))
                showPressed();
            else
                showNormal();
        }
        return false;
    }
    return false;
}

void HotButton::activate()
{
    if (!isEnabled())
        return;
    if (has(PlaySounds))
        play(parameters_.pressSound);
    showPressed();
    if (has(PlaySounds))
        play(parameters_.releaseSound);
    showNormal();
    emit clicked();
}

// Edges included: the right and bottom edges lie at left + width and top + height.
bool HotButton::insidePanel(QPoint p) const
{
    return p.x() >= panel_.left() && p.x() <= panel_.left() + panel_.width() && p.y() >= panel_.top()
        && p.y() <= panel_.top() + panel_.height();
}

QPoint HotButton::testedPosition(QPoint eventPosition) const
{
    return has(TestScreenCursor) ? mapFromGlobal(QCursor::pos()) : eventPosition;
}

void HotButton::play(const QString& sound) const
{
    if (!isBlank(sound))
        rt::playSound(sound);
}

void HotButton::showNormal()
{
    image_ = Image::Normal;
    text_ = normalText_;
    setPanelColours(parameters_.normalLabelColor, parameters_.normalPanelColor);
    shifted_ = false;
    bevel_ = changesBevel() ? Bevel::Flat : panelBevel_;
    update();
}

void HotButton::showPressed()
{
    image_ = Image::Pressed;
    text_ = isBlank(parameters_.pressedText) ? normalText_ : parameters_.pressedText;
    // The mouse is over a pressed button, so its label takes the hover colour.
    labelColor_ = parameters_.hoverLabelColor;
    shifted_ = !has(NoIconShift);
    if (changesBevel())
        bevel_ = Bevel::Lowered;
    update();
}

void HotButton::showHover()
{
    if (has(HoverImage))
        image_ = Image::Hover;
    if (has(HoverColours))
        setPanelColours(parameters_.hoverLabelColor, parameters_.hoverPanelColor);
    if (has(HoverBevel) && changesBevel())
        bevel_ = Bevel::Raised;
    update();
}

void HotButton::showUnhovered()
{
    if (has(HoverImage))
        image_ = Image::Normal;
    if (has(HoverColours))
        setPanelColours(parameters_.normalLabelColor, parameters_.normalPanelColor);
    if (has(HoverBevel) && changesBevel())
        bevel_ = Bevel::Flat;
    update();
}

void HotButton::setPanelColours(ColorRef label, ColorRef panel)
{
    labelColor_ = label;
    panelColor_ = panel;
}

const QPixmap& HotButton::pixmapFor(Image image) const
{
    switch (image) {
    case Image::Hover:
        return hoverIcon_;
    case Image::Pressed:
        return pressedIcon_;
    case Image::Normal:
        break;
    }
    return normalIcon_;
}

void HotButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const QColor fill
        = panelColor_.isNone() ? parameters_.backgroundColor.toQColor() : panelColor_.toQColor();
    if (fill.isValid())
        p.fillRect(panel_, fill);
    const int bevelWidth = has(BevelStyles) ? 2 : 1;
    if (bevel_ != Bevel::Flat)
        qDrawShadePanel(&p, panel_, palette(), bevel_ == Bevel::Lowered, bevelWidth);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = panel_.adjusted(bevelWidth + 1, bevelWidth + 1, -bevelWidth - 1, -bevelWidth - 1);
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }

    QPixmap icon = pixmapFor(image_);
    if (!icon.isNull() && !isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        icon = style()->generatedIconPixmap(QIcon::Disabled, icon, &option);
    }
    if (!icon.isNull()) {
        const QRect room = panel_.adjusted(bevelWidth + 1, bevelWidth + 1, -bevelWidth - 1, -bevelWidth - 1);
        QSize size = icon.deviceIndependentSize().toSize();
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), size);
        target.moveCenter(panel_.center());
        if (shifted_) {
            // One dialog unit of the button's font, right and down.
            const QFontMetrics fm(font());
            const int average = (fm.horizontalAdvance(
                                     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
                                        / 26
                                    + 1)
                / 2;
            target.translate(qMax(1, average / 4), qMax(1, fm.height() / 8));
        }
        p.drawPixmap(target, icon);
    }

    if (!label_.isEmpty()) {
        if (!isEnabled())
            p.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        else if (labelColor_.isNone())
            p.setPen(palette().color(QPalette::WindowText));
        else
            p.setPen(labelColor_.toQColor());
        p.drawText(label_, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text_);
    }
}

void HotButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !insidePanel(position)) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (!over_) {
        over_ = true;
        handleEvent({ RegionEvent::Entered, position });
    }
    handleEvent({ RegionEvent::Pressed, position });
}

void HotButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !held_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    const bool completed = handleEvent({ RegionEvent::Released, position });
    over_ = insidePanel(position);
    // Last: the owner's action may do anything, including closing this window.
    if (completed)
        emit clicked();
}

void HotButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const bool inside = insidePanel(position);
    if (held_) {
        handleEvent({ RegionEvent::Moved, position });
        over_ = inside;
    } else if (inside != over_) {
        over_ = inside;
        handleEvent({ inside ? RegionEvent::Entered : RegionEvent::Left, position });
    }
}

void HotButton::leaveEvent(QEvent* event)
{
    if (over_ && !held_) {
        over_ = false;
        handleEvent({ RegionEvent::Left, {} });
    }
    QWidget::leaveEvent(event);
}

// The keyboard presses the button as a whole click: Enter at once, Space on its release,
// showing the pressed look while it is held.
void HotButton::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        activate();
        return;
    }
    if (plain && event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat() && isEnabled()) {
            spaceHeld_ = true;
            showPressed();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void HotButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && spaceHeld_) {
        spaceHeld_ = false;
        showNormal();
        activate();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void HotButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void HotButton::focusOutEvent(QFocusEvent* event)
{
    if (spaceHeld_) {
        spaceHeld_ = false;
        showNormal();
    }
    QWidget::focusOutEvent(event);
    update();
}

// A button disabled while hovered or held must not come back pressed.
void HotButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        held_ = false;
        over_ = false;
        showNormal();
    }
    QWidget::changeEvent(event);
}

// The tip belongs to the region, which covers the panel but not the label.
bool HotButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (toolTip().isEmpty() || !insidePanel(help->pos()))
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTip(), this, panel_);
        return true;
    }
    return QWidget::event(event);
}

} // namespace frame
