/*
 * Shows an answer whose Markdown points at a listening loopback port, and checks that displaying
 * it opens no connection. The port has to listen before the screen is built, since its number goes
 * into the Markdown that the fake routes deliver.
 */
#include "written_test_screen_fixture.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

// A port on loopback that notes whether anything connects to it.
struct WatchedPort {
    // No port is given, so the system picks a free one and runs side by side do not collide.
    WatchedPort() { EXPECT_TRUE(server.listen(QHostAddress::LocalHost)); }

    [[nodiscard]] QString address(const QString& path) const
    {
        return u"http://127.0.0.1:%1%2"_qs.arg(server.serverPort()).arg(path);
    }

    QTcpServer server;
};

// An answer whose Markdown points at pictures on the watched port.
FakeWrittenTestRoutes answerWithPictures(const WatchedPort& port)
{
    FakeWrittenTestRoutes routes;
    // A Markdown picture, an HTML image and a link, each with its own path, so the request printed
    // on failure names the one fetched.
    const QString markdown = u"![figure](%1)\n\nSee <img src=\"%2\"> and [the notes](%3).\n"_qs.arg(
        port.address(u"/figure.png"_qs), port.address(u"/inline.png"_qs), port.address(u"/notes"_qs));
    routes.answerEvents = {FakeWrittenTestRoutes::event({{"content", markdown.toStdString()}})};
    return routes;
}

class WrittenTestAnswerLinksTest : public testing::Test {
protected:
    WatchedPort port;
};

// A fixture used as a plain object within a test, so that it can be given the port's address.
class ShownAnswer : public WrittenTestScreenFixture {
public:
    explicit ShownAnswer(const WatchedPort& port)
        : WrittenTestScreenFixture(answerWithPictures(port))
    {
    }
    // Pure virtual in testing::Test, so it needs a body before the class can be instantiated.
    void TestBody() override { }

    using WrittenTestScreenFixture::desktop;
    using WrittenTestScreenFixture::settle;
    using WrittenTestScreenFixture::show;
    using WrittenTestScreenFixture::text;
    using WrittenTestScreenFixture::viewModel;
    using WrittenTestScreenFixture::window;
};

TEST_F(WrittenTestAnswerLinksTest, AnAnswersPicturesAndLinksFetchNothing)
{
    ShownAnswer screen(port);
    screen.show();
    screen.viewModel->processImage(ScriptedScreenshotHost::dataAddressOf(screen.desktop.shots.image));
    ASSERT_TRUE(eventually(
        [&] {
            // The link comes last in the Markdown, so its text shows that the pictures before it
            // have arrived too.
            const auto pages = screen.viewModel->writtenQuestionAnswers();
            return !pages.isEmpty() && pages.front().answer.contains(u"notes"_qs);
        },
        5s));
    screen.settle();
    // Long enough for a picture's request to reach a port on this machine.
    ASSERT_TRUE(screen.text(u"markdownAnswerText"_qs).contains(u"See"_qs));
    EXPECT_FALSE(eventually([&] { return port.server.hasPendingConnections(); }, 500ms));
    // Reached with a socket only on failure; it waits for the request so that the message can show
    // it.
    if (QTcpSocket* socket = port.server.nextPendingConnection()) {
        static_cast<void>(eventually([&] { return socket->bytesAvailable() > 0; }, 1s));
        ADD_FAILURE() << socket->readAll().toStdString();
    }
    EXPECT_EQ(screen.window->warnings(), QStringList());
}

} // namespace
} // namespace vantoro::test
