#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class AppSettingsProvider;
class NotificationManager;
class PageNavigator;

// The font-size screen's pending scale: the slider moves it and the screen previews it;
// only "Confirm" hands it to the app settings. Any other way out discards it.
class FontSizeScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The font-size route makes it")
    Q_PROPERTY(qreal pendingScale READ pendingScale WRITE setPendingScale NOTIFY pendingScaleChanged)
    Q_PROPERTY(QString pendingScaleText READ pendingScaleText NOTIFY pendingScaleChanged)
    // What the preview and the "Confirm" label are drawn at.
    Q_PROPERTY(qreal previewPixelSize READ previewPixelSize NOTIFY pendingScaleChanged)
    Q_PROPERTY(qreal minimumScale READ minimumScale CONSTANT)
    Q_PROPERTY(qreal maximumScale READ maximumScale CONSTANT)
    // The slider stops at every tenth between the two ends.
    Q_PROPERTY(int divisions READ divisions CONSTANT)

public:
    static constexpr double kStep = 0.1;
    static constexpr qreal kPreviewPixelSize = 16;

    // One decimal and "x", as in "1.2x".
    [[nodiscard]] static QString scaleText(double scale);

    // Starts from the scale the app uses now.
    FontSizeScreenModel(AppSettingsProvider& settings, NotificationManager& notifications, PageNavigator& navigator,
                        QObject* parent = nullptr);

    [[nodiscard]] double pendingScale() const { return m_pendingScale; }
    // Held to the slider's range and brought to its nearest stop.
    void setPendingScale(double scale);
    [[nodiscard]] QString pendingScaleText() const { return scaleText(m_pendingScale); }
    [[nodiscard]] qreal previewPixelSize() const { return kPreviewPixelSize * m_pendingScale; }
    [[nodiscard]] static qreal minimumScale();
    [[nodiscard]] static qreal maximumScale();
    [[nodiscard]] static int divisions();

    // Stores the pending scale and closes the screen; a scale that cannot be stored keeps
    // the screen open and says so.
    Q_INVOKABLE void confirm();
    // Closes the screen and leaves the app's scale as it was.
    Q_INVOKABLE void discard();

signals:
    void pendingScaleChanged();

private:
    AppSettingsProvider& m_settings;
    NotificationManager& m_notifications;
    PageNavigator& m_navigator;
    double m_pendingScale;
};

} // namespace vantoro
