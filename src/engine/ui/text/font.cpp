/*
 * Finds, measures and draws single glyphs, with FreeType for the outlines and HarfBuzz for
 * advances and kerning. Fonts are opened on first use and shared from then on. Find gives a glyph
 * together with the font that holds it, which may be the symbol font. Advances and kerning are in
 * ems and so fit every size, while Draw works in pixels.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine::ui {
namespace {

constexpr const char* TextFonts = "/usr/share/fonts/opentype/inter/Inter-";
constexpr const char* IconFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr const char* SymbolFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Indexed by the number of a FontWeight, so the order must follow that enum.
constexpr std::array WeightNames = {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"};
constexpr std::size_t MostRememberedPairs = 1 << 16;

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64.0f);
}

int NextFontId() {
    static int count = 0;
    return count++;
}

}  // namespace

// Both libraries' handles on one font file, plus buffers that are reused between calls.
struct Font::Face {
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::vector<std::uint8_t> coverage;

    // The shaper keeps its default scale, the font's own units: 1024 units of a 2048-unit em give
    // 0.5.
    float ToEm(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

Font& Font::Get(FontWeight weight, bool italic) {
    static std::unique_ptr<Font> fonts[WeightNames.size()][2];
    const auto index = static_cast<std::size_t>(weight);
    std::unique_ptr<Font>& font = fonts[index][italic];
    if (!font) {
        // Regular drops out of the italic's file name: it is Inter-Italic.otf, but
        // Inter-BoldItalic.otf.
        const std::string name = italic && weight == FontWeight::Regular ? "" : WeightNames[index];
        font = std::make_unique<Font>(TextFonts + name + (italic ? "Italic.otf" : ".otf"), true);
    }
    return *font;
}

Font& Font::Icons() {
    static Font font(IconFontFile, false);
    return font;
}

Font& Font::Symbols() {
    static Font font(SymbolFontFile, true);
    return font;
}

Font::Font(const std::string& path, bool hinted) : face_(std::make_unique<Face>()), id_(NextFontId()), hinted_(hinted) {
    if (FT_New_Face(Library(), path.c_str(), 0, &face_->outlines) != 0) {
        throw std::runtime_error("The font " + path + " is not installed");
    }
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    face_->shaper = hb_font_create(tables);
    face_->buffer = hb_buffer_create();
    // The shaper holds its own reference to the face, and the face to the file, so these two can
    // be let go.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
}

Font::~Font() {
    hb_buffer_destroy(face_->buffer);
    hb_font_destroy(face_->shaper);
    FT_Done_Face(face_->outlines);
}

// Looks in this font first and then in the symbol font. If neither has the character, the result
// is this font's glyph 0, and that is not remembered.
Font::Glyph Font::Find(char32_t code) {
    if (const auto known = glyphs_.find(code); known != glyphs_.end()) return known->second;
    Glyph glyph = Measure(code);
    if (glyph.index == 0) {
        const Glyph symbol = Symbols().Measure(code);
        if (symbol.index == 0) return glyph;
        glyph = symbol;
    }
    return glyphs_[code] = glyph;
}

Font::Glyph Font::Measure(char32_t code) {
    const FT_UInt index = FT_Get_Char_Index(face_->outlines, code);
    return {this, index, face_->ToEm(hb_font_get_glyph_h_advance(face_->shaper, index))};
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so AV and VA are separate entries.
    const std::uint64_t key = std::uint64_t{left} << 32 | right;
    if (const auto known = kerning_.find(key); known != kerning_.end()) return known->second;
    // Forgets everything at the limit instead of choosing what to drop; the pairs are simply
    // measured again.
    if (kerning_.size() >= MostRememberedPairs) kerning_.clear();

    // Every character keeps its own glyph, so the shaper may only move them.
    static constexpr hb_feature_t NoSubstitutions[] = {{HB_TAG('c', 'a', 'l', 't'), 0, 0, HB_FEATURE_GLOBAL_END},
                                                       {HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END}};
    const std::uint32_t pair[] = {left, right};
    hb_buffer_clear_contents(face_->buffer);
    hb_buffer_add_utf32(face_->buffer, pair, 2, 0, 2);
    // Clearing the buffer also resets direction and script, so both are set for each pair before
    // shaping.
    hb_buffer_set_direction(face_->buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(face_->buffer, hb_unicode_script(hb_unicode_funcs_get_default(), left));
    hb_shape(face_->shaper, face_->buffer, NoSubstitutions, std::size(NoSubstitutions));
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(face_->buffer, &count);
    // Kerning is what shaping did to the first advance: 0.60 in the pair against 0.65 alone gives
    // -0.05. Anything but two glyphs counts as no kerning.
    return kerning_[key] = count == 2 ? face_->ToEm(positions[0].x_advance) - Find(left).advance : 0.0f;
}

Font::Bitmap Font::Draw(std::uint32_t index, float pixelSize, float shift, float outline) {
    FT_Face face = face_->outlines;
    FT_Vector offset{ToFixed(shift), 0};
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
    FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 72, 72);
    // The transform applies while a glyph is loaded, so it must be set before that. It moves the
    // outline sideways by fractions of a pixel.
    FT_Set_Transform(face, nullptr, &offset);
    const FT_Int32 hinting = hinted_ ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    FT_Glyph glyph = nullptr;
    // Embedded bitmaps are refused because the stroker needs an outline. A glyph that cannot be
    // loaded gives an empty bitmap.
    if (FT_Load_Glyph(face, index, hinting | FT_LOAD_NO_BITMAP) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};

    if (outline > 0.0f) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(Library(), &stroker);
        FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only, which renders as the filled glyph grown by `outline`, and
        // replaces the glyph it was given.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    Bitmap result;
    // On success the outline glyph is destroyed and `glyph` points to the bitmap glyph, which is
    // what makes the cast below valid.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& pixels = drawn->bitmap;
        face_->coverage.clear();
        for (unsigned row = 0; row < pixels.rows; ++row) {
            // Rows may be padded, so they are found by pitch but copied by width, which leaves the
            // coverage tightly packed.
            const std::uint8_t* first = pixels.buffer + static_cast<std::ptrdiff_t>(row) * pixels.pitch;
            face_->coverage.insert(face_->coverage.end(), first, first + pixels.width);
        }
        result = {static_cast<int>(pixels.width), static_cast<int>(pixels.rows), drawn->left, drawn->top,
                  face_->coverage};
    }
    // Frees whichever glyph is held by now, and only after its pixels have been copied.
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine::ui
