#pragma once

#include "ui/markdown/answer_document.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>

#include <memory>

namespace vantoro {

class MathService;

// Fills a text item's document with a Markdown answer and lists where its typeset formulas sit,
// for the view to put their images there. Follows the answer as it streams in and the formulas
// as the engine's math service typesets them.
class MarkdownAnswerLayout : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
    Q_PROPERTY(bool streaming READ streaming WRITE setStreaming NOTIFY streamingChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    enum Role {
        SourceRole = Qt::UserRole + 1,
        XRole,
        YRole,
        WidthRole,
        HeightRole,
    };

    explicit MarkdownAnswerLayout(QObject* parent = nullptr);
    ~MarkdownAnswerLayout() override;

    [[nodiscard]] QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);
    [[nodiscard]] QString markdown() const { return m_markdown; }
    void setMarkdown(const QString& markdown);
    [[nodiscard]] bool streaming() const { return m_streaming; }
    void setStreaming(bool streaming);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // Opens a tapped link in the browser; only https links open.
    Q_INVOKABLE bool openLink(const QString& link) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void documentChanged();
    void markdownChanged();
    void streamingChanged();
    void colorChanged();

private:
    [[nodiscard]] bool hasDocument() const;
    MathService* service();
    void refill();
    void scheduleRefill();
    void place();

    QPointer<QQuickTextDocument> m_document;
    std::unique_ptr<AnswerDocument> m_answer;
    QPointer<MathService> m_service;
    QString m_markdown;
    bool m_streaming = false;
    QColor m_color = Qt::black;
    bool m_refillScheduled = false;
    QList<FormulaPlacement> m_placements;
};

} // namespace vantoro
