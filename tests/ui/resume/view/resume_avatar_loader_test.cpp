/*
 * Runs the avatar loader against local fake services to check which addresses it fetches, which
 * bytes it accepts as a picture and whom it answers. A load ends in a callback with an image, and
 * a null image stands for every refusal, so the tests compare null against not null and count the
 * requests the services saw. Answers from a service need the event loop, which the fixture's load
 * helper runs until the callback has come. The last test follows a picture from the loader into
 * the view controller.
 */
#include "support/eventually.h"
#include "support/fake_service.h"
#include "support/test_certificate.h"
#include "ui/resume/view/resume_avatar_loader.h"
#include "ui/resume/view/resume_view_controller.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

using test::FakeService;
using test::ServiceReply;

// Encodes a plain one-colour picture with Qt's own writer. The default size of 40 x 30 is what
// later checks look for to know that this very picture was decoded.
QByteArray encoded(const char* format, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// A 1 x 1 GIF, a format Qt reads and the loader must not.
const QByteArray gif
    = QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

// The content type is set apart from the bytes and stays image/png unless given, so a case can
// send bytes that do not match their label.
ServiceReply picture(const QByteArray& bytes, std::string contentType = "image/png")
{
    ServiceReply reply;
    reply.contentType = std::move(contentType);
    reply.body = bytes.toStdString();
    return reply;
}

// The picture the loader hands back, or none while it has not answered.
struct Loaded {
    // Empty means no answer yet; a null QImage is an answer, namely that there is no picture.
    std::optional<QImage> image;
};

class ResumeAvatarLoaderTest : public testing::Test {
protected:
    Loaded load(ResumeAvatarLoader& from, const QUrl& url)
    {
        // Shared with the callback, so an answer that comes after the wait has given up still
        // writes to living memory.
        auto loaded = std::make_shared<Loaded>();
        from.load(url, &m_context, [loaded](QImage image) { loaded->image = std::move(image); });
        EXPECT_TRUE(test::eventually([&] { return loaded->image.has_value(); }));
        // A loader that never answered has failed the test already; the callers may read on.
        if (!loaded->image)
            loaded->image = QImage();
        return *loaded;
    }

    FakeService https{FakeService::Transport::Https};
    FakeService http{FakeService::Transport::Http};
    // The service of these tests is on loopback.
    ResumeAvatarLoader loader{HttpClientFactory({test::TestCertificate::instance().certificate}), true};
    // Callbacks are tied to this object's life. It is declared last and so destroyed first, before
    // the loader and the services.
    QObject m_context;
};

TEST_F(ResumeAvatarLoaderTest, AllowedPicturesLoadAndEverythingElseGivesNone)
{
    const QByteArray png = encoded("png");
    QByteArray oversizedPng = png;
    // The length is the PNG's own size plus the whole limit, so it is over the limit by exactly
    // the size of the PNG.
    oversizedPng.append(QByteArray(ResumeAvatarLoader::kMaxAvatarBytes, '\0'));
    QByteArray justFitting = png;
    // Padded to exactly the limit, which must still load. It also shows that zeros after the end
    // of the PNG do not spoil decoding, so the larger body is refused for its size.
    justFitting.append(QByteArray(ResumeAvatarLoader::kMaxAvatarBytes - png.size(), '\0'));
    ServiceReply chunkedOversized = picture({});
    // The pieces add up to 2,097,162 bytes plus the PNG, so the size becomes known piece by piece.
    chunkedOversized.chunks = {std::string(1024 * 1024, 'x'), png.toStdString(), std::string(1024 * 1024 + 10, 'x')};
    // The body is a good picture, so only the status can be the reason for refusing it.
    ServiceReply notFound = picture(png);
    notFound.status = 404;

    struct Case {
        const char* path;
        ServiceReply reply;
        bool loads;
    };
    // The bytes decide, not the label: BMP data sent as image/png is refused, while PNG data sent
    // as image/jpeg loads. The half PNG and the plain text carry an accepted label but cannot be
    // decoded.
    const std::vector<Case> cases{
        {"/a.png", picture(png), true},
        {"/a.jpg", picture(encoded("jpeg"), "image/jpeg"), true},
        {"/fits.png", picture(justFitting), true},
        {"/big.png", picture(oversizedPng), false},
        {"/chunked.png", chunkedOversized, false},
        {"/a.gif", picture(gif, "image/gif"), false},
        {"/bmp.png", picture(encoded("bmp")), false},
        {"/png-named-jpeg.jpg", picture(png, "image/jpeg"), true},
        {"/broken.png", picture(png.left(png.size() / 2)), false},
        {"/text.png", picture("not a picture"), false},
        {"/missing.png", notFound, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        https.route("GET", c.path, c.reply);
        // All cases share one loader, which keeps results by address, so each case needs a path of
        // its own.
        const Loaded loaded = load(loader, https.baseUrl().resolved(QUrl(QString::fromLatin1(c.path))));
        EXPECT_EQ(!loaded.image->isNull(), c.loads);
        if (c.loads) {
            EXPECT_EQ(loaded.image->size(), QSize(40, 30));
        }
    }
}

TEST_F(ResumeAvatarLoaderTest, OnlyHttpsOrLoopbackHttpIsFetched)
{
    http.route("GET", "/a.png", picture(encoded("png")));
    // Plain http is allowed here because the fixture's loader was told that its service is on
    // loopback.
    const Loaded local = load(loader, http.baseUrl().resolved(QUrl(u"/a.png"_qs)));
    EXPECT_FALSE(local.image->isNull());

    for (const QString& address : {u"http://example.com/a.png"_qs, u"ftp://127.0.0.1/a.png"_qs, u"file:///a.png"_qs,
                                   u"data:image/png;base64,AAAA"_qs, u"not an address"_qs}) {
        SCOPED_TRACE(address.toStdString());
        // A local captured by reference is enough, since a refusal calls back before load returns.
        std::optional<QImage> answer;
        loader.load(QUrl(address), &m_context, [&](QImage image) { answer = std::move(image); });
        // Refused at once, without a request.
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->isNull());
    }
    // The one request is the picture loaded above; the refused addresses added none.
    EXPECT_EQ(http.requests().size(), 1u);
}

// Builds a 302 reply with an absolute target, so a redirect can point at another of the fake
// services.
ServiceReply redirectTo(const QUrl& target)
{
    ServiceReply moved;
    moved.status = 302;
    moved.headers = {{"Location", target.toString().toStdString()}};
    return moved;
}

TEST_F(ResumeAvatarLoaderTest, OnlyHttpsOrTheServicesOwnHttpIsFetchedAndNoRedirectLeavesItsOrigin)
{
    // A second https service has its own base URL and thus another origin, although it runs on the
    // same machine.
    FakeService elsewhere{FakeService::Transport::Https};
    const QByteArray png = encoded("png");
    for (FakeService* server : {&https, &http, &elsewhere})
        server->route("GET", "/a.png", picture(png));
    const auto on = [](const FakeService& server, const char* path) {
        return server.baseUrl().resolved(QUrl(QString::fromLatin1(path)));
    };
    // All three redirects start on the https service, and only their targets differ: the same
    // origin, another https origin and plain http.
    https.route("GET", "/same-origin.png", redirectTo(on(https, "/a.png")));
    https.route("GET", "/other-origin.png", redirectTo(on(elsewhere, "/a.png")));
    https.route("GET", "/to-http.png", redirectTo(on(http, "/a.png")));

    struct Case {
        const char* name;
        QUrl address;
        // Whether the service is on loopback, as in the tests and the sandbox.
        bool serviceOnLoopback;
        bool loads;
    };
    // The second and third cases use the same address and differ only in the loopback flag, so the
    // flag alone decides. The two refused redirects set the flag to true, which shows that it does
    // not open the way for redirects.
    const Case cases[] = {
        {"https", on(https, "/a.png"), false, true},
        {"the service's own plain http", on(http, "/a.png"), true, true},
        {"plain http on this machine, the service elsewhere", on(http, "/a.png"), false, false},
        {"plain http elsewhere", QUrl(u"http://example.com/a.png"_qs), true, false},
        {"file", QUrl(u"file:///etc/a.png"_qs), true, false},
        {"ftp", QUrl(u"ftp://127.0.0.1/a.png"_qs), true, false},
        {"a redirect within the origin", on(https, "/same-origin.png"), false, true},
        {"a redirect to another origin", on(https, "/other-origin.png"), true, false},
        {"a redirect to plain http", on(https, "/to-http.png"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new loader for each case, since one that keeps pictures by address would answer the
        // third case from the second.
        ResumeAvatarLoader fresh(HttpClientFactory({test::TestCertificate::instance().certificate}), c.serviceOnLoopback);
        EXPECT_EQ(!load(fresh, c.address).image->isNull(), c.loads);
    }
    // Zero requests show that the redirect was not followed, rather than followed and its picture
    // thrown away.
    EXPECT_EQ(elsewhere.requests().size(), 0u) << "another origin is never asked";
    // The single request comes from the case with the service's own http; neither the third case
    // nor the redirect reached this service.
    EXPECT_EQ(http.requests().size(), 1u) << "plain http only for the service's own";
}

TEST_F(ResumeAvatarLoaderTest, APictureIsFetchedOnceForEveryoneAndKept)
{
    https.route("GET", "/a.png", picture(encoded("png")));
    https.route("GET", "/b.gif", picture(gif, "image/gif"));
    const QUrl url = https.baseUrl().resolved(QUrl(u"/a.png"_qs));
    int answers = 0;
    auto goneContext = std::make_unique<QObject>();
    // Three loads of one address start before the event loop runs, so they have to share a single
    // fetch.
    loader.load(url, &m_context, [&](const QImage&) { ++answers; });
    loader.load(url, goneContext.get(), [&](const QImage&) { ADD_FAILURE() << "answered a context that went"; });
    loader.load(url, &m_context, [&](const QImage&) { ++answers; });
    // The middle caller goes before the answer arrives. It must not be called, and its going must
    // not stop the fetch for the other two.
    goneContext.reset();
    ASSERT_TRUE(test::eventually([&] { return answers == 2; }));
    // Served from what was kept, as the request count at the end shows.
    EXPECT_FALSE(load(loader, url).image->isNull());
    EXPECT_TRUE(load(loader, https.baseUrl().resolved(QUrl(u"/b.gif"_qs))).image->isNull());
    // A refusal is kept too. The GIF is asked for twice but fetched once, so the total is 2: one
    // request for each address.
    EXPECT_TRUE(load(loader, https.baseUrl().resolved(QUrl(u"/b.gif"_qs))).image->isNull());
    EXPECT_EQ(https.requests().size(), 2u);
}

TEST_F(ResumeAvatarLoaderTest, ALoaderThatGoesMidFetchAnswersNobody)
{
    ServiceReply held = picture(encoded("png"));
    // The service takes the request but holds its answer until release is called.
    held.holdBeforeAnswering = true;
    https.route("GET", "/held.png", held);
    auto shortLived
        = std::make_unique<ResumeAvatarLoader>(HttpClientFactory({test::TestCertificate::instance().certificate}), true);
    bool answered = false;
    shortLived->load(https.baseUrl().resolved(QUrl(u"/held.png"_qs)), &m_context,
                     [&](const QImage&) { answered = true; });
    // Waits until the request has arrived, so that the loader is destroyed in the middle of a
    // fetch and not before it.
    ASSERT_TRUE(https.requests().waitFor(1));
    // The loader must go before the release; the other way round, the answer could still reach it.
    shortLived.reset();
    https.release();
    https.route("GET", "/after.png", picture(encoded("png")));
    // Another fetch runs the event loop while the released answer arrives or fails.
    EXPECT_FALSE(load(loader, https.baseUrl().resolved(QUrl(u"/after.png"_qs))).image->isNull());
    EXPECT_FALSE(answered);
}

TEST_F(ResumeAvatarLoaderTest, TheControllerShowsTheAvatarOfTheShownResumeOnly)
{
    https.route("GET", "/a.png", picture(encoded("png")));
    // The size of 8 x 8 differs from the default, so the check below can tell the new avatar from
    // the old one.
    https.route("GET", "/b.png", picture(encoded("png", {8, 8})));
    Resume resume;
    resume.personalInfo.avatar = https.baseUrl().resolved(QUrl(u"/a.png"_qs)).toString();
    resume.personalInfo.name = u"ann"_qs;
    ResumeViewController controller(resume, nullptr, {}, &loader);
    EXPECT_TRUE(controller.hasAvatar());
    // An avatar is known from its address at once, but it counts as loaded only when the picture
    // has come.
    EXPECT_FALSE(controller.avatarLoaded());
    ASSERT_TRUE(test::eventually([&] { return controller.avatarLoaded(); }));
    EXPECT_EQ(controller.avatarImage().size(), QSize(40, 30));

    // A newer avatar is shown as soon as it is there; until then the initial stands in.
    resume.personalInfo.avatar = https.baseUrl().resolved(QUrl(u"/b.png"_qs)).toString();
    controller.setResume(resume);
    // The old picture is dropped with the change of address, so it never stands for the new
    // resume.
    EXPECT_FALSE(controller.avatarLoaded());
    ASSERT_TRUE(test::eventually([&] { return controller.avatarLoaded(); }));
    EXPECT_EQ(controller.avatarImage().size(), QSize(8, 8));

    // The loader refuses plain http to another host, so no picture follows and the initial of
    // "ann" is shown as a capital A.
    resume.personalInfo.avatar = u"http://example.com/c.png"_qs;
    controller.setResume(resume);
    EXPECT_FALSE(controller.avatarLoaded());
    EXPECT_EQ(controller.compactInitial(), u"A"_qs);
}

} // namespace
} // namespace vantoro
