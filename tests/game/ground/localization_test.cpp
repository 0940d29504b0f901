/*
 * Checks the game's texts and the components that show them: that the languages match entry by
 * entry, that keys named in the sources exist, and that lookups, tags, labels and a stored choice
 * hold up in edge cases. The tests work on the one kx_Localization instance. A call to SetLanguage
 * there is what makes labels and lists change their texts.
 */
#include "game/ground/localization/localization.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "tests/support/world_test.h"

namespace {

using Localization = support::WorldTest;
// The position in the list of languages, as SetLanguage takes it. The Spanish texts expected below
// depend on it.
constexpr int Spanish = 1;

// Collects the numbered slots such as {0}, each with a single digit. As a set it ignores order and
// repeats, so a translation may swap {0} and {1} but may not lose one.
std::set<std::string> SlotsOf(const std::string& text) {
    static const std::regex slot(R"(\{\d\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), slot), {}};
}

TEST_F(Localization, EveryLanguageHasTheSameKeysInTheSameOrderWithTheSameSlots) {
    const auto texts = kx_Localization::Instance();
    const auto& english = texts->DefaultLanguage.Text->Data;
    for (const auto& language : texts->Languages) {
        // ASSERT ends the test at a different count, because the loop below uses one index for
        // both lists.
        ASSERT_EQ(language.Text->Data.Count(), english.Count()) << language.LanguageName;
        for (int index = 0; index < english.Count(); ++index) {
            const auto& entry = language.Text->Data[index];
            ASSERT_EQ(entry.StringID, english[index].StringID);
            EXPECT_EQ(SlotsOf(entry.Text), SlotsOf(english[index].Text)) << entry.StringID;
        }
    }
    // These entries are pinned to their numbers. A text inserted anywhere before the last of them
    // shifts at least one, and whoever asks by number would get another text.
    const std::pair<int, const char*> askedByPosition[] = {{19, "suicided"},
                                                           {20, "fell"},
                                                           {21, "goalword"},
                                                           {31, "kickquestion"},
                                                           {40, "connectinggameserver"},
                                                           {41, "disconnectcause"},
                                                           {48, "roomscreated"},
                                                           {49, "playersonline"},
                                                           {50, "playersplaying"},
                                                           {51, "playersinlobby"},
                                                           {122, "spectatorcount"},
                                                           {128, "waitingteams"},
                                                           {288, "revivenotice"}};
    for (const auto& [position, key] : askedByPosition) EXPECT_EQ(english[position].StringID, key);
}

TEST_F(Localization, EveryKeyThatTheGamesCodeNamesHasAText) {
    // Keys that only rare paths ask for, such as an account server's refusals, are checked here.
    static const std::regex asked(R"re((?:LocalizedText|GetText|GetTextPlural|Localized)\("([a-z_0-9]+)"\))re");
    const auto texts = kx_Localization::Instance();
    int found = 0;
    // Needs the sources under the install folder at run time. The pattern finds only calls whose
    // sole argument is a literal key, so keys that are put together in code, or followed by more
    // arguments, are not covered.
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::InstallFolder() / "src/game")) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream stream(file.path());
        const std::string code{std::istreambuf_iterator<char>(stream), {}};
        for (auto match = std::sregex_iterator(code.begin(), code.end(), asked); match != std::sregex_iterator();
             ++match, ++found) {
            EXPECT_TRUE(texts->FindText((*match)[1].str())) << (*match)[1] << " in " << file.path().filename();
        }
    }
    // Without this the test would also pass if the pattern no longer matched anything, for
    // instance after one of the functions is renamed.
    EXPECT_GT(found, 100);
}

TEST_F(Localization, MissesShowWhatWasAskedFor) {
    const auto texts = kx_Localization::Instance();
    EXPECT_EQ(texts->GetText("KILLS"), "KILLS");
    EXPECT_TRUE(support::LoggedError("No text has the key 'KILLS'"))
        << "keys are case-sensitive, and a miss is a fault";
    EXPECT_EQ(texts->FindText("KILLS"), std::nullopt) << "a probe logs nothing";
    // Position 0 counts as a miss, like a negative one and the first past the end.
    for (const int position : {0, -3, texts->GetIdsList().Count()}) {
        EXPECT_EQ(texts->GetText(position), "No located ID: " + std::to_string(position));
    }
    // The key exists already, so the call is refused. A new key is accepted and is still found
    // after the change of language.
    EXPECT_FALSE(texts->AddText("kills", "Frags"));
    EXPECT_TRUE(texts->AddText("frags", "Frags"));
    texts->SetLanguage(Spanish);
    EXPECT_EQ(texts->GetText("frags"), "Frags");
}

TEST_F(Localization, OnlyTheFirstTagIsResolved) {
    const auto texts = kx_Localization::Instance();
    texts->SetLanguage(Spanish);
    std::string line = "<localized>yes</localized> <localized>no</localized> <localized>yes</localized>";
    EXPECT_TRUE(texts->ParseCommad(line));
    // The first tag asks for yes, and each copy of that same tag is replaced with it. The tag that
    // asks for no stays as it was.
    EXPECT_EQ(line, "Sí <localized>no</localized> Sí");
    // Both marks are present but in the wrong order, so there is no tag to resolve.
    line = "</localized> <localized>yes";
    EXPECT_FALSE(texts->ParseCommad(line));
}

TEST_F(Localization, LabelsFollowTheLanguageAlsoWhileHidden) {
    const auto shown =
        Spawn("components: {Text: {}, kx_LocalizationUI: {StringID: password, Required: true, StringCase: 1}}");
    const auto hidden = Spawn(
        "components: {Text: {}, kx_LocalizationUI: {StringID: ffa, Extra: true, ExtraString: ' X', StringCase: 3}}");
    const auto list =
        Spawn("components: {Selector: {}, kx_LocalizationUI: {m_UIType: DropDown, StringIDs: [low, high]}}");
    // The extra X comes out in lower case, which shows that the case is applied after the extra
    // text has been joined on.
    EXPECT_EQ(hidden->GetComponent<engine::Text>()->text, "Free for all x");
    hidden->SetActive(false);

    kx_Localization::Instance()->SetLanguage(Spanish);
    // No language has this number, so the call must leave Spanish in force.
    kx_Localization::Instance()->SetLanguage(99);
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text, "CONTRASEÑA (OBLIGATORIO)");
    EXPECT_THAT(list->GetComponent<engine::Choice>()->options, testing::ElementsAre("Baja", "Alta"));
    // The hidden label missed the change while it was inactive, so it has to catch up by the time
    // it is shown again.
    hidden->SetActive(true);
    EXPECT_EQ(hidden->GetComponent<engine::Text>()->text, "Todos contra todos x");
}

TEST_F(Localization, AStoredLanguageThatIsGoneFallsBackToTheFirst) {
    // Stored before the selector is spawned, so that the selector meets the outdated number when
    // it comes to life.
    engine::Preferences::SetInt(kx_Localization::LANGUAGEKEY, 7);
    const auto selector = Spawn("components: {Selector: {}, kx_LanguageSelector: {m_Dropdown: .}}");
    EXPECT_EQ(selector->GetComponent<engine::Choice>()->Chosen(), "ENGLISH");
    EXPECT_EQ(kx_Localization::Instance()->GetText("yes"), "Yes");
}

}  // namespace
