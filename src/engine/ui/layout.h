#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_style.h"

namespace engine {

/// Places its object's active children in their order, and lets a rectangle without a size fit them.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    Insets padding;
    float spacing = 0.0f;
    Alignment align = Alignment::TopLeft;

    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
    virtual void Arrange(const Rect& area) const = 0;
};

/// What rows and columns share.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    /// A child without a size across the line fills the line. Otherwise it fits its content.
    bool stretch = true;
};

/// Left to right. Children without a width give way when the row is too short.
class Row final : public LinearLayout {
public:
    static void Describe(Type<Row>& type) { type.Base<LinearLayout>(); }

    Row() { align = Alignment::Left; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(const Rect& area) const override;
};

/// Top to bottom.
class Column final : public LinearLayout {
public:
    static void Describe(Type<Column>& type) { type.Base<LinearLayout>(); }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(const Rect& area) const override;
};

/// Equal cells in rows.
class Grid final : public LayoutGroup {
public:
    static void Describe(Type<Grid>& type);

    Vector2 cell{100.0f};
    /// 0: as many as fit.
    int columns = 0;
    /// Widens the cells to fill the row.
    bool stretch = true;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(const Rect& area) const override;

private:
    int ColumnsIn(float innerWidth) const;
};

}  // namespace engine
