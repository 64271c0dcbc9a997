#pragma once

#include "ui/math/math_formula.h"

#include <QColor>
#include <QPointer>
#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

namespace vantoro {

class MathService;

// Hands one engine's images of formulas out of the process's math service. Each engine that shows
// answers gets one of these; they all share the service and its caches.
class MathImageProvider final : public QQuickImageProvider {
public:
    explicit MathImageProvider(MathService& service);

    // Adds a provider to the engine, which owns it from then on.
    static void install(QQmlEngine& engine, MathService& service);
    // The math service of an engine with a provider installed; null in one without.
    [[nodiscard]] static MathService* serviceOf(QQmlEngine* engine);

    [[nodiscard]] static QUrl source(const MathFormula& formula, const QColor& color);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    // The engine may outlive the service's owner; then it gets no more images.
    QPointer<MathService> m_service;
};

} // namespace vantoro
