/*
 * Passes formulas to a typesetter on a worker thread and caches what comes back. A request goes
 * out as a queued call and returns by signal to store on the service's own thread, so the caches
 * and the queued set have no lock and belong to that thread. An image is drawn from a cached
 * drawing only; asking for one does not request the formula, so callers request it first and ask
 * again after formulaTypeset.
 */
#include "ui/math/math_service.h"

#include "ui/math/math_drawing.h"

#include <utility>

namespace vantoro {

namespace {

// Caches count bytes: a few thousand formulas' drawings, a few hundred screenfuls of images.
constexpr qsizetype drawingCacheBytes = 8 * 1024 * 1024;
constexpr qsizetype imageCacheBytes = 32 * 1024 * 1024;

} // namespace

MathService::MathService(QObject* parent)
    : MathService(MathTypesetter::Settings(), parent)
{
}

MathService::MathService(MathTypesetter::Settings settings, QObject* parent)
    : QObject(parent)
    , m_typesetter(new MathTypesetter(std::move(settings)))
    , m_drawings(drawingCacheBytes)
    , m_images(imageCacheBytes)
{
    m_thread.setObjectName(u"MathService"_qs);
    // This needs the typesetter to have no parent: Qt does not move an object that has one.
    m_typesetter->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_typesetter, &QObject::deleteLater);
    connect(m_typesetter, &MathTypesetter::finished, this, &MathService::store);
    connect(m_typesetter, &MathTypesetter::loaded, this, [this] {
        m_prepared = true;
        emit prepared();
    });
    m_thread.start(QThread::LowPriority);
}

MathService::~MathService()
{
    // Called directly, not queued: quit takes effect only when the worker is back in its event
    // loop, so a running formula has to be interrupted first or wait would last as long as it
    // does.
    m_typesetter->stop();
    m_thread.quit();
    m_thread.wait();
}

std::optional<TypesetFormula> MathService::typeset(const MathFormula& formula) const
{
    if (const TypesetFormula* drawing = m_drawings.object(formula))
        return *drawing;
    return std::nullopt;
}

void MathService::request(const MathFormula& formula)
{
    if (m_queued.contains(formula) || m_drawings.contains(formula))
        return;
    m_queued.insert(formula);
    QMetaObject::invokeMethod(m_typesetter, [typesetter = m_typesetter, formula] {
        typesetter->request(formula);
    }, Qt::QueuedConnection);
}

void MathService::prepare()
{
    if (std::exchange(m_preparing, true))
        return;
    QMetaObject::invokeMethod(m_typesetter, &MathTypesetter::prepare, Qt::QueuedConnection);
}

QImage MathService::image(const MathFormula& formula, const QColor& color, QSize size)
{
    const ImageKey key{formula, color.rgba(), size};
    if (const QImage* image = m_images.object(key))
        return *image;
    const TypesetFormula* drawing = m_drawings.object(formula);
    if (!drawing)
        return {};
    QImage image = drawFormula(*drawing, color, size);
    if (!image.isNull())
        m_images.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
    return image;
}

void MathService::store(const MathFormula& formula, const TypesetFormula& result)
{
    m_queued.remove(formula);
    // The cost is in bytes, two for each character of an error. Failures are cached like drawings,
    // so a failing formula is not typeset again while it stays in the cache.
    const qsizetype cost = qMax<qsizetype>(1, result.svg.size() + result.error.size() * 2);
    m_drawings.insert(formula, new TypesetFormula(result), cost);
    emit formulaTypeset(formula);
}

} // namespace vantoro
