#pragma once

#include "platform/channels/method_channel.h"
#include "platform/overlay/overlay_content.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

// What the floating answer card shows, fed by the host over the content channel: the
// position of the question, its title on one line, the live dot, the answer, and where the
// answer scrolls to.
class OverlayCardModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay instance")

    Q_PROPERTY(bool positionKnown READ positionKnown NOTIFY contentChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString answer READ answer NOTIFY contentChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY contentChanged)

public:
    // Share of the visible height one scroll key moves.
    static constexpr double kScrollStep = 0.6;

    // The messenger must outlive the model's calls to the host.
    explicit OverlayCardModel(BinaryMessenger& messenger, QObject* parent = nullptr);
    ~OverlayCardModel() override;

    // Once the card is on screen: from then on the host's calls are heard, and it is told so.
    void start();

    [[nodiscard]] bool positionKnown() const;
    [[nodiscard]] QString positionText() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString answer() const;
    [[nodiscard]] bool isLive() const;

    // Where one scroll by `dy` presses leads from `offset`, held to the scroll range.
    [[nodiscard]] Q_INVOKABLE static double scrollTarget(double dy, double offset, double viewportHeight,
                                                         double minimum, double maximum);
    Q_INVOKABLE void startDragging();

    // Runs of white space become one space, and the ends are trimmed.
    [[nodiscard]] static QString oneLine(const QString& text);

Q_SIGNALS:
    void contentChanged();
    // The shown pair changed: its answer starts at the top.
    void scrollToTopRequested();
    void scrollRequested(double dy);

private:
    [[nodiscard]] MethodResult handle(const MethodCall& call);
    void applyContent(std::optional<OverlayContent> content);

    MethodChannel m_channel;
    std::optional<OverlayContent> m_content;
    // Below every index, so that the first content always counts as a change of pair.
    int m_lastIndex = -2;
};

} // namespace vantoro
