#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// The line of the leave confirmation that tells a player who leaves early what of the match he keeps: an account
/// keeps the kills, deaths, score and time played so far, but the bonuses and coins of a one-match game come only
/// with its results; a guest keeps nothing.
class kx_LeaveNote : public engine::Component {
public:
    static void Describe(engine::Type<kx_LeaveNote>& type);

    /// The localization key of the line, for an account or a guest, in a game of rounds or of one match.
    static const char* LineKey(bool signedIn, bool oneMatch);

    Ref<engine::Text> NoteText;

private:
    void OnEnable() override;
};
