#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

namespace vantoro {

class AppLayoutData;
class CopilotHotwords;
class CopilotSettings;
class DialogPresenter;
class NotificationManager;
class PageNavigator;

// The professional-terms editor: the draft text, parsed at every change, its counter and
// validation, generation from the chosen resume merged into it, saving, and the question
// before unsaved edits are dropped. The field reports each change through `edit`; the model
// hands back a replaced text through `textReplaced`.
class InterviewHotwordEditorModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by presentHotwordSettings")
    // The text the field opens with.
    Q_PROPERTY(QString openingText READ openingText CONSTANT)
    Q_PROPERTY(int termCount READ termCount NOTIFY changed)
    // "n/200".
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
    Q_PROPERTY(bool tooManyTerms READ tooManyTerms NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool generating READ generating NOTIFY changed)

public:
    static constexpr int kTermLimit = 200;

    // The dialogs outlive the editor; it asks to close when the terms go.
    InterviewHotwordEditorModel(CopilotHotwords& hotwords, const CopilotSettings& settings, DialogPresenter& dialogs,
                                QObject* parent = nullptr);

    [[nodiscard]] const QString& openingText() const { return m_openingText; }
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] const QStringList& terms() const { return m_terms; }
    [[nodiscard]] int termCount() const { return static_cast<int>(m_terms.size()); }
    [[nodiscard]] QString counterText() const
    {
        return QString::number(termCount()) + u'/' + QString::number(kTermLimit);
    }
    [[nodiscard]] bool tooManyTerms() const { return m_terms.size() > kTermLimit; }
    [[nodiscard]] const QString& errorMessage() const { return m_errorMessage; }
    [[nodiscard]] const QString& notice() const { return m_notice; }
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool saving() const;
    [[nodiscard]] bool generating() const;
    [[nodiscard]] bool hasUnsavedChanges() const;

    // The field's text or caret changed.
    Q_INVOKABLE void edit(const QString& text, int caret);
    Q_INVOKABLE void save();
    Q_INVOKABLE void generate();
    // Back, close or Esc: leaves at once when nothing would be lost, else asks first.
    Q_INVOKABLE void requestClose();

signals:
    void changed();
    // The field takes this text, with the caret at its end.
    void textReplaced(const QString& text);
    // The editor should close with `result`: true once saved, nothing otherwise. Announced once.
    void closeRequested(const QVariant& result);

private:
    [[nodiscard]] QCoro::Task<void> saveTerms(QStringList terms);
    [[nodiscard]] QCoro::Task<void> generateTerms();
    [[nodiscard]] QCoro::Task<void> confirmDiscard();
    void setMessages(QString error, QString notice);
    void close(const QVariant& result);

    QPointer<CopilotHotwords> m_hotwords;
    QPointer<const CopilotSettings> m_settings;
    DialogPresenter& m_dialogs;
    QString m_openingText;
    QString m_initialTermKey;
    QString m_text;
    int m_caret = 0;
    QStringList m_terms;
    QString m_errorMessage;
    QString m_notice;
    bool m_leaveAllowed = false;
    bool m_confirming = false;
    bool m_closing = false;
};

// Opens the editor (a dialog in expanded windows, a page otherwise) after reloading the terms
// when the last load, save or generation failed, and shows "saved" in the message bar once the
// editor closes after saving. Nothing happens while the terms load; nothing after `screen` goes.
// The services outlive it; the terms and settings live as long as `screen`.
[[nodiscard]] QCoro::Task<void> presentHotwordSettings(AppLayoutData layout, DialogPresenter& dialogs,
                                                       PageNavigator& navigator, NotificationManager& notifications,
                                                       CopilotHotwords& hotwords, const CopilotSettings& settings,
                                                       QPointer<const QObject> screen);

} // namespace vantoro
