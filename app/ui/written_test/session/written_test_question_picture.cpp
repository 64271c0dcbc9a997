/*
 * Reads the picture text on a pool thread and draws the result centred in the item with its
 * proportions kept. Setting a source clears the old image, starts a read and gives its future to
 * the watcher, whose finished signal leads to takeDecoded. That stores the image and calls
 * update(), after which the scene graph calls updatePaintNode to upload it as a texture.
 * m_imageChanged links the two sides: it marks that the node's texture no longer matches m_image.
 */
#include "written_test_question_picture.h"

#include "written_test_question_picture_reader.h"

#include <QPromise>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

#include <memory>

namespace vantoro {

WrittenTestQuestionPicture::WrittenTestQuestionPicture(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&m_decoding, &QFutureWatcherBase::finished, this, &WrittenTestQuestionPicture::takeDecoded);
}

// A read still running finishes into its promise alone; nothing waits for it.
WrittenTestQuestionPicture::~WrittenTestQuestionPicture() = default;

void WrittenTestQuestionPicture::setSource(const QString& source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    m_image = {};
    m_imageChanged = true;
    update();
    if (source.isEmpty()) {
        m_decoding.setFuture({});
        setStatus(Status::Null);
        return;
    }
    setStatus(Status::Loading);
    auto promise = std::make_shared<QPromise<Decoded>>();
    // Watching the new future drops the previous one, so a slow read of an earlier source can't
    // replace the newer picture.
    m_decoding.setFuture(promise->future());
    promise->start();
    // The task holds copies of the promise and the source and never touches the item, which may be
    // destroyed before the read ends.
    QThreadPool::globalInstance()->start([promise, source] {
        const Result<QImage> read = readWrittenTestQuestionPicture(source, kDecodeBound);
        promise->addResult(read.error() ? Decoded{.image = {}, .decodeFailure = read.failure()->toString()}
                                        : Decoded{.image = read.value(), .decodeFailure = {}});
        promise->finish();
    });
}

void WrittenTestQuestionPicture::takeDecoded()
{
    // The default future set for an empty source also counts as finished but holds no result, and
    // result() must not be called then.
    if (m_decoding.future().resultCount() == 0)
        return;
    const Decoded decoded = m_decoding.result();
    //% "Failed to load"
    const QString failed = qtTrId("written_test_session_image_failed");
    if (!decoded.decodeFailure.isEmpty()) {
        setStatus(Status::Failed, failed + u": "_qs + decoded.decodeFailure);
        return;
    }
    if (decoded.image.isNull()) {
        setStatus(Status::Failed, failed);
        return;
    }
    m_image = decoded.image;
    m_imageChanged = true;
    setStatus(Status::Ready);
    update();
}

void WrittenTestQuestionPicture::setStatus(Status status, QString failureText)
{
    if (m_status == status && m_failureText == failureText)
        return;
    m_status = status;
    m_failureText = std::move(failureText);
    emit statusChanged();
}

QSGNode* WrittenTestQuestionPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A fresh node has no texture even when the same image was uploaded before, as after the
        // item's width went to 0 and back.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    // A 1920x1080 image in a 400x400 item is fitted to 400x225 and starts 87.5 below the top edge.
    const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    return node;
}

} // namespace vantoro
