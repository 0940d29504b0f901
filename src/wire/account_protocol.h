#pragma once

#include "wire/crypto/crypto.h"
#include "wire/form.h"

// What the game and the account service share: the signature, the key exchange and the encrypted envelope.
namespace wire {

/// The folder of the account scripts on the server.
constexpr std::string_view kAccountsPath = "/accounts/";
/// Takes "name" (a nick) and "password", and answers `kStaffMatch` if they are a staff account's.
constexpr std::string_view kStaffScript = "kx_Staff.php";
constexpr std::string_view kStaffMatch = "match";
/// Takes "nick", and answers "success" if an account goes by it; otherwise the code of `AccountError::UnknownUser`.
constexpr std::string_view kFindPlayerScript = "kx_FindPlayer.php";

/// A refusal is this number alone. The game has texts for 1 to 9.
enum class AccountError {
    WrongLogin = 2,
    NameTaken,
    InvalidEmail,
    EmailTaken,
    MailFailed,
    NotVerified,
    UnknownUser,
    WrongResetPair,
    WrongResetCode,
    NotAllowed,
    BadRequest,
    /// Too many wrong passwords, sign-ups or mails lately: try again later.
    TooManyAttempts,
};

/// The "hash" field over a text and a key. Characters beyond ASCII count as '?'.
std::string Signature(std::string_view text, std::string_view key);
/// What a signed-in game shows the rooms for its account: it proves the session without revealing the key, which
/// signs the account requests and so never travels over the unencrypted UDP port.
std::string RoomsProof(long long accountId, std::string_view sessionKey);
/// Each character beyond ASCII becomes one '?'.
std::string ToAscii(std::string_view utf8);

/// The "data" field of a key exchange, and its reading.
std::optional<std::string> SealKey(const AesKey& key, const RsaKey& serverKey);
std::optional<AesKey> OpenKey(std::string_view data, const RsaKey& serverKey);

/// The "data" field of an envelope around a form that already has its "nonce", and its reading.
std::optional<std::string> SealForm(const Form& form, const AesKey& key);
std::optional<Form> OpenForm(std::string_view data, const AesKey& key);

}  // namespace wire
