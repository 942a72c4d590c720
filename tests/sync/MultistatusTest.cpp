#include <gtest/gtest.h>

#include "sync/CalDavConnection.h"
#include "sync/Multistatus.h"

namespace sk {
namespace {

TEST(Multistatus, ReadsHrefEtagAndDataOfEachResourceWhateverThePrefixes) {
    const auto entries = ReadMultistatus(
        "<?xml version=\"1.0\"?><multistatus xmlns=\"DAV:\" xmlns:cal=\"urn:ietf:params:xml:ns:caldav\">"
        "<response><href> /a/b/1.ics </href><propstat><prop><getetag>\"e1\"</getetag>"
        "<cal:calendar-data><![CDATA[BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n]]></cal:calendar-data></prop>"
        "<status>HTTP/1.1 200 OK</status></propstat>"
        "<propstat><prop><getetag>\"wrong\"</getetag></prop><status>HTTP/1.1 404 Not Found</status></propstat></response>"
        "<response><href>/a/b/2.ics</href><status>HTTP/1.1 404 Not Found</status></response>"
        "</multistatus>");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].href, "/a/b/1.ics");
    EXPECT_EQ((*entries)[0].etag, "\"e1\"");
    // XML hands over its line ends as LF; the iCalendar reader takes either.
    EXPECT_EQ((*entries)[0].calendarData, "BEGIN:VCALENDAR\nEND:VCALENDAR\n");
    EXPECT_EQ((*entries)[1].status, 404);
}

TEST(Multistatus, RefusesWhatIsNoMultistatusAndNeverExpandsEntities) {
    for (const char* body : {"", "<html>Anmeldung</html>", "<D:multistatus xmlns:D=\"DAV:\">", "{\"json\":1}",
                             "<multistatus>no namespace</multistatus>"})
        EXPECT_FALSE(ReadMultistatus(body)) << body;
    const auto entries = ReadMultistatus(
        "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href>&x;</D:href></D:response></D:multistatus>");
    if (entries) {
        ASSERT_EQ(entries->size(), 1u);
        EXPECT_EQ((*entries)[0].href.find("root"), std::string::npos);
    }
}

TEST(CalDavAddresses, OnlyResourcesDirectlyInsideTheCollectionAreReachable) {
    const CalDavConnection c(CalDavAccount{"https://dav.example.org/anna/schicht", "anna", "pw", false});
    struct Case {
        const char* href;
        const char* url;
    };
    for (const Case& k : {Case{"/anna/schicht/x.ics", "https://dav.example.org/anna/schicht/x.ics"},
                          Case{"x.ics", "https://dav.example.org/anna/schicht/x.ics"},
                          Case{"https://dav.example.org/anna/schicht/y.ics", "https://dav.example.org/anna/schicht/y.ics"},
                          Case{"/anna/schicht/", ""}, Case{"/anna/other/x.ics", ""}, Case{"/anna/schicht/../x.ics", ""},
                          Case{"/anna/schicht/sub/x.ics", ""}, Case{"https://evil.example/anna/schicht/x.ics", ""},
                          Case{"/anna/schicht/a%2Fb.ics", ""}, Case{"", ""}})
        EXPECT_EQ(c.ResourceUrl(k.href), k.url) << k.href;
}

TEST(CalDavAddresses, PlainHttpOnlyToThisMachineOrWhenAllowedAndNeverAPasswordInTheAddress) {
    struct Case {
        const char* url;
        bool allowPlain;
        bool usable;
    };
    for (const Case& k : {Case{"https://dav.example.org/cal/", false, true}, Case{"http://127.0.0.1:5232/a/", false, true},
                          Case{"http://localhost/a/", false, true}, Case{"http://[::1]:8080/a/", false, true},
                          Case{"http://dav.example.org/cal/", false, false}, Case{"http://dav.example.org/cal/", true, true},
                          Case{"https://anna:geheim@dav.example.org/", false, false}, Case{"ftp://x/", false, false},
                          Case{"dav.example.org", false, false}}) {
        const std::string problem = CalDavUrlProblem(CalDavAccount{k.url, "anna", "pw", k.allowPlain});
        EXPECT_EQ(problem.empty(), k.usable) << k.url << ": " << problem;
        EXPECT_EQ(problem.find("geheim"), std::string::npos);
    }
}

}  // namespace
}  // namespace sk
