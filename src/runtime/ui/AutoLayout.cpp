#include "runtime/ui/AutoLayout.h"

#include <algorithm>

namespace rt {

namespace {
constexpr int kMargin = 7;
constexpr int kGap = 4;

bool isContainer(ControlKind k)
{
    return k == ControlKind::Group || k == ControlKind::Panel || k == ControlKind::Option
        || k == ControlKind::Box || k == ControlKind::Sheet || k == ControlKind::Tab;
}

bool outsideClientArea(const ControlDef& c)
{
    return c.isOnToolbar() || c.kind() == ControlKind::Menu || c.kind() == ControlKind::MenuItem;
}

class Layout {
public:
    Layout(const WindowDef& def, const NaturalSize& natural)
        : def_(def)
        , natural_(natural)
        , rects_(static_cast<std::size_t>(def.count()))
        , placed_(static_cast<std::size_t>(def.count()), false)
    {
    }

    Placement run()
    {
        for (int n = 1; n <= def_.count(); ++n) {
            const ControlDef& c = def_.control(n);
            if (c.position() && !outsideClientArea(c)) {
                rect(n) = { c.position()->x, c.position()->y, 0, 0 };
                DluSize s = sizeOf(n);
                rect(n).width = s.width;
                rect(n).height = s.height;
                placed_[idx(n)] = true;
            }
        }
        DluSize used = flow(0, 0, { kMargin, kMargin });
        // Unplaced contents of containers that the definition placed itself.
        for (int n = 1; n <= def_.count(); ++n)
            if (def_.control(n).position() && isContainer(def_.control(n).kind()))
                fillContainer(n);
        DluSize client { used.width + 2 * kMargin, used.height + 2 * kMargin };
        for (const DluRect& r : rects_) {
            client.width = std::max(client.width, r.right() + kMargin);
            client.height = std::max(client.height, r.bottom() + kMargin);
        }
        if (def_.size)
            client = *def_.size;
        return { rects_, client };
    }

private:
    std::size_t idx(int n) const { return static_cast<std::size_t>(n - 1); }
    DluRect& rect(int n) { return rects_[idx(n)]; }

    DluSize sizeOf(int n) const
    {
        const ControlDef& c = def_.control(n);
        if (c.size())
            return *c.size();
        return natural_(n);
    }

    bool childOf(int n, int parent, int tab) const
    {
        const ControlDef& c = def_.control(n);
        return !outsideClientArea(c) && c.parent() == parent && c.inlineTab() == tab;
    }

    // Lays out the unplaced children of (parent, tab) from origin; returns the extent used.
    DluSize flow(int parent, int tab, DluPoint origin)
    {
        struct Row {
            std::vector<int> items;
            bool buttons = false;
            bool labelled = false;
        };
        std::vector<Row> rows;
        std::vector<bool> taken(static_cast<std::size_t>(def_.count()) + 1, false);
        for (int n = 1; n <= def_.count(); ++n) {
            if (taken[static_cast<std::size_t>(n)] || placed_[idx(n)] || !childOf(n, parent, tab))
                continue;
            const ControlDef& c = def_.control(n);
            if (c.kind() == ControlKind::Tab)
                continue; // a tab is a page of its sheet, not a control in the flow
            int prompt = c.kind() == ControlKind::Prompt ? n : def_.promptOf(n);
            int data = c.kind() == ControlKind::Prompt ? def_.buddyOf(n) : n;
            if (prompt && data && prompt != data && !placed_[idx(prompt)] && !placed_[idx(data)]
                && childOf(prompt, parent, tab) && childOf(data, parent, tab)
                && !taken[static_cast<std::size_t>(prompt)] && !taken[static_cast<std::size_t>(data)]) {
                Row r;
                r.labelled = true;
                r.items = { prompt, data };
                taken[static_cast<std::size_t>(prompt)] = taken[static_cast<std::size_t>(data)] = true;
                int after = std::max(prompt, data) + 1;
                if (after <= def_.count() && def_.control(after).kind() == ControlKind::String
                    && !placed_[idx(after)] && childOf(after, parent, tab)) {
                    r.items.push_back(after);
                    taken[static_cast<std::size_t>(after)] = true;
                }
                rows.push_back(r);
                continue;
            }
            if (c.kind() == ControlKind::Button) {
                Row r;
                r.buttons = true;
                for (int b = n; b <= def_.count() && def_.control(b).kind() == ControlKind::Button
                     && !placed_[idx(b)] && childOf(b, parent, tab);
                     ++b) {
                    r.items.push_back(b);
                    taken[static_cast<std::size_t>(b)] = true;
                }
                rows.push_back(r);
                continue;
            }
            taken[static_cast<std::size_t>(n)] = true;
            rows.push_back(Row { { n }, false, false });
        }

        int promptColumn = 0;
        for (const Row& r : rows)
            if (r.labelled)
                promptColumn = std::max(promptColumn, sizeOf(r.items[0]).width);

        int y = origin.y;
        int width = 0;
        std::vector<std::pair<std::size_t, int>> buttonRows; // row index, its width
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            int x = origin.x;
            int height = 0;
            for (std::size_t k = 0; k < r.items.size(); ++k) {
                int n = r.items[k];
                DluSize s = place(n, { x, y });
                if (r.labelled && k == 0) {
                    // Centre the prompt's text on the line of the control it labels.
                    DluSize data = sizeOf(r.items[1]);
                    rect(n).y = y + std::max(0, (std::min(data.height, 14) - s.height) / 2 + 1);
                    x = origin.x + promptColumn + kGap;
                } else {
                    x += s.width + kGap;
                }
                height = std::max(height, s.height);
            }
            int rowWidth = x - kGap - origin.x;
            if (r.buttons)
                buttonRows.emplace_back(i, rowWidth);
            width = std::max(width, rowWidth);
            y += height + kGap;
        }
        for (auto [i, rowWidth] : buttonRows)
            for (int n : rows[i].items)
                rect(n).x += width - rowWidth;
        return { width, std::max(0, y - kGap - origin.y) };
    }

    // Places one control of the flow (a container with its contents) at p.
    DluSize place(int n, DluPoint p)
    {
        placed_[idx(n)] = true;
        const ControlDef& c = def_.control(n);
        DluSize s = sizeOf(n);
        rect(n) = { p.x, p.y, s.width, s.height };
        if (isContainer(c.kind())) {
            DluSize inner = fillContainer(n);
            if (!c.size()) {
                DluRect frame = inner.isEmpty() ? rect(n) : DluRect { p.x, p.y, inner.width, inner.height };
                rect(n).width = std::max(s.width, frame.width);
                rect(n).height = std::max(s.height, frame.height);
            }
            s = rect(n).size();
        }
        return s;
    }

    // Lays out a container's contents inside it; returns the size the container needs.
    DluSize fillContainer(int n)
    {
        const ControlDef& c = def_.control(n);
        DluRect r = rect(n);
        bool titled
            = !c.text().isEmpty() && (c.kind() == ControlKind::Group || c.kind() == ControlKind::Option);
        int top = c.kind() == ControlKind::Sheet ? 18 : titled ? 11 : 5;
        int side = c.kind() == ControlKind::Sheet ? 6 : 5;
        DluPoint inner { r.x + side, r.y + top };
        DluSize used;
        if (c.kind() == ControlKind::Sheet) {
            int tabs = static_cast<int>(c.inlineTabs().size());
            for (int t = 1; t <= tabs; ++t)
                used = maxOf(used, flow(n, t, inner));
            for (int t = n + 1; t <= def_.count(); ++t)
                if (def_.control(t).kind() == ControlKind::Tab && def_.control(t).parent() == n) {
                    placed_[idx(t)] = true;
                    used = maxOf(used, flow(t, 0, inner));
                }
        } else {
            used = flow(n, 0, inner);
        }
        if (used.isEmpty())
            return {};
        return { used.width + 2 * side, used.height + top + side };
    }

    static DluSize maxOf(DluSize a, DluSize b)
    {
        return { std::max(a.width, b.width), std::max(a.height, b.height) };
    }

    const WindowDef& def_;
    const NaturalSize& natural_;
    std::vector<DluRect> rects_;
    std::vector<bool> placed_;
};
} // namespace

Placement placeControls(const WindowDef& def, const NaturalSize& natural)
{
    return Layout(def, natural).run();
}

} // namespace rt
