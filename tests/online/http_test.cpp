/*
 * Sends requests through the HTTP client to routes on a real server in the test rig and checks
 * what comes back. The fixture's constructor registers the routes before a test body runs, and its
 * echo handler puts the decoded fields and the caller's address into the body, so one string
 * comparison covers routing and decoding. Await turns an asynchronous request into a plain result
 * by waiting until it is done. The last test uses a coroutine and chained callbacks instead,
 * because it is about the lifetime of the objects that wait.
 */
#include "online/http/http.h"

#include "engine/platform/files.h"
#include "server/http/http_server.h"
#include "tests/online/network_test.h"

namespace {

using namespace online;
using server::HttpReply;

class Requester : public engine::Component {
public:
    engine::Routine Fetch(std::string url) {
        const HttpRequest request = Http::Get(url);
        co_await request.Finished();
        body = request.Response().body;
    }

    std::string body;
};

class HttpClient : public support::NetworkTest {
protected:
    HttpClient() {
        const auto echo = [](const server::HttpRequest& request) {
            return HttpReply{.body = request.Field("id") + "|" + request.Field("a b") + "|" + request.remoteAddress};
        };
        rig.server->Http().Get("/items/{id}", echo);
        // The 100 limits the body on this route, which is why the posts of 1000 characters below
        // expect 413.
        rig.server->Http().Post("/form", echo, 100);
        rig.server->Http().Get("/broken",
                               [](const auto&) -> HttpReply { throw std::runtime_error("a test of failure"); });
    }

    HttpResponse Await(const HttpRequest& request) {
        EXPECT_TRUE(WaitUntil([&] { return request.IsDone(); }));
        return request.Response();
    }
};

TEST_F(HttpClient, FieldsArriveAsTheyWereSent) {
    // Path and query both carry an id and the path's 7 wins; the + in a+b decodes to a space, so c
    // is found under "a b".
    EXPECT_EQ(Await(Http::Get("/items/7?a+b=c&id=8")).body, "7|c|127.0.0.1");
    EXPECT_EQ(Await(Http::PostForm("/form", {{"a b", "x&y=z+%20é\n"}, {"id", "1/"}})).body,
              "1/|x&y=z+%20é\n|127.0.0.1");
}

TEST_F(HttpClient, FailuresAreReportedAsFailures) {
    dataFolder.WriteFile("secret", "text");
    const std::string large(1000, 'x');
    // Status 0 stands for a failure without an HTTP status to report, as when the 12-byte echo
    // exceeds maxBytes = 3. The chunked post announces no length, so its limit must hold while the
    // body is being read.
    const std::pair<HttpRequest, int> cases[] = {
        {Http::Get("/items/7/more"), 404},
        {Http::Get("/form"), 405},
        {Http::Get("/broken"), 500},
        {Http::PostForm("/form", {{"id", large}}), 413},
        {Http::Post("/form", "text/plain", large, {.headers = {{"Transfer-Encoding", "chunked"}}}), 413},
        {Http::Get("/items/7", {.maxBytes = 3}), 0},
        {Http::Get("http://127.0.0.1:1/"), 0},
        {Http::Get("file://" + (dataFolder.Path() / "secret").string()), 0},
        {Http::ReadLocalFile(dataFolder.Path() / "absent"), 0},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = Await(request);
        EXPECT_FALSE(response.Ok());
        EXPECT_EQ(response.status, status) << response.error;
    }
}

TEST_F(HttpClient, AFailedDownloadLeavesTheOldFile) {
    const auto file = dataFolder.Path() / "downloads" / "item";
    EXPECT_TRUE(Await(Http::Download("/items/1", file)).Ok());
    EXPECT_FALSE(Await(Http::Download("/absent", file)).Ok());
    EXPECT_EQ(Await(Http::ReadLocalFile(file)).body, "1||127.0.0.1");
    // Only the item itself may be there; a partial file left by the failed download would make the
    // count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(HttpClient, OnlyALivingOwnerHearsBack) {
    const auto living = engine::Object::Create("Living"), doomed = engine::Object::Create("Doomed");
    Requester& requester = living->AddComponent<Requester>();
    std::vector<std::string> heard;
    // Asked for in the frame's last moments, so that the object is gone before the answer can come.
    const auto ask = [&]() -> engine::Routine {
        co_await engine::EndOfFrame();
        // Both callbacks hang on one request, so the result also shows that a dead owner does not
        // cut off those after it.
        Http::Get("/items/1")
            .Then(*doomed, [&](const HttpResponse&) { heard.push_back("doomed"); })
            .Then(*living, [&](const HttpResponse&) { heard.push_back("living"); });
        engine::Destroy(doomed);
    };
    requester.StartRoutine(ask());
    requester.StartRoutine(requester.Fetch("/items/2"));
    Step(3);
    EXPECT_THAT(heard, testing::ElementsAre("living"));
    EXPECT_EQ(requester.body, "2||127.0.0.1");
}

}  // namespace
