#pragma once

#include <QByteArray>
#include <QIODevice>

#include <functional>

namespace vantoro {

// An upload's bytes as the network reads them: at most one chunk per read, and after each
// read that completes a chunk or the whole, the share read so far, told from the event loop
// rather than from inside the read. The network pulls smaller reads than a chunk.
class SignedUploadBody final : public QIODevice {
public:
    using Progress = std::function<void(double)>;

    SignedUploadBody(QByteArray bytes, qint64 chunkBytes, Progress onProgress);

    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return m_bytes.size(); }
    // Tells what was read but not yet told.
    void flushProgress();
    // Tells what was read but not yet told, and then nothing more.
    void stopReporting();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    void report(qint64 sent);

    QByteArray m_bytes;
    qint64 m_chunkBytes;
    Progress m_onProgress;
    qint64 m_reported = -1;
    qint64 m_read = 0;
};

} // namespace vantoro
