#include "core/HttpFraming.h"
#include "core/HttpText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct SplitCase {
    const char* url;
    core::UrlParts want;
};

class SplitURLTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitURLTest, GivesTheParts) {
    const auto& c = GetParam();
    const core::UrlParts u = core::SplitURL(c.url);
    EXPECT_EQ(u.scheme, c.want.scheme) << c.url;
    EXPECT_EQ(u.user, c.want.user) << c.url;
    EXPECT_EQ(u.password, c.want.password) << c.url;
    EXPECT_EQ(u.host, c.want.host) << c.url;
    EXPECT_EQ(u.port, c.want.port) << c.url;
    EXPECT_EQ(u.path, c.want.path) << c.url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, SplitURLTest,
    ::testing::Values(
        SplitCase{"", {}},
        SplitCase{"http://www.example.com", {"http", "", "", "www.example.com", "", ""}},
        SplitCase{"http://www.example.com/a/b.txt",
                  {"http", "", "", "www.example.com", "", "/a/b.txt"}},
        SplitCase{"http://host:8080/x", {"http", "", "", "host", "8080", "/x"}},
        SplitCase{"http://joe:secret@host:81/x", {"http", "joe", "secret", "host", "81", "/x"}},
        SplitCase{"http://joe:secret@host/x", {"http", "joe", "secret", "host", "", "/x"}},
        SplitCase{"http://joe@host/x", {"http", "joe", "", "host", "", "/x"}},
        SplitCase{"HTTPS://Host/x", {"HTTPS", "", "", "Host", "", "/x"}},
        SplitCase{"/index.html", {"http", "", "", "", "", "/index.html"}},
        SplitCase{"/", {"http", "", "", "", "", ""}},
        SplitCase{"www.example.com/x", {"", "", "", "www.example.com", "", "/x"}},
        SplitCase{"host:99", {"", "", "", "host", "99", ""}},
        SplitCase{"mailto:joe@host", {"mailto", "joe", "", "host", "", ""}},
        SplitCase{"http:/x/y", {"http", "", "", "", "", "/x/y"}},
        SplitCase{"http://h/p?q=a/b", {"http", "", "", "h", "", "/p?q=a/b"}}));

TEST(DocName, FollowsThePathRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "document.htm"}, {"/", "document.htm"},         {"/a/b.txt", "b.txt"},
        {"/dir/sub/", "sub"}, {"/cgi/run.pl?x=1", "run.pl"}, {"/6x45.txt", "6x45.txt"},
    };
    for (const auto& [path, want] : cases) EXPECT_EQ(core::DocNameFromPath(path), want) << path;
    EXPECT_EQ(core::DocNameFromPath("/" + std::string(300, 'a')).size(), 255u);
}

TEST(DocName, ExeServedAsHtmlBecomesHtm) {
    EXPECT_EQ(core::DocNameForContentType("setup.EXE", "text/html"), "setup.htm");
    EXPECT_EQ(core::DocNameForContentType("setup.exe", "application/octet-stream"), "setup.exe");
    EXPECT_EQ(core::DocNameForContentType("page.html", "text/html"), "page.html");
}

TEST(Base64, StandardAlphabetWithPadding) {
    EXPECT_EQ(core::Base64Encode(""), "");
    EXPECT_EQ(core::Base64Encode("f"), "Zg==");
    EXPECT_EQ(core::Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(core::Base64Encode("foo"), "Zm9v");
    EXPECT_EQ(core::Base64Encode("joe:secret"), "am9lOnNlY3JldA==");
    EXPECT_EQ(core::Base64Encode("\xff\xfe\xfd"), "//79");
}

TEST(HttpDate, DayAndMonthNames) {
    EXPECT_EQ(core::HttpDateText(core::EncodeDateTime(2010, 4, 17, 10, 5, 3)),
              "Sat, 17 Apr 2010 10:05:03");
    EXPECT_EQ(core::HttpDateText(core::EncodeDateTime(1999, 12, 31, 23, 59, 59)),
              "Fri, 31 Dec 1999 23:59:59");
    EXPECT_EQ(core::HttpDateText(core::EncodeDateTime(2024, 2, 29)), "Thu, 29 Feb 2024 00:00:00");
    EXPECT_DOUBLE_EQ(core::EncodeDateTime(1899, 12, 30), 0.0);
}

TEST(RequestLines, AllLinesInTheirOrder) {
    core::RequestFields f;
    f.method = "POST";
    f.path = "/form";
    f.sender = "me@host";
    f.accept = "*/*";
    f.reference = "http://site";
    f.contentTypePost = "application/x-www-form-urlencoded";
    f.agent = "Agent/1";
    f.host = "site";
    f.noCache = true;
    f.postSize = 12;
    f.modifiedSince = core::EncodeDateTime(2010, 4, 17, 10, 5, 3);
    f.username = "joe";
    f.password = "secret";
    f.viaProxy = true;
    f.proxyUsername = "p";
    f.proxyPassword = "q";
    f.cookie = "a=1";
    f.rangeBegin = "10";
    const std::vector<std::string> want = {
        "POST /form HTTP/1.0",
        "From: me@host",
        "Accept: */*",
        "Referer: http://site",
        "Content-Type: application/x-www-form-urlencoded",
        "User-Agent: Agent/1",
        "Host: site",
        "Pragma: no-cache",
        "Content-Length: 12",
        "If-Modified-Since: Sat, 17 Apr 2010 10:05:03 GMT",
        "Authorization: Basic am9lOnNlY3JldA==",
        "Proxy-Authorization: Basic cDpx",
        "Cookie: a=1",
        "Range: bytes=10-",
        "",
    };
    EXPECT_EQ(core::RequestLines(f), want);
}

TEST(RequestLines, OnlyTheRequiredLinesForAPlainGet) {
    core::RequestFields f;
    f.method = "GET";
    f.path = "/";
    f.host = "h";
    f.contentTypePost = "ignored for GET";
    f.proxyUsername = "ignored without a proxy";
    const std::vector<std::string> want = {"GET / HTTP/1.0", "Host: h", ""};
    EXPECT_EQ(core::RequestLines(f), want);
}

TEST(ContentLength, RepeatsOfOneValueAreOneLengthAndDifferingValuesNone) {
    const struct {
        long long current; // of an earlier line; -1: none
        const char* value;
        std::optional<long long> want; // nothing: the answer cannot be delimited
    } cases[] = {
        {-1, "57", 57},
        {57, "57", 57},
        {57, "19", std::nullopt},
        {-1, "5, 5", 5},
        {-1, "5,7", std::nullopt},
        {5, " 5 ,5", 5},
        {-1, "abc", std::nullopt},
        {5, "abc", std::nullopt},
        {-1, "-3", std::nullopt},
        {0, "0", 0},
        {0, "1", std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        if (c.current >= 0) lines.push_back("Content-Length: " + std::to_string(c.current));
        lines.push_back(std::string("Content-Length: ") + c.value);
        const core::AnswerFraming f = core::ReadFraming(lines);
        EXPECT_EQ(f.valid ? std::optional<long long>(f.length) : std::nullopt, c.want)
            << c.current << " " << c.value;
    }
}

TEST(StatusLine, ParsesCodeAndReason) {
    struct Case {
        const char* line;
        core::StatusParse parse;
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {"HTTP/1.0 200 OK", core::StatusParse::Ok, 200, "OK"},
        {"HTTP/1.1 404 Not Found", core::StatusParse::Ok, 404, "Not Found"},
        {"HTTP/1.1 204", core::StatusParse::Ok, 204, ""},
        {"HTTP/1.1 2x0 OK", core::StatusParse::Malformed, 0, ""},
        {"HTTP/1.1", core::StatusParse::Malformed, 0, ""},
        {"HTTP/2 200 OK", core::StatusParse::NotStatus, 0, ""},
        {"http/1.0 200 OK", core::StatusParse::NotStatus, 0, ""},
        {"Content-Type: text/plain", core::StatusParse::NotStatus, 0, ""},
    };
    for (const auto& c : cases) {
        core::StatusLine s;
        EXPECT_EQ(core::ParseStatusLine(c.line, s), c.parse) << c.line;
        if (c.parse == core::StatusParse::Ok) {
            EXPECT_EQ(s.code, c.code) << c.line;
            EXPECT_EQ(s.reason, c.reason) << c.line;
        }
    }
}

TEST(HeaderLine, NameLowerCasedValueWithoutLeadingBlanks) {
    auto f = core::SplitHeaderLine("Content-Type:   text/HTML; a=b:c");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->name, "content-type");
    EXPECT_EQ(f->value, "text/HTML; a=b:c");
    EXPECT_FALSE(core::SplitHeaderLine("no colon here"));
    auto empty = core::SplitHeaderLine("X-Empty:");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->value, "");
}

TEST(ContentRange, BeginAndEnd) {
    std::string b, e;
    core::ParseContentRange("bytes 2-5/26", b, e);
    EXPECT_EQ(b, "2");
    EXPECT_EQ(e, "5");
    core::ParseContentRange("bytes 100-/26", b, e);
    EXPECT_EQ(b, "100");
    EXPECT_EQ(e, "");
    core::ParseContentRange("bytes", b, e);
    EXPECT_EQ(b, "");
    EXPECT_EQ(e, "");
}

TEST(HeaderlessHtml, AnyCase) {
    EXPECT_TRUE(core::IsHeaderlessHtml("<html>"));
    EXPECT_TRUE(core::IsHeaderlessHtml("<HtMl><body>"));
    EXPECT_FALSE(core::IsHeaderlessHtml("<htm"));
    EXPECT_FALSE(core::IsHeaderlessHtml(" <html>"));
}

core::HttpTarget Target() {
    core::HttpTarget t;
    t.name = "old.host";
    t.host = "old.host";
    t.port = "8080";
    t.path = "/dir/page";
    t.location = "http://old.host:8080/dir/page";
    return t;
}

TEST(Relocation, RelativePathStaysOnTheHostAndPort) {
    auto t = Target();
    EXPECT_EQ(core::ApplyLocation(t, "/new/place", false), "http");
    EXPECT_EQ(t.name, "old.host");
    EXPECT_EQ(t.port, "8080");
    EXPECT_EQ(t.path, "/new/place");
    EXPECT_EQ(t.location, "http://old.host/new/place");
}

TEST(Relocation, AbsoluteWithPort) {
    auto t = Target();
    EXPECT_EQ(core::ApplyLocation(t, "http://new.host:9000/x.txt", false), "http");
    EXPECT_EQ(t.name, "new.host");
    EXPECT_EQ(t.host, "new.host");
    EXPECT_EQ(t.port, "9000");
    EXPECT_EQ(t.path, "/x.txt");
    EXPECT_EQ(t.location, "http://new.host/x.txt");
}

TEST(Relocation, AnotherHostWithoutPortUsesTheDefaultPort) {
    auto t = Target();
    core::ApplyLocation(t, "http://new.host", false);
    EXPECT_EQ(t.port, "80");
    EXPECT_EQ(t.path, "/");
    EXPECT_EQ(t.location, "http://new.host");
}

TEST(Relocation, BareNameIsAskedByItsFullAddress) {
    auto t = Target();
    EXPECT_EQ(core::ApplyLocation(t, "file.txt", false), "http");
    EXPECT_EQ(t.name, "old.host");
    EXPECT_EQ(t.path, "http://old.host/file.txt");
    EXPECT_EQ(t.port, "8080");
}

// Asked or relocated to, a target goes out with blanks and high bytes percent-encoded, once.
TEST(RequestTarget, BlanksAndHighBytesArePercentEncodedAndNothingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"/6x45.txt", "/6x45.txt"},
        {"/moved x\xC2\x85X-Injected: 1/6x45.txt", "/moved%20x%C2%85X-Injected:%201/6x45.txt"},
        {"/a%20b?q=1&r=\"<>\"", "/a%20b?q=1&r=\"<>\""},
        {"/\xFF\x80 ", "/%FF%80%20"},
    };
    core::RequestFields f;
    f.method = "GET";
    for (const auto& [raw, wire] : cases) {
        f.path = raw;
        f.reference = raw;
        EXPECT_EQ(core::RequestLines(f)[0], "GET " + wire + " HTTP/1.0");
        // The referrer is a target of its own on the same kind of line.
        EXPECT_EQ(core::RequestLines(f)[1], "Referer: " + wire);
        EXPECT_EQ(core::EncodeRequestTarget(wire), wire);
        auto t = Target();
        core::ApplyLocation(t, raw, false);
        EXPECT_EQ(t.location, "http://old.host" + wire);
        f.path = t.path;
        EXPECT_EQ(core::RequestLines(f)[0], "GET " + wire + " HTTP/1.0");
    }
}

TEST(Relocation, ReportsTheSchemeSoHttpsCanBeRefused) {
    auto t = Target();
    EXPECT_EQ(core::ApplyLocation(t, "HTTPS://secure.host/x", false), "https");
    auto p = Target();
    EXPECT_EQ(core::ApplyLocation(p, "ftp://files/x", true), "ftp");
}

TEST(Relocation, ViaProxyKeepsTheProxyAndAsksAbsoluteAddresses) {
    core::HttpTarget t;
    t.name = "proxy";
    t.port = "3128";
    t.host = "site";
    t.path = "http://site:81/a";
    core::ApplyLocation(t, "/b", true);
    EXPECT_EQ(t.path, "http://site:81/b");
    EXPECT_EQ(t.name, "proxy");
    EXPECT_EQ(t.port, "3128");
    core::ApplyLocation(t, "http://other:82/c", true);
    EXPECT_EQ(t.path, "http://other:82/c");
    EXPECT_EQ(t.host, "other");
    EXPECT_EQ(t.port, "3128");
}

// A fragment names a place in the document for the reader; the server never sees it. A port
// is one to five digits up to 65535.
TEST(Relocation, TheFragmentIsLeftOutAndThePortMustBeSound) {
    const struct {
        const char* location;
        bool sound;
        const char* path = nullptr; // and location, asked directly; nullptr: not checked
        const char* location_ = nullptr;
        const char* proxyPath = nullptr; // and location, through a proxy
    } cases[] = {
        {"/t/6x45.txt#frag x", true, "/t/6x45.txt", "http://old.host/t/6x45.txt",
         "http://old.host:8080/t/6x45.txt"},
        {"/t/6x45.txt#a#b", true, "/t/6x45.txt", "http://old.host/t/6x45.txt"},
        {"http://new.host:81/x?q#f", true, "/x?q", "http://new.host/x?q"},
        {"http://new.host#f/x", true, "/", "http://new.host"},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.0.0.1:65535/x", true},
        {"http://127.0.0.1:00080/x", true},
        {"http://127.0.0.1:/x", true},
        {"/x:y", true},
        {"http://127.0.0.1:8080/x#: 1", true},
        {"http://127.0.0.1: 8080/x", false},
        {"http://127.0.0.1:65536/x", false},
        {"http://127.0.0.1:000080/x", false},
        {"http://127.0.0.1:-80/x", false},
        {"http://127.0.0.1 x/y", false},
        {"http://h\xC3\xA9/y", false},
    };
    for (const bool viaProxy : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.location) + " " + std::to_string(viaProxy));
            auto t = Target();
            if (viaProxy) t.path = t.location;
            const std::string scheme = core::ApplyLocation(t, c.location, viaProxy);
            EXPECT_EQ(core::RelocationAddressSound(t, c.location), c.sound);
            const char* path = viaProxy ? c.proxyPath : c.path;
            if (!path) continue;
            EXPECT_EQ(scheme, "http");
            EXPECT_EQ(t.path, path);
            EXPECT_EQ(t.location, viaProxy ? path : c.location_);
        }
}

} // namespace
