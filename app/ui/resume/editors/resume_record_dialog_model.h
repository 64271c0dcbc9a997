#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

namespace vantoro {

// The dialog of one record, the personal information or one custom section: the fields keep
// what is typed, and the dialog ends saved, deleted (a custom section that may be) or with
// nothing.
class ResumeRecordDialogModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the section editors")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString iconName READ iconName CONSTANT)
    Q_PROPERTY(QVariantList fields READ fields CONSTANT)
    Q_PROPERTY(QStringList initialTexts READ initialTexts CONSTANT)
    Q_PROPERTY(bool canDelete READ canDelete CONSTANT)

public:
    enum class Outcome { none, saved, deleted };

    struct Record {
        QString title;
        QString iconName;
        QVariantList fields;
        QStringList texts;
        bool canDelete = false;
    };

    explicit ResumeRecordDialogModel(Record record, QObject* parent = nullptr);

    [[nodiscard]] const QString& title() const { return m_record.title; }
    [[nodiscard]] const QString& iconName() const { return m_record.iconName; }
    [[nodiscard]] const QVariantList& fields() const { return m_record.fields; }
    [[nodiscard]] const QStringList& initialTexts() const { return m_initialTexts; }
    [[nodiscard]] bool canDelete() const { return m_record.canDelete; }
    [[nodiscard]] const QStringList& texts() const { return m_record.texts; }
    [[nodiscard]] Outcome outcome() const { return m_outcome; }

    Q_INVOKABLE void setText(int field, const QString& text);
    Q_INVOKABLE void save();
    // Only where deleting is allowed.
    Q_INVOKABLE void remove();

signals:
    // The dialog closes now.
    void closeRequested();

private:
    void end(Outcome outcome);

    Record m_record;
    QStringList m_initialTexts;
    Outcome m_outcome = Outcome::none;
};

} // namespace vantoro
