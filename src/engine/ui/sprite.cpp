/*
 * Icons are looked up by name when they are made, so a misspelt one fails at once rather than when
 * it is drawn. A sprite read from content is checked in OnLoaded for having a single source and a
 * usable size. The two factories build sprites in code by setting one source each.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"
#include "engine/ui/text/icons.h"

namespace engine {
namespace {

// Counts from 1, so 0 is never handed out.
int NextSpriteId() {
    static int count = 0;
    return ++count;
}

std::string UnknownIcon(std::string_view name) {
    return Format("there is no icon '{0}'", name);
}

}  // namespace

// Code 0 stands for no icon, which is an error only if a name was given.
Icon::Icon(std::string_view name) : name_(name), code_(ui::FindIcon(name).value_or(0)) {
    if (!name.empty() && code_ == 0) throw std::invalid_argument(UnknownIcon(name));
}

Icon Icon::FromNode(const Node& node) {
    const std::string& name = node.AsString();
    // Looked up before the constructor does so, because failing through the node reports the error
    // against the content being read.
    if (!name.empty() && !ui::FindIcon(name)) node.Fail(UnknownIcon(name));
    return Icon(name);
}

Node Icon::ToNode() const {
    // Writes the name rather than the code, so that FromNode can read it back.
    return Node::Scalar(name_);
}

void SpriteShape::Describe(Type<SpriteShape>& type) {
    type.Field("line", &SpriteShape::line)
        .Field("polygon", &SpriteShape::polygon)
        .Field("circle", &SpriteShape::circle)
        .Field("rect", &SpriteShape::rect)
        .Field("arc", &SpriteShape::arc)
        .Field("radius", &SpriteShape::radius)
        .Field("stroke", &SpriteShape::stroke)
        .Field("soft", &SpriteShape::soft)
        .Field("color", &SpriteShape::color)
        .Field("outside", &SpriteShape::outside)
        .Field("erase", &SpriteShape::erase)
        .Field("turn", &SpriteShape::turn)
        .Field("repeat", &SpriteShape::repeat);
}

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("icon", &Sprite::icon)
        .Field("shapes", &Sprite::shapes)
        .Field("texture", &Sprite::texture)
        .Field("size", &Sprite::size)
        .Field("border", &Sprite::border)
        .Field("stretch", &Sprite::stretch);
}
REGISTER_ASSET(Sprite);

Sprite::Sprite() : id_(NextSpriteId()) {}

AssetRef<Sprite> Sprite::FromIcon(std::string_view name) {
    AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    sprite->icon = Icon(name);
    return sprite;
}

AssetRef<Sprite> Sprite::FromTexture(AssetRef<Texture> texture) {
    AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    sprite->texture = std::move(texture);
    return sprite;
}

Vector2 Sprite::NaturalSize() const {
    // A texture brings its own size, and `size` then has no say.
    return texture ? texture->Size() : size;
}

void Sprite::OnLoaded() {
    // The three conditions add up as 0 or 1 each: an icon with a texture gives 2 and an empty
    // sprite 0, and both are refused.
    if (static_cast<bool>(icon) + static_cast<bool>(texture) + !shapes.empty() != 1) {
        throw std::invalid_argument("a sprite needs exactly one of icon, shapes and texture");
    }
    if (size.x <= 0.0f || size.y <= 0.0f) throw std::invalid_argument("a sprite's size must be above zero");
}

}  // namespace engine
