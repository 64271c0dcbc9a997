#pragma once

#include "ui/markdown/answer_document.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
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
    Q_PROPERTY(QColor codeBackground READ codeBackground WRITE setCodeBackground NOTIFY codeBackgroundChanged)
    // The text's font: code and formulas are sized from it.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // How wide the laid-out answer is: wider than the text's width when a table or a long word
    // in code cannot be broken (a formula scrolls on its own line).
    Q_PROPERTY(qreal documentWidth READ documentWidth NOTIFY documentWidthChanged)
    // The room the layout leaves below a formula that scrolls on its line, for its bar.
    Q_PROPERTY(qreal formulaScrollBarHeight READ formulaScrollBarHeight CONSTANT)

public:
    enum Role {
        SourceRole = Qt::UserRole + 1,
        XRole,
        YRole,
        WidthRole,
        HeightRole,
        ShownWidthRole,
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
    [[nodiscard]] QColor codeBackground() const { return m_codeBackground; }
    void setCodeBackground(const QColor& color);
    [[nodiscard]] QFont font() const { return m_font; }
    void setFont(const QFont& font);
    [[nodiscard]] qreal documentWidth() const { return m_documentWidth; }
    [[nodiscard]] static qreal formulaScrollBarHeight();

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
    void codeBackgroundChanged();
    void fontChanged();
    void documentWidthChanged();

private:
    [[nodiscard]] bool hasDocument() const;
    MathService* service();
    void refill();
    void scheduleRefill();
    void place(int from);

    QPointer<QQuickTextDocument> m_document;
    std::unique_ptr<AnswerDocument> m_answer;
    QPointer<MathService> m_service;
    QString m_markdown;
    bool m_streaming = false;
    QColor m_color = Qt::black;
    QColor m_codeBackground = Qt::transparent;
    QFont m_font;
    qreal m_documentWidth = 0;
    bool m_refillScheduled = false;
    bool m_filling = false;
    QList<FormulaPlacement> m_placements;
};

} // namespace vantoro
