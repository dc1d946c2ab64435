/*
 * Checks which links the game agrees to open and how a desktop system is asked to open them. A
 * link first has to pass the filter; a store link is then turned into the address of the store's
 * web page, and the result goes to an external opener program. The tests put small shell scripts
 * in the opener's place and learn from the files these leave behind whether they ran and with what
 * arguments. The fake opener applies the same filter but just records the outcome.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/PlatformFolder.h"
#include "platform/url/DesktopUrlOpener.h"
#include "platform/url/FakeUrlOpener.h"
#include "platform/url/UrlFilter.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Platform {
namespace {

namespace fs = std::filesystem;
using Testing::PlatformFolder;

TEST(UrlFilter, AcceptsOnlyWebAndStoreLinks) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The scheme is matched without regard to case, and a web link needs a host: a port or a path
    // alone is not enough. Text before an "@" is refused because the real host is what follows it.
    // Spaces, control characters and bytes outside ASCII are refused as well. The last row has
    // MaximumLength letters after its prefix, so it is over the limit whatever that constant is.
    const Case cases[] = {
        {"https://quorlan.example/privacy", true},
        {"http://quorlan.example", true},
        {"HTTPS://Quorlan.Example/Privacy?x=1#top", true},
        {"https://quorlan.example:8443/a", true},
        {"https://[2001:db8::1]/a", true},
        {"market://details?id=com.quorlan.tapstride", true},
        {"MARKET://details?id=com.quorlan.other", true},
        {"", false},
        {"quorlan.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://quorlan.example/file", false},
        {"mailto:team@quorlan.example", false},
        {"-https://quorlan.example", false},
        {"https://", false},
        {"https:///path-only", false},
        {"https://:8080/", false},
        {"market://", false},
        {"https://quorlan.example@evil.example/", false},
        {"https://quorlan.example/a b", false},
        {"https://quorlan.example/\n--help", false},
        {"https://quorlan.example/\x7f", false},
        {"https://quorlan.example/caf\xc3\xa9", false},
        {"https://quorlan.example/" + std::string(UrlFilter::MaximumLength, 'a'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlFilter::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(DesktopUrlOpener, OpensStoreLinksAsTheStoreWebPage) {
    EXPECT_EQ(DesktopUrlOpener::DesktopAddress("market://details?id=com.quorlan.tapstride"),
              "https://play.google.com/store/apps/details?id=com.quorlan.tapstride");
    // The scheme's case does not matter here either, in line with the filter, and the query is
    // carried over unchanged.
    EXPECT_EQ(DesktopUrlOpener::DesktopAddress("Market://details?id=a.b"),
              "https://play.google.com/store/apps/details?id=a.b");
    EXPECT_EQ(DesktopUrlOpener::DesktopAddress("https://quorlan.example/x"), "https://quorlan.example/x");
}

using DesktopUrlOpenerTest = PlatformFolder;

TEST_F(DesktopUrlOpenerTest, HandsTheLinkOverAsOneArgumentWithoutAShell) {
    // A stand-in opener that writes down its arguments, one per line.
    fs::path opener = folder / "opener";
    // The script writes the argument count and then the arguments to a temporary file, and renames
    // it when done. The polling loop below therefore never sees a half-written "opened". Both
    // files land next to the script, wherever the test runs.
    WriteText(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/opened.tmp\"\n"
                      "mv \"$(dirname \"$0\")/opened.tmp\" \"$(dirname \"$0\")/opened\"\n");
    // The script can be started as a program only with the execute bit set.
    fs::permissions(opener, fs::perms::owner_all);
    DesktopUrlOpener urls(opener.string());

    // Shell syntax in a link must arrive as plain text, never be run.
    const std::string link = "https://quorlan.example/?a=1&b=$(touch${IFS}pwned);c=`id`|x>out";
    // The check for an empty log comes first because back() on an empty container is undefined.
    ASSERT_TRUE(urls.OpenURL(link)) << (log.Lines().empty() ? "" : log.Lines().back().message);

    fs::path opened = folder / "opened";
    // OpenURL may return before the script has finished, so the test polls for up to 500 × 10 ms =
    // 5 seconds and goes on as soon as the file appears.
    for (int i = 0; i < 500 && !fs::exists(opened); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The leading "1" proves that the link was neither split nor joined by extra arguments.
    EXPECT_EQ(ReadLines(opened), (std::vector<std::string>{"1", link}));
    // Had a shell expanded the link, its touch command would have left this file in the working
    // directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(DesktopUrlOpenerTest, RefusesBadLinksAndReportsAMissingOpener) {
    fs::path opener = folder / "opener";
    WriteText(opener, "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    fs::permissions(opener, fs::perms::owner_all);

    EXPECT_FALSE(DesktopUrlOpener(opener.string()).OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("refused to open link: file:///etc/passwd"));

    // This link passes the filter, so the failure comes from starting the program, and the log has
    // to name it.
    EXPECT_FALSE(DesktopUrlOpener((folder / "no-such-opener").string()).OpenURL("https://quorlan.example"));
    EXPECT_TRUE(log.Contains("no-such-opener"));

    // An absence cannot be polled for. The pause gives a wrongly started script time to leave its
    // "ran" file before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(folder / "ran"));
}

TEST(FakeUrlOpener, RecordsWhatTheFilterLetsThrough) {
    FakeUrlOpener urls;
    {
        // The block ends this object's life before the recorded lists are compared.
        Testing::QuietLog refusalsAreLogged;
        EXPECT_TRUE(urls.OpenURL("market://details?id=com.quorlan.tapstride"));
        EXPECT_FALSE(urls.OpenURL("intent://scan"));
    }
    EXPECT_EQ(urls.Opened(), std::vector<std::string>{"market://details?id=com.quorlan.tapstride"});
    EXPECT_EQ(urls.Refused(), std::vector<std::string>{"intent://scan"});
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
