#include "components/net/HttpProt.h"
#include "tests/support/HttpPeers.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <utime.h>

namespace {

struct Result {
    int code = 0; // ErrorCode of the exception, 0 when Get returned
    std::string message, body;
    int status = 0;
};

Result Get(const std::string& url, const std::function<void(THttpCli&)>& setup = {},
           THttpCli* keep = nullptr) {
    THttpCli own;
    THttpCli& client = keep ? *keep : own;
    std::ostringstream body;
    client.URL = url;
    client.ReceiveStream = &body;
    client.Timeout = 10000;
    if (setup) setup(client);
    Result r;
    try {
        client.Get();
    } catch (const EHttpException& e) {
        r.code = e.ErrorCode();
        r.message = e.what();
    }
    r.body = body.str();
    r.status = client.StatusCode();
    return r;
}

std::string Binary(std::size_t size) {
    std::mt19937 gen(7);
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

class PythonPeer : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("small.txt", "line one\r\nline two\n");
        dir.write("big.bin", Binary(1 << 20));
        std::filesystem::create_directory(dir.file("folder"));
        dir.write("folder/index.html", "<p>index</p>");
        server = std::make_unique<http_peers::PythonServer>(dir.path());
        ASSERT_TRUE(server->ok());
    }
    testing_support::TempDir dir;
    std::unique_ptr<http_peers::PythonServer> server;
};

TEST_F(PythonPeer, BodiesByteForByte) {
    for (const char* name : {"small.txt", "big.bin"}) {
        const Result r = Get(server->url(std::string("/") + name));
        EXPECT_EQ(r.code, 0) << r.message;
        EXPECT_EQ(r.status, 200);
        EXPECT_TRUE(r.body == dir.read(name)) << name << " " << r.body.size();
    }
}

TEST_F(PythonPeer, NotFoundWithItsReason) {
    const Result r = Get(server->url("/missing.txt"));
    EXPECT_EQ(r.code, 404);
    EXPECT_EQ(r.message, "File not found");
}

TEST_F(PythonPeer, FolderRelocationIsFollowed) {
    THttpCli client;
    const Result r = Get(server->url("/folder"), {}, &client);
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(r.body, "<p>index</p>");
    EXPECT_EQ(client.StatusCode(), 200);
    EXPECT_EQ(client.HeaderLines()[0].substr(9, 3), "301");
}

const char* kNginxBlock = R"(
    root @DIR@/www;
    if_modified_since before;
    location = /moved { return 302 http://127.0.0.1:@PORT@/file.txt; }
    location = /other { return 302 http://127.0.0.1:@OTHER@/small.txt; }
    location = /loop { return 302 http://127.0.0.1:@PORT@/loop; }
    location = /secure { return 302 https://127.0.0.1:@PORT@/file.txt; }
    location = /forbidden { return 403; }
    location = /broken { return 500; }
    location /private/ { auth_basic "Vovuv"; auth_basic_user_file @DIR@/htpasswd; }
)";

class NginxPeer : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.file("www/private"));
        dir.write("www/file.txt", "abcdefghijklmnopqrstuvwxyz");
        dir.write("www/private/p.txt", "secret page");
        dir.write("htpasswd", "joe:{PLAIN}pw\n");
        // A date well in the past, so If-Modified-Since after it gives 304.
        utimbuf times{1000000000, 1000000000};
        ::utime(dir.file("www/file.txt").c_str(), &times);
        pyDir.write("small.txt", "from python");
        python = std::make_unique<http_peers::PythonServer>(pyDir.path());
        ASSERT_TRUE(python->ok());
        std::string block = kNginxBlock;
        block.replace(block.find("@OTHER@"), 7, std::to_string(python->port()));
        nginx = std::make_unique<http_peers::NginxServer>(dir.path(), block);
        ASSERT_TRUE(nginx->ok()) << "nginx could not be started";
    }
    testing_support::TempDir dir, pyDir;
    std::unique_ptr<http_peers::PythonServer> python;
    std::unique_ptr<http_peers::NginxServer> nginx;
};

TEST_F(NginxPeer, Http11StatusLineWithConnectionClose) {
    THttpCli client;
    const Result r = Get(nginx->url("/file.txt"), {}, &client);
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(r.body, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(client.HeaderLines()[0], "HTTP/1.1 200 OK");
    EXPECT_EQ(client.ContentLength(), 26);
    EXPECT_EQ(client.ContentType(), "text/plain");
}

TEST_F(NginxPeer, AbsoluteRelocationWithPort) {
    THttpCli client;
    const Result r = Get(nginx->url("/moved"), {}, &client);
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(r.body, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(client.LocationURL(), "http://127.0.0.1/file.txt");
}

TEST_F(NginxPeer, RelocationToTheOtherServer) {
    const Result r = Get(nginx->url("/other"));
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(r.body, "from python");
}

TEST_F(NginxPeer, RelocationLoopEndsAtTheLimit) {
    const Result r = Get(nginx->url("/loop"));
    EXPECT_EQ(r.code, httpErrTooManyRelocations);
}

TEST_F(NginxPeer, RelocationToHttpsIsRefused) {
    const Result r = Get(nginx->url("/secure"));
    EXPECT_EQ(r.code, httpErrUnsupportedScheme);
}

TEST_F(NginxPeer, ErrorStatuses) {
    const struct {
        const char* path;
        int code;
        const char* reason;
    } cases[] = {{"/forbidden", 403, "Forbidden"},
                 {"/broken", 500, "Internal Server Error"},
                 {"/nothing-here", 404, "Not Found"},
                 {"/private/p.txt", 401, "Unauthorized"}};
    for (const auto& c : cases) {
        const Result r = Get(nginx->url(c.path));
        EXPECT_EQ(r.code, c.code) << c.path;
        EXPECT_EQ(r.message, c.reason) << c.path;
    }
}

TEST_F(NginxPeer, BasicAuthorizationFromTheUrl) {
    THttpCli client;
    const Result r = Get(
        "http://joe:pw@127.0.0.1:" + std::to_string(nginx->port()) + "/private/p.txt", {}, &client);
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(r.body, "secret page");
    const Result wrong =
        Get("http://joe:bad@127.0.0.1:" + std::to_string(nginx->port()) + "/private/p.txt");
    EXPECT_EQ(wrong.code, 401);
}

TEST_F(NginxPeer, RangeGivesPartialContent) {
    THttpCli client;
    const Result r = Get(
        nginx->url("/file.txt"),
        [](THttpCli& c) {
            c.ContentRangeBegin = "2";
            c.ContentRangeEnd = "5";
        },
        &client);
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(r.status, 206);
    EXPECT_EQ(r.body, "cdef");
    EXPECT_EQ(client.ContentRangeBegin, "2");
    EXPECT_EQ(client.ContentRangeEnd, "5");
}

TEST_F(NginxPeer, IfModifiedSinceGivesNotModified) {
    const Result r = Get(nginx->url("/file.txt"),
                         [](THttpCli& c) { c.ModifiedSince = core::EncodeDateTime(2020, 1, 1); });
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(r.status, 304);
    EXPECT_EQ(r.body, "");
}

} // namespace
