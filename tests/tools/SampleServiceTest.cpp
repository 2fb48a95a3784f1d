/*
 * Talks to a SampleService through a plain socket and checks the raw text of its replies. SetUp()
 * publishes a book of two files before it starts the service. The tests then send requests through
 * exchange(), or through fetch() for a single file of that book, and look at the order of replies,
 * at paths that lead out of the folder and at faults made on purpose.
 */
#include "service/SampleService.h"
#include "publishing/Publishing.h"
#include "support/TestSupport.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

namespace quillo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char bookFile[] = "/dispPublish/GetBookItemFile.aspx?folder=pub1%2F&fileName=";

class SampleServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The eight bytes of a.txt matter to the test of faults, which expects half of them. The
        // other name is made of characters that a URL must encode.
        publishing::publish({.books = {{.files = {{"a.txt", "12345678"}, {"山 #1?&.txt", "odd"}}}}},
                            service.folder());
        ASSERT_TRUE(service.start());
    }

    /// All that the service says to these requests on one connection. A plain socket sends them untidied.
    std::string exchange(const QByteArrayList& targets)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, service.port());
        for (const QByteArray& target : targets) {
            // Comparing addresses rather than texts finds the last request even if the same target
            // occurs twice. Only that one asks to close the connection, which ends the wait below.
            const bool isLast = &target == &targets.last();
            socket.write("GET " + target + " HTTP/1.1\r\n" + (isLast ? "Connection: close\r\n\r\n" : "\r\n"));
        }
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
        // What has arrived stays readable after the socket has disconnected.
        return socket.readAll().toStdString();
    }

    std::string fetch(const QByteArray& name) { return exchange({bookFile + name}); }

    // Declared before the service, whose path lies in it, and so removed only after the service is
    // gone.
    QTemporaryDir outside;
    SampleService service{outside.filePath("served")};
};

TEST_F(SampleServiceTest, AnswersSeveralRequestsOnOneConnection)
{
    const std::string replies = exchange({"/dispPublish/GetBookPubDate.aspx?dbid=1", "/missing",
                                          bookFile + QUrl::toPercentEncoding("山 #1?&.txt")});
    // The body of the first reply runs straight into the status line of the second, so replies
    // come in the order of the requests with nothing between them.
    EXPECT_THAT(replies, HasSubstr("\r\n\r\n20240101HTTP/1.1 404"));
    EXPECT_THAT(replies, EndsWith("\r\n\r\nodd"));
}

TEST_F(SampleServiceTest, ServesNothingOutsideItsFolder)
{
    const QString secret = outside.filePath("secret.xml");
    writeFile(secret, "secret");
    publishing::publishWebFile("index.html", "page", service.folder());
    ASSERT_TRUE(QFile::link(secret, service.folder() + "/books/pub1/link"));

    // The paths climb out plainly, percent-encoded, as absolute paths, through query fields and
    // through the link. From books/pub1, three steps up lead past the served folder to secret.xml.
    const QByteArrayList targets{
        "/../../secret.xml",
        "/%2E%2E%2F%2E%2E%2Fsecret.xml",
        "/" + secret.toUtf8(),
        bookFile + QByteArray("../../../secret.xml"),
        bookFile + QByteArray("link"),
        "/dispPublish/GetBookItemFile.aspx?folder=&fileName=" + secret.toUtf8(),
        "/dispPublish/GetBookFile.aspx?pubDBID=..%2F..&fileName=secret",
        "/dispPublish/GetBookCasePubDate.aspx?id=..%2F..%2Fsecret.xml%00",
    };
    for (const QByteArray& target : targets)
        EXPECT_THAT(exchange({target}), StartsWith("HTTP/1.1 404")) << target.data();
    // An ordinary page still arrives, so the 404s above do not come from a service that refuses
    // everything.
    EXPECT_THAT(exchange({"/"}), EndsWith("page"));
}

TEST_F(SampleServiceTest, SpoilsOnlyAsManyMatchingRepliesAsItWasTold)
{
    // Each fault is good for one reply, and they are used up in the order in which they were
    // added. The request for index.xml matches none of them and uses none up.
    service.fail("ItemFile*a.txt", ServiceFault::status(503), 1);
    service.fail("a.txt", ServiceFault::cutBody(), 1);
    service.fail("a.txt", ServiceFault::dropConnection(), 1);

    EXPECT_THAT(fetch("index.xml"), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(fetch("a.txt"), StartsWith("HTTP/1.1 503"));
    // The header still announces all 8 bytes, but only the first 4 follow.
    EXPECT_THAT(fetch("a.txt"), testing::AllOf(HasSubstr("Content-Length: 8"), EndsWith("\n1234")));
    EXPECT_EQ(fetch("a.txt"), "");
    EXPECT_THAT(fetch("a.txt"), EndsWith("12345678"));
    // The spoilt requests count too: 503, cut, dropped and whole make four.
    EXPECT_EQ(service.requests("a.txt").size(), 4);
}

} // namespace
} // namespace quillo::test
