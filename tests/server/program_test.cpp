/*
 * Runs the server as a program of its own, and once as a game's local server, to check what only
 * whole processes show: the first line of output, exit codes, signals, saves that survive a kill,
 * and HTTPS. Program starts it through a shell with a pipe, and a test reads the address from the
 * first line before sending requests. Servers built inside the test process serve where only their
 * ports or certificate matter.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "online/http/transfer.h"
#include "online/realtime/network.h"
#include "server/accounts/account_store.h"
#include "server/server.h"
#include "tests/support/world_test.h"
#include "wire/account_protocol.h"

namespace {

using testing::HasSubstr;

/// korvane-server in a process of its own, with its output in a pipe.
class Program {
public:
    // The shell prints its process id and then exec replaces it with the server, which keeps that
    // id. So the first line read is the id to signal, and the exit status is the server's own.
    // Errors go into the same pipe.
    explicit Program(const std::string& options)
        : output_(
              popen(fmt::format("echo $$; exec '{}' --data '{}' {} 2>&1",
                                (engine::ProgramFolder() / "korvane-server").string(), data_.Path().string(), options)
                        .c_str(),
                    "r")),
          process_(std::stoi(ReadLine())) {}
    ~Program() { Stop(SIGKILL); }

    // A blank line still holds its newline, so an empty result means the end of the output.
    std::string ReadLine() {
        char line[512] = {};
        return std::fgets(line, sizeof line, output_) ? line : "";
    }

    const std::filesystem::path& Data() const { return data_.Path(); }

    /// The exit code, or -1 if the signal killed it. Signal 0 only waits.
    int Stop(int signal) {
        if (!output_) return -1;
        kill(process_, signal);
        // Reads up to the end of the output first, so that the server cannot block on a full pipe
        // while pclose waits for it.
        while (!ReadLine().empty()) {
        }
        // Clearing output_ makes a second call, such as the destructor's after an explicit Stop,
        // return early without signalling an id that may by then belong to another process.
        const int status = pclose(std::exchange(output_, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // The order of these three matters: the command needs the data path, and the process id is
    // read from the opened pipe. The folder is removed last, after the destructor has stopped the
    // server.
    support::TemporaryFolder data_;
    FILE* output_;
    pid_t process_;
};

online::HttpResponse FetchInfo(const std::string& url) {
    return online::Transfer{url + std::string(wire::kServerInfoPath)}.Perform();
}

// Tries for about 30 seconds plus the time the condition itself takes. A condition that came true
// is asked once more for the result, so it must bear repeated calls.
bool Eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 3000 && !condition(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

TEST(ServerProgram, DescribesItselfAndStopsCleanlyOnSigterm) {
    Program program("--http-port 0 --udp-port 0 --game-version 2.5 --region eu=eu.example:4000");
    const std::string line = program.ReadLine();
    // Reading the line also waits until the server has announced itself, and the search for the
    // address below relies on the text checked here.
    ASSERT_THAT(line, HasSubstr("http://127.0.0.1:"));
    const std::string url = engine::Split(line.substr(line.find("http://")), ' ')[0];
    const wire::ServerInfo info = wire::ServerInfo::FromJson(FetchInfo(url).body).value();
    EXPECT_EQ(info.gameVersion, "2.5");
    // The option replaces the entry for eu and leaves the others: us still has an empty host, and
    // a real port although --udp-port was 0.
    EXPECT_EQ(info.regions.size(), 15u);
    EXPECT_THAT(info.regions.at("eu"), testing::FieldsAre("eu.example", 4000));
    EXPECT_THAT(info.regions.at("us"), testing::FieldsAre("", testing::Gt(0)));
    // Stop gives -1 for a process ended by the signal, so 0 means that the server handled SIGTERM
    // and exited by itself.
    EXPECT_EQ(program.Stop(SIGTERM), 0);
}

TEST(ServerProgram, EverySaveThatItConfirmedOutlivesAKill) {
    Program program("--http-port 0 --udp-port 0");
    const std::string line = program.ReadLine();
    const std::string scripts = engine::Split(line.substr(line.find("http://")), ' ')[0] + "/accounts/";
    const auto post = [&](const char* script, const wire::Form& form) {
        const online::HttpOptions options{.headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
        return online::Transfer{scripts + script, options, wire::EncodeForm(form)}.Perform().body;
    };
    const wire::Form account = wire::DecodeForm(
        "name=al&nick=Al&password=secret&kills=0&deaths=0&score=0&coins=0&email=none&emailVerification=1");
    ASSERT_EQ(post("kx_Register.php", account), "success");
    const std::string key = engine::Split(post("kx_Login.php", account), '|')[15];

    const wire::Form addSecond = {
        {"name", "al"}, {"typ", "3"}, {"playTime", "1"}, {"hash", wire::Signature("al", key)}};
    std::atomic<int> confirmed = 0;
    // The loop ends by itself: once the server is killed, a post no longer gives the expected
    // answer.
    std::jthread saver([&] {
        while (post("kx_DataBase.php", addSecond) == "successpt") ++confirmed;
    });
    EXPECT_TRUE(Eventually([&] { return confirmed > 20; }));
    program.Stop(SIGKILL);
    // The count is final only after the join; before it, a last answer could still be added.
    saver.join();
    // Each confirmed save adds 1 to the play time. Only one request is under way at a time, and
    // the kill may fall between its save and its answer, so 25 confirmed saves leave 25 or 26
    // stored.
    EXPECT_THAT(server::AccountStore(program.Data()).ByName("al")->Number("play_time") - confirmed,
                testing::AnyOf(0, 1));
}

TEST(ServerProgram, APortInUseIsAOneLineError) {
    const server::Server first;
    for (const std::string& ports : {fmt::format("--http-port {} --udp-port 0", first.HttpPort()),
                                     fmt::format("--http-port 0 --udp-port {}", first.UdpPort())}) {
        Program second(ports);
        ASSERT_THAT(second.ReadLine(), HasSubstr("Address already in use"));
        // The empty second line is the end of the output, so nothing follows the message.
        EXPECT_EQ(second.ReadLine(), "");
        EXPECT_EQ(second.Stop(0), 1);
    }
}

TEST(ServerProgram, SpeaksHttpsWhenGivenACertificate) {
    const support::TemporaryFolder folder;
    const std::string certificate = folder.Path() / "certificate.pem", key = folder.Path() / "key.pem";
    // Comes before the files are made, since it expects a server whose certificate cannot be read
    // to throw.
    EXPECT_THROW(server::Server({.certificate = certificate, .privateKey = key}), std::runtime_error);
    const std::string command =
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -out {} -keyout {} 2>/dev/null";
    ASSERT_EQ(std::system(fmt::format(fmt::runtime(command), certificate, key).c_str()), 0);

    const server::Server secure({.certificate = certificate, .privateKey = key});
    // The certificate is self-signed, so the client refuses it; an error that names it shows that
    // the server did present it. Plain HTTP on the same port must fail too.
    EXPECT_THAT(FetchInfo(secure.Url()).error, HasSubstr("certificate")) << "it is presented, and not trusted blindly";
    EXPECT_FALSE(FetchInfo(fmt::format("http://127.0.0.1:{}", secure.HttpPort())).Ok());
}

/// Held while a test uses the game's default ports, which every checkout on this computer shares.
class DefaultPortsLock {
public:
    // Waits until no other process holds the lock; the system drops it when its holder dies.
    // Close-on-exec matters because the lock belongs to the open file: a server started from here
    // would inherit it and keep it.
    DefaultPortsLock()
        : descriptor_(open((std::filesystem::temp_directory_path() / "korvane-default-ports.lock").c_str(),
                           O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    ~DefaultPortsLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    DefaultPortsLock(const DefaultPortsLock&) = delete;

private:
    int descriptor_;
};

TEST(LocalServer, AGameStartsOneThatEndsWithIt) {
    // Two runs of this test at once would each start a server on the same port and stop the other's.
    const DefaultPortsLock lock;
    const std::string url = fmt::format("http://127.0.0.1:{}", wire::kDefaultHttpPort);
    // The child would find a server that is already there, and the last check would wait in vain
    // for it to go.
    if (FetchInfo(url).Ok()) GTEST_SKIP() << "A server is already running on this computer.";
    const support::TemporaryFolder data;
    const auto play = [&] {
        // A lease of its own, so that no other game on this computer keeps the server alive.
        setenv("XDG_RUNTIME_DIR", data.Path().c_str(), 1);
        engine::Options() = {.stepped = false, .dataFolder = data.Path()};
        engine::World world;
        online::Network::Connect();
        const bool connected = Eventually([&] {
            world.Step(0.01);
            return online::Network::IsConnectedAndReady();
        });
        online::Network::Disconnect();
        // Ends the forked child without running destructors, so its copies of the lock and the
        // folder clean up nothing that the parent still uses.
        _exit(connected ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
    // The child is gone by now, and its server has to follow while the lock and the data folder
    // are still held.
    EXPECT_TRUE(Eventually([&] { return !FetchInfo(url).Ok(); }));
}

}  // namespace
