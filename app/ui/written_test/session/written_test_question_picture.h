#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// A question page's screenshot, read from its data URI on a worker thread and drawn fitted
// into the item. Says when it cannot be read or drawn.
class WrittenTestQuestionPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // "加载失败" / "Failed to load", with the reason when the text could not be decoded.
    Q_PROPERTY(QString failureText READ failureText NOTIFY statusChanged)

public:
    enum class Status { Null, Loading, Ready, Failed };
    Q_ENUM(Status)

    // Bigger screenshots are scaled down to this as they are read.
    static constexpr QSize kDecodeBound{1920, 1080};

    explicit WrittenTestQuestionPicture(QQuickItem* parent = nullptr);
    ~WrittenTestQuestionPicture() override;
    WrittenTestQuestionPicture(const WrittenTestQuestionPicture&) = delete;
    WrittenTestQuestionPicture& operator=(const WrittenTestQuestionPicture&) = delete;

    [[nodiscard]] const QString& source() const { return m_source; }
    void setSource(const QString& source);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] const QString& failureText() const { return m_failureText; }
    [[nodiscard]] const QImage& image() const { return m_image; }

signals:
    void sourceChanged();
    void statusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    struct Decoded {
        QImage image;
        // Empty when the text was read.
        QString decodeFailure;
    };

    void takeDecoded();
    void setStatus(Status status, QString failureText = {});

    QString m_source;
    Status m_status = Status::Null;
    QString m_failureText;
    QImage m_image;
    bool m_imageChanged = false;
    QFutureWatcher<Decoded> m_decoding;
};

} // namespace vantoro
