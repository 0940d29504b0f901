#pragma once

#include <string>
#include <vector>

#include "engine/assets/type.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Texture;

/// A symbol of the icon font. Content writes its name, such as `settings`; the empty name is no icon.
class Icon {
public:
    Icon() = default;
    /// Throws for an unknown name.
    explicit Icon(std::string_view name);
    static Icon FromNode(const Node& node);
    Node ToNode() const;

    char32_t Code() const { return code_; }
    explicit operator bool() const { return code_ != 0; }
    bool operator==(const Icon& other) const { return code_ == other.code_; }

private:
    std::string name_;
    char32_t code_ = 0;
};

/// One figure of a drawing, on a page measured right and down from its top left. It is a line, a polygon, a circle
/// or a rectangle, whichever is given.
struct SpriteShape {
    static void Describe(Type<SpriteShape>& type);

    std::vector<Vector2> line;
    std::vector<Vector2> polygon;
    /// Centre and radius.
    Vector3 circle{0.0f};
    Rect rect;
    /// Keeps the part of a circle between two bearings, in degrees clockwise from straight up.
    Vector2 arc{0.0f};
    /// Rounds the corners.
    float radius = 0.0f;
    /// The width of a line, or of the outline that is drawn in place of the filled figure.
    float stroke = 0.0f;
    /// The width over which the edge fades.
    float soft = 0.0f;
    Color color;
    /// Paints everything but the figure.
    bool outside = false;
    /// Rubs out what earlier figures painted.
    bool erase = false;
    /// Degrees clockwise about the middle of the page.
    float turn = 0.0f;
    /// Draws this many copies, evenly turned about the middle of the page.
    int repeat = 1;
};

/// A picture for the UI: an icon, a small drawing, or a texture. Icons and drawings are painted at the size at which
/// they are shown, so they are sharp at every resolution.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);
    static AssetRef<Sprite> FromIcon(std::string_view name);
    static AssetRef<Sprite> FromTexture(AssetRef<Texture> texture);

    Sprite();

    Icon icon;
    std::vector<SpriteShape> shapes;
    AssetRef<Texture> texture;
    /// The page of a drawing.
    Vector2 size{64.0f};
    /// Slices the picture: these edges keep their size, in canvas units, while the middle stretches.
    Insets border;
    /// Fills its rectangle where others keep their proportions.
    bool stretch = false;

    Vector2 NaturalSize() const;
    /// Unique within the run.
    int Id() const { return id_; }
    void OnLoaded() override;

private:
    int id_;
};

}  // namespace engine
