#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace journey {

/// A child program that is talked to line by line.
class Process {
public:
    static constexpr double Forever = -1;

    explicit Process(const std::vector<std::string>& arguments);
    ~Process();
    Process(const Process&) = delete;

    void Send(const std::string& line);
    /// Throws when the program has ended, or has said nothing for that many seconds of the machine's clock.
    std::string Receive(double patienceSeconds = Forever);
    /// Closes its input and gives its wait status.
    int Finish();
    void Kill();

private:
    pid_t id_ = 0;
    int socket_ = -1;
    std::string unread_;
};

}  // namespace journey
