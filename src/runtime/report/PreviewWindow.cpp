#include "runtime/report/PreviewWindow.h"

#include "runtime/report/PageView.h"
#include "runtime/report/TextCopy.h"
#include "runtime/ui/MessageBox.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace rt {

namespace {

const QStringList kZooms { QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
    QStringLiteral("150%"), QStringLiteral("200%") };

constexpr int kTop = 22; // the page area starts under the row of buttons

} // namespace

PreviewWindow::PreviewWindow(const PageQueue& pages, int copies, const PreviewOptions& options)
    : pages_(pages)
    , options_(options)
    , copies_(std::clamp(copies, 1, 99))
    , zoomText_(QString::number(options.zoomPercent) + QLatin1Char('%'))
    , window_(definition())
{
}

WindowDef PreviewWindow::definition()
{
    WindowDef def;
    def.name = QLatin1String(kPreviewWindowName);
    def.title = QStringLiteral("Print Preview");
    def.font = FontDef(QStringLiteral("MS Sans Serif"), 8);
    def.size = DluSize { 480, 320 };
    def.centred = true;
    def.resizable = true;
    def.statusFields = 1;
    def.add(ControlDef::button(QStringLiteral("&First")).at(4, 4, 36, 14));
    def.add(ControlDef::button(QStringLiteral("&Previous")).at(42, 4, 40, 14));
    def.add(ControlDef::button(QStringLiteral("&Next")).at(84, 4, 36, 14));
    def.add(ControlDef::button(QStringLiteral("&Last")).at(122, 4, 36, 14));
    def.add(ControlDef::string(QString()).at(162, 7, 64, 10));
    def.add(ControlDef::prompt(QStringLiteral("&Zoom:")).at(228, 7, 22, 10));
    def.add(ControlDef::dropList(bindText(zoomText_, QStringLiteral("Zoom")), kZooms).at(252, 4, 40, 13));
    def.add(ControlDef::prompt(QStringLiteral("C&opies:")).at(298, 7, 28, 10));
    def.add(ControlDef::spin(
        bindFunctions({ QStringLiteral("Copies"), [this] { return QString::number(copies_); },
            [this](const QString& typed) {
                bool ok = false;
                const int n = typed.trimmed().toInt(&ok);
                if (!ok || n < 1 || n > 99)
                    return false;
                copies_ = n;
                return true;
            },
            2 }),
        1, 99)
                .at(328, 4, 30, 13));
    def.add(ControlDef::button(QStringLiteral("Save &Text")).at(362, 4, 44, 14));
    def.add(ControlDef::button(QStringLiteral("&Print")).at(410, 4, 32, 14).isDefault());
    def.add(ControlDef::button(QStringLiteral("&Close")).at(444, 4, 32, 14));
    def.add(ControlDef::panel().at(4, kTop, 472, 294));
    return def;
}

int PreviewWindow::run()
{
    window_.open();
    QWidget* host = window_.widget(PreviewPageArea);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(host);
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setAlignment(Qt::AlignHCenter);
    view_ = new PageView(pages_);
    scroll->setWidget(view_);
    layout->addWidget(scroll);
    applyZoom();
    showPage(0);

    int answer = PreviewClosed;
    while (Event e = window_.nextEvent()) {
        switch (e.kind) {
        case EventKind::Accepted:
        case EventKind::NewSelection:
            switch (e.control) {
            case PreviewFirst:
                showPage(0);
                break;
            case PreviewPrevious:
                showPage(view_->page() - 1);
                break;
            case PreviewNext:
                showPage(view_->page() + 1);
                break;
            case PreviewLast:
                showPage(pages_.size() - 1);
                break;
            case PreviewZoom:
                applyZoom();
                break;
            case PreviewSaveText:
                if (e.kind == EventKind::Accepted)
                    saveTextCopy();
                break;
            case PreviewPrintButton:
                answer = PreviewPrint;
                window_.post(EventKind::CloseWindow);
                break;
            case PreviewCloseButton:
                window_.post(EventKind::CloseWindow);
                break;
            default:
                break;
            }
            break;
        case EventKind::Sized:
            fitPageArea();
            break;
        default:
            break;
        }
    }
    window_.close();
    return answer;
}

void PreviewWindow::showPage(int index)
{
    if (pages_.empty())
        return;
    view_->setPage(index);
    const int page = view_->page();
    window_.setText(PreviewPageText, QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages_.size()));
    window_.setEnabled(PreviewFirst, page > 0);
    window_.setEnabled(PreviewPrevious, page > 0);
    window_.setEnabled(PreviewNext, page + 1 < pages_.size());
    window_.setEnabled(PreviewLast, page + 1 < pages_.size());
}

void PreviewWindow::applyZoom()
{
    QString digits = zoomText_;
    digits.remove(QLatin1Char('%'));
    bool ok = false;
    const int percent = digits.trimmed().toInt(&ok);
    view_->setZoom(ok ? percent : 100);
}

void PreviewWindow::saveTextCopy()
{
    if (writeTextCopy(pages_, options_.textCopyPath)) {
        window_.setStatusText(QStringLiteral("Text copy written to %1").arg(options_.textCopyPath));
        return;
    }
    MessageRequest r;
    r.caption = QStringLiteral("Problem!");
    r.text = QStringLiteral("The text copy could not be written to\n%1").arg(options_.textCopyPath);
    r.icon = MessageIcon::Exclamation;
    showMessage(r);
}

void PreviewWindow::fitPageArea()
{
    const DluRect client = window_.geometry();
    window_.setPosition(
        PreviewPageArea, { 4, kTop, std::max(40, client.width - 8), std::max(40, client.height - kTop - 4) });
}

} // namespace rt
