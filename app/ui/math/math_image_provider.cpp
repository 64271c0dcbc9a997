/*
 * Turns a formula and a colour into an image URL, and the id of such a URL back into a lookup in
 * the math service. What source joins must split into exactly the three parts requestImage
 * expects. The service is held by a guarded pointer, so requests made after it is gone get a null
 * image.
 */
#include "ui/math/math_image_provider.h"

#include "ui/math/math_service.h"

#include <QQmlEngine>

namespace vantoro {

namespace {

const auto mathProviderName = u"math"_qs;

} // namespace

MathImageProvider::MathImageProvider(MathService& service)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_service(&service)
{
}

void MathImageProvider::install(QQmlEngine& engine, MathService& service)
{
    engine.addImageProvider(mathProviderName, new MathImageProvider(service));
}

MathService* MathImageProvider::serviceOf(QQmlEngine* engine)
{
    if (!engine)
        return nullptr;
    auto* provider = dynamic_cast<MathImageProvider*>(engine->imageProvider(mathProviderName));
    return provider ? provider->m_service.data() : nullptr;
}

// The id is "<d|i>/<colour>/<TeX, percent-encoded>": the TeX may hold any character.
QUrl MathImageProvider::source(const MathFormula& formula, const QColor& color)
{
    // The colour loses its '#', which would start a URL fragment, and slashes in the TeX are
    // encoded so that they add no parts: inline a/b in opaque red becomes i/ffff0000/a%2Fb.
    const QString id = (formula.display ? u"d/"_qs : u"i/"_qs) % color.name(QColor::HexArgb).mid(1)
        % u'/' % QString::fromLatin1(QUrl::toPercentEncoding(formula.tex));
    return QUrl(u"image://"_qs % mathProviderName % u'/' % id);
}

QImage MathImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList parts = id.split(u'/');
    if (!m_service || parts.size() != 3 || requestedSize.isEmpty())
        return {};
    const MathFormula formula{
        .tex = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[2].toUtf8())),
        .display = parts[0] == u"d"_qs,
    };
    QImage image = m_service->image(formula, QColor(u'#' % parts[1]), requestedSize);
    if (size)
        *size = image.size();
    return image;
}

} // namespace vantoro
