#pragma once

/// Adds the local player's kills and deaths, this score and the time played to his account, if he has one.
void SaveMatchToAccount(int score);
/// The same with his "Score" property.
void SaveMatchToAccount();
