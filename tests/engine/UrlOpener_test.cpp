/*
 * Feeds a table of addresses to UrlOpener::open with a collecting function in the browser's place,
 * then checks that the results, the addresses handed over and the opener's own record agree.
 */
#include "engine/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::UrlOpener;

TEST(UrlOpener, OnlyHttpAndHttpsAddressesReachTheBrowser) {
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://policy.example.net/privacy.html", true},
        {"HTTP://example.net", true},
        {"http://example.net:8080/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.net/", false},
        {"https://", false},
        {"https:///path", false},
        {"http://exa mple.net", false},
        {"https://example.net/\n--flag", false},
        {"http:\\\\example.net", false},
        {"calc.exe", false},
        {"", false},
    };
    std::vector<std::string> handed;
    // The record is static, so entries left by an earlier test would break the comparison below.
    UrlOpener::clear();
    UrlOpener::set_opener([&](const std::string& a) { handed.push_back(a); });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(UrlOpener::open(c.address), c.accepted);
        if (c.accepted) expected.emplace_back(c.address);
    }
    // The installed lambda refers to the local list, so it must go before the test returns.
    UrlOpener::set_opener(nullptr);
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(UrlOpener::opened(), expected);
    UrlOpener::clear();
}
