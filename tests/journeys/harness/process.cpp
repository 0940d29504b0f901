/*
 * Starts a program and exchanges text lines with it over one socket pair, which serves as both its
 * input and its output. Send writes a line, and Receive returns the next one, waiting for it if
 * need be. Finish closes the input and waits for the program to end by itself, while Kill ends it
 * by force; the destructor kills whatever still runs.
 */
#include "tests/journeys/harness/process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace journey {
namespace {

using Clock = std::chrono::steady_clock;

/// False once the deadline has passed without anything to read.
bool AwaitReadable(int socket, Clock::time_point deadline) {
    for (;;) {
        // Worked out anew on each round, so a signal doesn't extend the wait. Rounding up turns a
        // remaining 0.4 ms into 1 ms instead of giving up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd readable = {.fd = socket, .events = POLLIN};
        const int ready = poll(&readable, 1, static_cast<int>(left.count()));
        // An error other than a signal is left for the read to report.
        if (ready != 0 && !(ready < 0 && errno == EINTR)) return true;
    }
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    std::vector<char*> argv;
    // The pointers lead into the caller's strings, which is enough because they are needed only
    // until the spawn below.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Or the child would keep the hosted server's ports open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. If this end stayed open here, reading would never see the end
    // of the stream when the child dies.
    close(ends[1]);
    socket_ = ends[0];
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

Process::~Process() {
    Kill();
    close(socket_);
}

void Process::Send(const std::string& line) {
    const std::string text = line + '\n';
    // Without MSG_NOSIGNAL, writing to a program that has ended would raise SIGPIPE and kill the
    // test. The loss shows up in the next Receive instead.
    send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string Process::Receive(double patienceSeconds) {
    // One deadline covers the whole line, however many reads it takes.
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(patienceSeconds));
    std::size_t end;
    while ((end = unread_.find('\n')) == unread_.npos) {
        if (patienceSeconds != Forever && !AwaitReadable(socket_, deadline))
            throw std::runtime_error(fmt::format("the program said nothing for {} s", patienceSeconds));
        char buffer[16384];
        const ssize_t size = read(socket_, buffer, sizeof buffer);
        // The status is the raw one from waitpid: exit code 1 shows as 256, death by SIGKILL as 9.
        if (size <= 0) throw std::runtime_error("the program ended with status " + std::to_string(Finish()));
        unread_.append(buffer, size);
    }
    std::string line = unread_.substr(0, end);
    // One read may bring several lines; what follows the first stays here for the next call.
    unread_.erase(0, end + 1);
    return line;
}

int Process::Finish() {
    int status = 0;
    shutdown(socket_, SHUT_WR);
    // The id is cleared as the child is reaped, so a later Finish or Kill can't hit another
    // process that got the same id.
    if (id_ > 0) waitpid(std::exchange(id_, 0), &status, 0);
    return status;
}

void Process::Kill() {
    if (id_ > 0) kill(id_, SIGKILL);
    // Even a killed child has to be waited for, or it would remain as a zombie.
    Finish();
}

}  // namespace journey
