/*
 * Measures rows, columns and grids and places their children. A preferred height depends on the
 * width given, so widths are settled first; Arrange then writes a slot into each child's state.
 * Measuring and arranging visit children through the same filter, so both count the same ones.
 * Rows and columns share out their length through Line, while grids compute equal cells. Slots are
 * stored by their lower left corner with y pointing up, so code that runs from the top subtracts.
 */
#include "engine/ui/layout.h"

#include "engine/ui/tree/element.h"
#include "engine/ui/tree/placement.h"

namespace engine {
namespace {

constexpr int X = 0, Y = 1;

/// Returns how many there were.
template <class Visit>
int ForEachChild(const LayoutGroup& layout, Visit visit) {
    int count = 0;
    for (Object* child : layout.Self().Children()) {
        // Asks for the child's own flag, not its ancestors', so a layout can be measured while
        // something above it is hidden.
        if (!child->ActiveSelf()) continue;
        // Adds a RectTransform to a child that has none, so even measuring can change the child.
        const RectTransform& transform = RectTransform::Of(*child);
        if (transform.ignoreLayout) continue;
        visit(transform);
        ++count;
    }
    return count;
}

int CountChildren(const LayoutGroup& layout) {
    return ForEachChild(layout, [](const RectTransform&) {});
}

// Three children with a spacing of 10 have gaps of 20. The lower bound keeps an empty layout from
// getting a negative gap.
float Gaps(const LayoutGroup& layout, int count) {
    return layout.spacing * static_cast<float>(std::max(count - 1, 0));
}

/// Shares the length of a row or column among its children. `Natural` gives a child's length before that.
template <class Natural>
class Line {
public:
    // Totals the lengths first, then derives the share or the squeeze, and only then calls
    // LengthOf, which reads both. With a length of 300, no gaps, a fixed child of 100, a natural
    // one of 80 and one with a grow of 1 and no size, the last gets the spare 120.
    Line(const LayoutGroup& layout, int axis, float length, Natural natural) : axis_(axis), natural_(natural) {
        float taken = 0.0f, yielding = 0.0f, growth = 0.0f;
        const int count = ForEachChild(layout, [&](const RectTransform& child) {
            // A growing child starts from its set size, which may be 0, and its content is not
            // measured.
            const float base = child.grow > 0.0f ? child.size[axis] : natural(child);
            taken += base + child.margin.Total()[axis];
            growth += child.grow;
            if (child.size[axis] <= 0.0f) yielding += base;
        });
        const float spare = length - taken - Gaps(layout, count);
        if (spare > 0.0f && growth > 0.0f) sparePerShare_ = spare / growth;
        // Only children without a width yield. With a length of 200, a fixed child of 100 and two
        // natural ones of 100, spare is -100 and yielding 200, so each natural child shrinks to
        // 50. In a column heights stay as they are and may overflow.
        if (spare < 0.0f && yielding > 0.0f && axis == X) squeeze_ = std::max(1.0f + spare / yielding, 0.0f);

        // Summed again from the final lengths, because Limited can change what a growing child
        // takes. It is negative when the children overflow.
        unused_ = length - Gaps(layout, count);
        ForEachChild(layout,
                     [&](const RectTransform& child) { unused_ -= LengthOf(child) + child.margin.Total()[axis]; });
    }

    float LengthOf(const RectTransform& child) const {
        if (child.grow > 0.0f) return ui::Limited(child, axis_, child.size[axis_] + child.grow * sparePerShare_);
        return child.size[axis_] > 0.0f ? child.size[axis_] : natural_(child) * squeeze_;
    }
    float Unused() const { return unused_; }

private:
    int axis_;
    Natural natural_;
    float sparePerShare_ = 0.0f, squeeze_ = 1.0f, unused_ = 0.0f;
};

// A set width wins even over a narrower column. Otherwise an inner width of 200 with margins of 10
// on both sides leaves 180, which is also the most that unstretched content gets.
float WidthInColumn(const Column& column, const RectTransform& child, float innerWidth) {
    if (child.size.x > 0.0f) return child.size.x;
    const float room = std::max(innerWidth - child.margin.Total().x, 0.0f);
    return column.stretch ? ui::Limited(child, X, room) : std::min(ui::WidthOf(child), room);
}

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("align", &LayoutGroup::align);
}

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>().Field("stretch", &LinearLayout::stretch);
}
REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);

float Row::PreferredWidth() const {
    float width = padding.Total().x;
    const int count =
        ForEachChild(*this, [&](const RectTransform& child) { width += ui::WidthOf(child) + child.margin.Total().x; });
    return width + Gaps(*this, count);
}

float Row::PreferredHeight(float width) const {
    // Widths are shared out before heights are measured, since a squeezed child may need more
    // height.
    const Line line(*this, X, width - padding.Total().x, &ui::WidthOf);
    float height = 0.0f;
    ForEachChild(*this, [&](const RectTransform& child) {
        height = std::max(height, ui::HeightOf(child, line.LengthOf(child)) + child.margin.Total().y);
    });
    return height + padding.Total().y;
}

void Row::Arrange(const Rect& area) const {
    const Rect inner = padding.Shrink(area);
    const Line line(*this, X, inner.width, &ui::WidthOf);
    // With 60 unused and a fraction of 0.5 the row starts 30 further right. When growing children
    // use up the spare length, the alignment has no effect here.
    float x = inner.x + line.Unused() * FractionFromLeft(align);
    ForEachChild(*this, [&](const RectTransform& child) {
        const Rect room = child.margin.Shrink(inner);
        const float width = line.LengthOf(child);
        const float height =
            stretch && child.size.y <= 0.0f ? ui::Limited(child, Y, room.height) : ui::HeightOf(child, width);
        // The fraction counts from the top but y from the bottom. In a room of 100, a child of 40
        // with a fraction of 0 sits 60 above the room's bottom.
        const float y = room.y + (room.height - height) * (1.0f - FractionFromTop(align));
        child.State().slot = {x + child.margin.left, y, width, height};
        x += width + child.margin.Total().x + spacing;
    });
}

float Column::PreferredWidth() const {
    float width = 0.0f;
    ForEachChild(*this, [&](const RectTransform& child) {
        width = std::max(width, ui::WidthOf(child) + child.margin.Total().x);
    });
    return width + padding.Total().x;
}

float Column::PreferredHeight(float width) const {
    float height = padding.Total().y;
    const int count = ForEachChild(*this, [&](const RectTransform& child) {
        height += ui::HeightOf(child, WidthInColumn(*this, child, width - padding.Total().x)) + child.margin.Total().y;
    });
    return height + Gaps(*this, count);
}

void Column::Arrange(const Rect& area) const {
    const Rect inner = padding.Shrink(area);
    const auto widthOf = [&](const RectTransform& child) {
        // The same expression as in PreferredHeight, so that both measure a child at the same
        // width.
        return WidthInColumn(*this, child, area.width - padding.Total().x);
    };
    const Line line(*this, Y, inner.height,
                    [&](const RectTransform& child) { return ui::HeightOf(child, widthOf(child)); });
    // Moves down from child to child. With 40 unused and a fraction of 0.5 it starts 20 below the
    // padding.
    float top = area.Max().y - padding.top - line.Unused() * FractionFromTop(align);
    ForEachChild(*this, [&](const RectTransform& child) {
        const Rect room = child.margin.Shrink(inner);
        const float width = widthOf(child), height = line.LengthOf(child);
        const float x = room.x + (room.width - width) * FractionFromLeft(align);
        child.State().slot = {x, top - child.margin.top - height, width, height};
        top -= height + child.margin.Total().y + spacing;
    });
}

void Grid::Describe(Type<Grid>& type) {
    type.Base<LayoutGroup>()
        .Field("cell", &Grid::cell)
        .Field("columns", &Grid::columns)
        .Field("stretch", &Grid::stretch);
}
REGISTER_COMPONENT(Grid);

int Grid::ColumnsIn(float innerWidth) const {
    // Keeps rounding errors from losing a column that fits exactly.
    constexpr float Slack = 0.01f;
    if (columns > 0) return columns;
    // The last cell needs no gap after it, hence the added spacing: a width of 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3. The result is at least 1, because callers
    // divide by it.
    return std::max(FloorToInt((innerWidth + spacing + Slack) / std::max(cell.x + spacing, 1.0f)), 1);
}

float Grid::PreferredWidth() const {
    // Without a fixed number of columns, the grid asks for enough width to put all children in one
    // row.
    const int count = columns > 0 ? columns : CountChildren(*this);
    return cell.x * count + Gaps(*this, count) + padding.Total().x;
}

float Grid::PreferredHeight(float width) const {
    const int across = ColumnsIn(width - padding.Total().x);
    // Rounds up: 7 children in 3 columns take 3 rows, and no children take none.
    const int rows = (CountChildren(*this) + across - 1) / across;
    return cell.y * rows + Gaps(*this, rows) + padding.Total().y;
}

void Grid::Arrange(const Rect& area) const {
    const Rect inner = padding.Shrink(area);
    const int across = ColumnsIn(inner.width);
    const float width = stretch ? std::max(inner.width - Gaps(*this, across), 0.0f) / across : cell.x;
    // A single row that is not full is aligned by the cells it has, not by the empty columns.
    const int used = std::min(across, CountChildren(*this));
    const float left = inner.x + (inner.width - width * used - Gaps(*this, used)) * FractionFromLeft(align);
    // Both heights include the padding, so their difference is the free space alone.
    const float top = inner.Max().y - (area.height - PreferredHeight(area.width)) * FractionFromTop(align);
    int index = 0;
    ForEachChild(*this, [&](const RectTransform& child) {
        // Fills row by row: with 3 across, index 7 lands in column 1 of row 2, both counted from
        // 0.
        const int column = index % across, row = index / across;
        child.State().slot = {left + (width + spacing) * column, top - (cell.y + spacing) * row - cell.y, width,
                              cell.y};
        ++index;
    });
}

}  // namespace engine
