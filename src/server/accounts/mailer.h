#pragma once

#include <filesystem>
#include <string>

namespace server {

struct MailOptions {
    /// "smtp://host:587" or "smtps://host". Empty: mail goes into the outbox folder.
    std::string relay = {};
    std::string sender = "korvane@localhost";
    std::string user = {}, password = {};
};

/// Sends the verification link and the reset code.
class Mailer {
public:
    Mailer(MailOptions options, std::filesystem::path outbox)
        : options_(std::move(options)), outbox_(std::move(outbox)) {}

    /// The address must have been validated. Logs a warning and gives false when the mail could not be handed over.
    bool Send(const std::string& address, const std::string& subject, const std::string& text) const;

private:
    void Relay(const std::string& address, std::string message) const;

    MailOptions options_;
    std::filesystem::path outbox_;
};

}  // namespace server
