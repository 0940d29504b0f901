/*
 * Holds message texts as compile-time constants, some of them complete and some templates.
 * Numbered placeholders such as {0} are filled by whoever shows the text, so their count and order
 * are a contract with that code. Tags such as <b> and <color> are markup for the text display and
 * must stay in pairs. The two arrays state their sizes: an entry too many does not compile, while
 * one too few leaves a null pointer at the end.
 */
#pragma once

#include <array>

/// The built-in English texts, for messages that do not go through the localization.
class kx_GameTexts {
public:
    static constexpr const char* Players = "Players";
    // The constants from here to ELIM are spelled like enumerators of GameMode. DM and ZM of that
    // enumeration have no text in this class.
    static constexpr const char* TDM = "Team Death Match";
    static constexpr const char* FFA = "Free For All";
    static constexpr const char* CTF = "Capture The Flag";
    static constexpr const char* SND = "Search And Destroy";
    static constexpr const char* CP = "Cover Point";
    static constexpr const char* GR = "Gun Race";
    static constexpr const char* LSM = "Last Man Standing";
    static constexpr const char* ELIM = "Elimination";
    static constexpr const char* PickUpMedicalKit = "Pick up medical kit";
    static constexpr const char* PickUpAmmoKit = "Pick up Ammo";
    // The key is fixed text, not a placeholder, so the message shows E whatever key is bound. Only
    // the weapon's name is filled in.
    static constexpr const char* PickUpWeapon = "Press [E] for pick up <color=#70ABFF>{0}</color>";
    static constexpr const char* PickUpWeaponEquipped = "<color=#70ABFF>{0}</color> is already equipped.";
    // Nothing but the placeholder, so the result is the argument itself.
    static constexpr const char* PlayerStart = "{0}";
    static constexpr const char* Killed = "Killed";
    static constexpr const char* HeadShot = "Headshot!";
    static constexpr const char* JoinedInMatch = "Joined the match";
    static constexpr const char* LeftOfMatch = "Left the match";
    static constexpr const char* CommittedSuicide = "Has committed suicide";
    static constexpr const char* DeathByFall = "Death by Fall";
    static constexpr const char* KilledEnemy = "Killed Enemy";
    static constexpr const char* HeatShotBonus = "Headshot Bonus";
    // The space at the end separates whatever is appended; trimming it would join the words.
    static constexpr const char* JoinIn = "Join in ";
    // Takes three arguments in this order: with Ana, 3 and 12 the second line reads Ana | 3/12.
    // The adjacent tags nest, so color closes before size.
    static constexpr const char* GRPlayerWinning =
        "PLAYER WINNING:\n<size=10><color=black>{0} | {1}/{2}</color></size>";
    static constexpr const char* NoLimit = "No Limit";
    static constexpr const char* Spectating = "Spectating";
    static constexpr const char* KillingInAction = "KILLED IN ACTION";
    // OpenChatStart carries this prefix in its own text, so putting it in front of that message
    // would show it twice.
    static constexpr const char* ServerMesagge = "[Server]";
    static constexpr const char* OpenChatStart = "[Server]: Press 'T' or 'Y' to open chat box";
    static constexpr const char* NoOneWonName = "No One";
    // The sentence ends with the number and names no unit, so a plain 10 gives "you will be kicked
    // in: 10".
    static constexpr const char* AFKWarning = "You are AFK, you will be kicked in: {0}";
    // This text and FinalRounds have no placeholder although they end in "in"; the remaining time
    // has to be shown separately or appended with a space.
    static constexpr const char* FinalOneMatch = "Return to Lobby in";
    static constexpr const char* FinalRounds = "Next Round in";
    static constexpr const char* FinalWinner = "Won this round!";
    static constexpr const char* NoRoomsCreated = "THERE ARE NOT ROOMS CREATED YET, CREATE ONE TO PLAY.";
    static constexpr const char* Spectators = "<b>{0}</b> SPECTATORS";
    // The bold tags span both numbers: 2 and 4 give "2 OF 4" in bold after the plain words.
    static constexpr const char* WaitingPlayers = "WAITING FOR PLAYERS <b>{0} OF {1}</b>";
    static constexpr const char* RespawnIn = "RESPAWN IN: {0}";
    static constexpr const char* LoadingLocalContent = "LOADING LOCAL GAME CONTENT...";
    static constexpr const char* ConnectingToGameServer = "CONNECTING TO KRTA SERVER...";
    // The heading inside the size and bold tags is fixed, and the one argument, the cause, comes
    // last.
    static constexpr const char* DisconnectCause =
        "<size=25><b>UH OH!</b></size>\\nCOULD NOT CONNECT TO THE SERVER.\\nCAUSE: {0}";
    static constexpr const char* StartingOfflineRoom = "Starting Offline Room";
    static constexpr const char* CaptureTheFlag = "Has capture Flag";
    // The argument lands in mid-sentence, before the word flag, so it should be a bare name
    // without that word.
    static constexpr const char* ObtainedFlag = "Obtained at the {0} flag";
    static constexpr const char* CoverPointTime = "TAKING POINT IN: <b>{0}</b>";
    static constexpr const char* FireTypeAuto = "AUTO";
    static constexpr const char* FireTypeSemi = "SEMI";
    static constexpr const char* FireTypeSingle = "SINGLE";
    // Picked by index, 0 to 2, so the order carries meaning: moving an entry changes what a given
    // number is shown as.
    static constexpr std::array<const char*, 3> AntiStropicOptions = {"Disable", "Enable", "Force Enable"};
    // This and the next three lines put the label in bold and leave the number plain, the reverse
    // of Spectators.
    static constexpr const char* RoomsCreated = "<b>ROOMS CREATED:</b> {0}";
    static constexpr const char* PlayersOnline = "<b>PLAYERS ONLINE:</b> {0}";
    static constexpr const char* PlayersPlaying = "<b>PLAYERS PLAYING:</b> {0}";
    static constexpr const char* PlayersInLobby = "<b>PLAYERS IN LOBBY:</b> {0}";
    // The name comes first, both here and in KickFailed, so one argument serves either outcome.
    static constexpr const char* KickConfirmation = "{0} HAS BEEN KICKED!";
    static constexpr const char* KickFailed = "{0} HAS NOT BEEN KICKED!";
    static constexpr const char* VoteBy = "VOTE BY: {0}";
    // The quotation marks belong to the text, so the name is passed without them.
    static constexpr const char* KickQuestion = "KICK '{0}'?";
    static constexpr const char* YouVote = "YOU VOTE {0}";
    static constexpr const char* Kills = "Kills";
    static constexpr const char* Deaths = "Deaths";
    static constexpr const char* Score = "Score";
    static constexpr const char* TimePlayed = "Time Played";
    // The plus sign is fixed, which suits amounts of zero or more: 50 gives "Win Match: +50".
    static constexpr const char* WinMatch = "Win Match: +{0}";
    static constexpr const char* TotalScore = "Total Score";

    /// Names for bots.
    static constexpr std::array<const char*, 91> RandomNames = {
        "John",   "William", "Michael", "James",  "Robert", "David",  "Daniel", "Thomas",   "Henry",   "Oliver",
        "Jack",   "Harry",   "Noah",    "Liam",   "Ethan",  "Lucas",  "Mason",  "Logan",    "Owen",    "Caleb",
        "Emma",   "Olivia",  "Sophia",  "Grace",  "Chloe",  "Hannah", "Nora",   "Ruby",     "Alice",   "Clara",
        "Mateo",  "Diego",   "Javier",  "Pablo",  "Carlos", "Lucia",  "Elena",  "Ines",     "Marta",   "Paula",
        "Luca",   "Marco",   "Enzo",    "Giulia", "Chiara", "Hugo",   "Louis",  "Remy",     "Margot",  "Amelie",
        "Lars",   "Sven",    "Erik",    "Freya",  "Astrid", "Ivan",   "Dmitri", "Oleg",     "Katya",   "Nadia",
        "Kenji",  "Hiro",    "Yuki",    "Akira",  "Mei",    "Jun",    "Ravi",   "Arjun",    "Priya",   "Omar",
        "Tariq",  "Samir",   "Leila",   "Amara",  "Kofi",   "Zuri",   "Novak",  "Kowalski", "Fischer", "Weber",
        "Moreau", "Rossi",   "Silva",   "Costa",  "Ortega", "Vargas", "Tanaka", "Okafor",   "Jensen",  "Murphy",
        "Walker"};
};
