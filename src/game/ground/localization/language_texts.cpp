/*
 * Reads the text tables of the languages from content and checks each table once it is loaded.
 * Entries stay in a list in their written order, since they are looked up by position as well as
 * by key.
 */
#include "game/ground/localization/language_texts.h"

#include <set>
#include <stdexcept>

#include "engine/ui/sprite.h"

namespace Brenmor::Localization {

kx_LanguageTexts::TextData kx_LanguageTexts::TextData::FromNode(const engine::Node& node) {
    // Only the first pair is read below, so an entry with no pair or with several is refused
    // rather than cut short.
    if (node.Entries().size() != 1) node.Fail("expected one 'key: text'");
    const auto& [key, text] = node.Entries().front();
    return {key, text.AsString()};
}

void kx_LanguageTexts::Describe(engine::Type<kx_LanguageTexts>& type) {
    type.Field("LanguageName", &kx_LanguageTexts::LanguageName)
        .Field("PlurarLetter", &kx_LanguageTexts::PlurarLetter)
        .Field("LanguageIcon", &kx_LanguageTexts::LanguageIcon)
        .Field("Data", &kx_LanguageTexts::Data);
}

void kx_LanguageTexts::OnLoaded() {
    // The views point into the strings of Data, which must not change during the loop.
    std::set<std::string_view> keys;
    for (const TextData& entry : Data) {
        // A second entry with the same key could never be reached by key, as lookups stop at the
        // first match.
        if (!keys.insert(entry.StringID).second)
            throw std::runtime_error("the key '" + entry.StringID + "' is listed twice");
    }
}

void kx_LanguageTexts::PrintText() const {
    std::string texts;
    for (const TextData& entry : Data) texts += entry.Text + "\n";
    Log::Info("{}", texts);
}

void kx_LanguageInfo::Describe(engine::Type<kx_LanguageInfo>& type) {
    type.Field("LanguageName", &kx_LanguageInfo::LanguageName).Field("Text", &kx_LanguageInfo::Text);
}

REGISTER_ASSET(kx_LanguageTexts);

}  // namespace Brenmor::Localization
