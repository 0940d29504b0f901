/*
 * Hands a mail to an SMTP relay through libcurl or, when no relay is set, leaves it as an .eml
 * file in the outbox folder. Send builds the message once for both ways and turns any standard
 * exception on either into a logged warning and false. Relay reports failure by throwing, so it
 * relies on Send to catch.
 */
#include "server/accounts/mailer.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "base/files.h"
#include "base/log.h"

namespace server {
namespace {

// Bounds the whole transfer, connecting included; Send blocks its caller for that time at worst.
constexpr long kTimeoutSeconds = 8;
/// Mail waits in the outbox until the operator takes it; past this many, more is refused.
constexpr std::ptrdiff_t kMostWaitingMails = 1000;

bool OutboxIsFull(const std::filesystem::path& outbox) {
    std::error_code error;
    const auto begin = std::filesystem::directory_iterator(outbox, error);
    // A folder that cannot be opened counts as not full, which leaves the outcome to the write
    // that follows. Every entry counts, whatever its name.
    return !error && std::distance(begin, std::filesystem::directory_iterator()) >= kMostWaitingMails;
}

}  // namespace

bool Mailer::Send(const std::string& address, const std::string& subject, const std::string& text) const {
    // The empty line ends the headers. Address and subject go in unchanged, so neither may contain
    // a line break.
    const std::string message =
        fmt::format("From: <{}>\r\nTo: <{}>\r\nSubject: {}\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n{}\r\n",
                    options_.sender, address, subject, text);
    try {
        if (!options_.relay.empty()) {
            Relay(address, message);
            return true;
        }
        if (OutboxIsFull(outbox_))
            throw std::runtime_error(fmt::format("the outbox holds {} mails", kMostWaitingMails));
        base::WriteFileAtomically(
            outbox_ / fmt::format("{}.eml", std::chrono::system_clock::now().time_since_epoch().count()), message,
            base::FileAccess::OwnerOnly);
        std::filesystem::permissions(outbox_, std::filesystem::perms::owner_all);
        return true;
    } catch (const std::exception& error) {
        base::ServerLog::Warning("A mail could not be sent: {}", error.what());
        return false;
    }
}

// The message is taken by value because fmemopen needs a writable pointer and reads from that
// buffer without copying it; the parameter outlives the stream.
void Mailer::Relay(const std::string& address, std::string message) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, ("<" + address + ">").c_str()), &curl_slist_free_all);
    // The size leaves out the string's terminating zero, so none is mailed.
    const std::unique_ptr<FILE, decltype(&std::fclose)> body(fmemopen(message.data(), message.size(), "r"),
                                                             &std::fclose);
    curl_easy_setopt(curl.get(), CURLOPT_URL, options_.relay.c_str());
    // A relay URL with any other scheme makes the transfer fail.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // libcurl copies string options, so this temporary may go at once. The recipient list is not
    // copied and must live until the transfer ends.
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, ("<" + options_.sender + ">").c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, body.get());
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    // A password never travels in the clear.
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL,
                     static_cast<long>(options_.user.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    // With a user set, the transfer fails if TLS cannot be had; without one, it goes on
    // unencrypted.
    if (!options_.user.empty()) {
        curl_easy_setopt(curl.get(), CURLOPT_USERNAME, options_.user.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, options_.password.c_str());
    }
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(result));
}

}  // namespace server
