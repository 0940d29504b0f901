#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "server/accounts/account_service.h"

namespace {

constexpr std::array kScripts = {"encrypt.php",     "kx_Login.php",         "kx_Register.php",
                                 "verify",          "kx_ResetPassword.php", "kx_ChangePassword.php",
                                 "kx_DataBase.php", "kx_Ranking.php",       "kx_BanList.php",
                                 "kx_Ban.php",      "kx_RequestUser.php",   "kx_Support.php"};

/// A service with one signed-in administrator and one known envelope key.
struct Stage {
    Stage() {
        service.Answer(
            "encrypt.php",
            {{{"session_id", "1"}, {"data", *wire::SealKey(key, *wire::RsaKey::FromPublicXml(service.PublicKey()))}}});
        service.Store().Change(
            "INSERT INTO accounts (name, nick, password, email, address, kills, deaths, score, coins, last_seen, "
            "verification)"
            " VALUES ('a', 'a', '', 'a@b.c', '', 0, 0, 0, 0, 0, '')");
    }
    ~Stage() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane-fuzz-" + std::to_string(getpid()));
    server::AccountService service{folder, "1.0", "http://server", {}};
    wire::AesKey key = wire::AesKey::Generate();
};

}  // namespace

// The first byte picks the script, the second a request's kind and whether it is signed and enveloped; the rest is a
// form whose fields come before those of a sound request.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    if (size < 2) return 0;
    stage.service.Store().Change(
        "UPDATE accounts SET session_key = 'key', role = 1, nick = 'a' WHERE id = 1 AND (session_key != 'key' OR role "
        "!= 1 OR nick != 'a')");
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string kind = std::to_string(data[1] & 0x0F);
    wire::Form form = wire::DecodeForm(text);
    form.insert(
        form.end(),
        {{"typ", kind}, {"type", kind}, {"step", kind}, {"name", "a"}, {"id", "1"}, {"top", "9"}, {"nonce", "n"}});
    for (const char* field : {"nick", "flist", "title", "content", "reply", "reason", "mBy", "key", "data"})
        form.emplace_back(field, text);
    if (data[1] & 0x10) form.emplace_back("hash", wire::Signature(wire::FieldOf(form, "name"), "key"));
    if (data[1] & 0x20) form = {{"session_id", "1"}, {"data", *wire::SealForm(form, stage.key)}};
    if (data[1] & 0x40) form = {{"session_id", "1"}, {"data", wire::ToBase64(text)}};
    stage.service.Answer(kScripts[data[0] % kScripts.size()], {form, "127.0.0.1"});

    // No stored text may add a field or a line to a reply.
    const std::string ranking = *stage.service.Answer("kx_Ranking.php", {{{"top", "1"}}});
    if (std::ranges::count(ranking, '|') != 5 || std::ranges::count(ranking, '\n') != 1) std::abort();
    return 0;
}
