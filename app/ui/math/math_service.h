#pragma once

#include "ui/math/math_formula.h"
#include "ui/math/math_typesetter.h"
#include "ui/math/typeset_formula.h"

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThread>

#include <optional>

namespace vantoro {

// The process's one MathJax: typesets formulas on a thread of its own, one request per formula
// however often it is asked for, and keeps the drawings and the images sized from them.
// Every engine showing answers reaches it through its own image provider.
class MathService final : public QObject {
    Q_OBJECT

public:
    explicit MathService(QObject* parent = nullptr);
    explicit MathService(MathTypesetter::Settings settings, QObject* parent = nullptr);
    // Stops the formula being typeset rather than waiting for it.
    ~MathService() override;

    // The drawing of a formula typeset before (or failed); nothing while it is not.
    [[nodiscard]] std::optional<TypesetFormula> typeset(const MathFormula& formula) const;
    // Queues a formula unless it is typeset or already queued.
    void request(const MathFormula& formula);
    // Loads the engine now, on its thread, rather than on the first formula, which would then
    // wait seconds for it; `prepared` follows. Later calls do nothing.
    void prepare();
    // Whether the engine asked for by `prepare` has loaded (or failed to).
    [[nodiscard]] bool isPrepared() const { return m_prepared; }
    // The formula drawn at a size in device pixels; a null image until it is typeset.
    [[nodiscard]] QImage image(const MathFormula& formula, const QColor& color, QSize size);

signals:
    // A requested formula was typeset or failed.
    void formulaTypeset(const vantoro::MathFormula& formula);
    // The engine asked for by `prepare` loaded, or failed to.
    void prepared();

private:
    struct ImageKey {
        MathFormula formula;
        QRgb color = 0;
        QSize size;

        friend bool operator==(const ImageKey&, const ImageKey&) = default;
        friend size_t qHash(const ImageKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.formula, key.color, key.size.width(), key.size.height());
        }
    };

    void store(const MathFormula& formula, const TypesetFormula& result);

    QThread m_thread;
    MathTypesetter* m_typesetter = nullptr; // lives on m_thread, deleted when it ends
    bool m_preparing = false;
    bool m_prepared = false;
    QSet<MathFormula> m_queued;
    QCache<MathFormula, TypesetFormula> m_drawings;
    QCache<ImageKey, QImage> m_images;
};

} // namespace vantoro
