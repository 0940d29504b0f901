/*
 * Answers text lookups in the current language and switches between languages. Lookups by key go
 * through a cache that belongs to one language, while lookups by position read the table directly.
 * SetLanguage stores the choice, rebuilds the cache and then raises OnLanguageChange, from which
 * labels refresh themselves. Keys can also travel inside a text between tags, to be replaced by
 * the reader's own wording.
 */
#include "game/ground/localization/localization.h"

#include "engine/platform/preferences.h"

namespace {

// AsCommand writes these tags and ParseCommad searches for them, so the sender and the receiver of
// a text must agree on both.
constexpr std::string_view OpeningTag = "<localized>";
constexpr std::string_view ClosingTag = "</localized>";

}  // namespace

void kx_Localization::Describe(engine::Type<kx_Localization>& type) {
    type.Field("DefaultLanguage", &kx_Localization::DefaultLanguage)
        .Field("Languages", &kx_Localization::Languages, engine::Required);
}

AssetRef<kx_Localization> kx_Localization::Instance() {
    // The weak pointer does not keep the asset alive; once its last holder lets go, the next call
    // loads it again.
    static std::weak_ptr<kx_Localization> cached;
    if (cached.expired()) cached = engine::LoadAsset<kx_Localization>("Localization").Shared();
    return cached.lock();
}

int kx_Localization::LoadStoreLanguage(bool apply) {
    const int stored = engine::Preferences::GetInt(LANGUAGEKEY);
    // With three languages on offer, a stored 7 becomes 0. When apply is set, SetLanguage then
    // writes that 0 back to the preferences.
    CurrentLanguageID = Languages.HasIndex(stored) ? stored : 0;
    // The cached texts may belong to another language. Without apply the cache stays empty and
    // FindText fills it key by key.
    cachedText_.clear();
    if (apply) SetLanguage(CurrentLanguageID);
    return CurrentLanguageID;
}

void kx_Localization::SetLanguage(int id) {
    if (!Languages.HasIndex(id)) return;
    CurrentLanguageID = id;
    engine::Preferences::SetInt(LANGUAGEKEY, id);
    // Must come before the loop, because emplace keeps an existing entry and the old language's
    // texts would survive.
    cachedText_.clear();
    for (const auto& entry : GetCurrentLanguage().Text->Data) cachedText_.emplace(entry.StringID, entry.Text);
    // Raised last, so that a listener calling GetText already gets the new language.
    OnLanguageChange(cachedText_);
}

// The key itself serves as the text when nothing is found, so the caller has something to show.
std::string kx_Localization::GetText(std::string_view key) {
    if (auto text = FindText(key)) return *std::move(text);
    Log::Error("No text has the key '{}'", key);
    return std::string(key);
}

std::optional<std::string> kx_Localization::FindText(std::string_view key) {
    if (const auto cached = cachedText_.find(key); cached != cachedText_.end()) return cached->second;
    // Searches the table from the start when the cache has no such key, then caches the hit, so
    // that the search runs once per key and language.
    const auto* entry = GetCurrentLanguage().Text->Data.Find([&](const auto& text) { return text.StringID == key; });
    if (!entry) return std::nullopt;
    cachedText_.emplace(entry->StringID, entry->Text);
    return entry->Text;
}

std::string kx_Localization::GetText(int index) const {
    const auto& texts = GetCurrentLanguage().Text->Data;
    // Position 0 is refused like one past the end, and gives "No located ID: 0".
    return index >= 1 && texts.HasIndex(index) ? texts[index].Text : "No located ID: " + std::to_string(index);
}

std::string kx_Localization::GetTextPlural(std::string_view key) {
    // The letter is simply appended: "Kill" with the letter "s" gives "Kills". A missing key gets
    // it too, since GetText returns the key.
    return GetText(key) + GetCurrentLanguage().Text->PlurarLetter;
}

std::string kx_Localization::GetTextPlural(int keyId) const {
    return GetText(keyId) + GetCurrentLanguage().Text->PlurarLetter;
}

List<std::string> kx_Localization::GetTextArray(const std::vector<int>& keyIds) const {
    List<std::string> texts;
    for (const int id : keyIds) texts.Add(GetText(id));
    return texts;
}

List<std::string> kx_Localization::GetIdsList() const {
    List<std::string> keys;
    // Reads the default language, not the current one, so the list does not change with the
    // player's choice.
    for (const auto& entry : DefaultLanguage.Text->Data) keys.Add(entry.StringID);
    return keys;
}

std::string kx_Localization::AsCommand(std::string_view source) {
    return engine::Format("{0}{1}{2}", OpeningTag, source, ClosingTag);
}

bool kx_Localization::ParseCommad(std::string& text) {
    const std::size_t opening = text.find(OpeningTag);
    if (opening == std::string::npos) return false;
    const std::size_t start = opening + OpeningTag.size();
    // The search starts behind the opening tag, so a closing tag that stands earlier in the text
    // is not taken for its partner.
    const std::size_t end = text.find(ClosingTag, start);
    if (end == std::string::npos) return false;

    const std::string key = text.substr(start, end - start);
    // An unknown key loses its tags as well, because GetText returns the bare key. Where either
    // tag is absent, the text was left untouched above.
    text = engine::Replace(text, AsCommand(key), GetText(key));
    return true;
}

bool kx_Localization::AddText(const std::string& key, const std::string& defaultText) {
    // Only the keys of the default language are checked for the duplicate.
    if (GetIdsList().Contains(key)) {
        Log::Info("A key with this name already exist.");
        return false;
    }
    for (const LanguageInfo& language : Languages) {
        // The cache needs no update: FindText misses there and finds the new entry in the table. A
        // language without a table is passed over.
        if (language.Text) language.Text->Data.Add({key, defaultText});
    }
    return true;
}

std::string LocalizedText(std::string_view key) {
    return kx_Localization::Instance()->GetText(key);
}

REGISTER_ASSET(kx_Localization);
