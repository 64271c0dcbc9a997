/*
 * Serves an upload's bytes to the network and turns the reads into progress. Each read raises a
 * high-water mark and queues a flush, which rounds the mark down to whole chunks and tells the
 * listener only when that value has grown.
 */
#include "data/services/api/signed_upload_body.h"

#include <QMetaObject>

#include <algorithm>
#include <cstring>

namespace vantoro {

SignedUploadBody::SignedUploadBody(QByteArray bytes, qint64 chunkBytes, Progress onProgress)
    : m_bytes(std::move(bytes))
    , m_chunkBytes(chunkBytes)
    , m_onProgress(std::move(onProgress))
{
}

qint64 SignedUploadBody::readData(char* data, qint64 maxSize)
{
    const qint64 offset = pos();
    const qint64 count = std::min({maxSize, m_chunkBytes, m_bytes.size() - offset});
    if (count <= 0)
        return count < 0 ? -1 : 0;
    std::memcpy(data, m_bytes.constData() + offset, static_cast<size_t>(count));
    // The device is not sequential, so bytes may be read again after a seek; the maximum keeps
    // progress from going back.
    m_read = std::max(m_read, offset + count);
    // The callback may abort the upload, which must not happen inside the network's read.
    QMetaObject::invokeMethod(
        this, [this] { flushProgress(); }, Qt::QueuedConnection);
    return count;
}

qint64 SignedUploadBody::writeData(const char* /*data*/, qint64 /*maxSize*/)
{
    return -1;
}

void SignedUploadBody::flushProgress()
{
    report(m_read);
}

void SignedUploadBody::stopReporting()
{
    flushProgress();
    m_onProgress = {};
}

void SignedUploadBody::report(qint64 sent)
{
    const qint64 total = m_bytes.size();
    // With 150000 bytes and chunks of 65536, 70000 read counts as 65536, and 150000 as the whole.
    const qint64 slice = sent >= total ? total : sent - sent % m_chunkBytes;
    // The initial -1 lets the first report through even at 0.
    if (slice <= m_reported && m_reported >= 0)
        return;
    m_reported = slice;
    if (!m_onProgress)
        return;
    try {
        m_onProgress(total > 0 ? static_cast<double>(slice) / static_cast<double>(total) : 1.0);
    } catch (...) { // NOLINT(bugprone-empty-catch): a listener's fault must not stop the upload
    }
}

} // namespace vantoro
