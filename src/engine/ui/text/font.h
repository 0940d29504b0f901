#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/ui/text_style.h"

namespace engine::ui {

/// One typeface: its glyphs' measures in em, and their pictures at any size.
class Font {
public:
    struct Glyph {
        Font* font = nullptr;  ///< Another font where this one lacks the character.
        std::uint32_t index = 0;
        float advance = 0.0f;
    };

    /// Coverage, top row first; valid until the font draws its next glyph.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;  ///< From the pen to the left column.
        int top = 0;   ///< From the baseline up to the top row.
        std::span<const std::uint8_t> coverage;
    };

    static constexpr float Ascent = 0.97f;
    static constexpr float Descent = 0.24f;
    static constexpr float CapitalHeight = 0.727f;

    static Font& Get(FontWeight weight, bool italic);
    static Font& Icons();

    Font(const std::string& path, bool hinted);
    ~Font();

    /// A small number that tells this font from the others.
    int Id() const { return id_; }
    Glyph Find(char32_t code);
    float Kerning(char32_t left, char32_t right);
    /// `shift` moves the glyph right by a part of a pixel; `outline` grows it by that many pixels all round.
    Bitmap Draw(std::uint32_t index, float pixelSize, float shift, float outline);

private:
    struct Face;

    static Font& Symbols();
    Glyph Measure(char32_t code);

    std::unique_ptr<Face> face_;
    int id_;
    bool hinted_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace engine::ui
