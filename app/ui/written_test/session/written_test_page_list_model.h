#pragma once

#include "ui/written_test/written_question_answer.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The session screen's question pages as rows, kept in step with the view model's pages:
// new pages are inserted and a page whose answer grew changes alone.
class WrittenTestPageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session screen's model makes it")

public:
    enum Role {
        QuestionImageRole = Qt::UserRole + 1,
        AnswerRole,
        // The page's position counted from 1.
        NumberRole,
    };

    explicit WrittenTestPageListModel(QObject* parent = nullptr);

    // Takes the pages as they now are.
    void sync(const QList<WrittenQuestionAnswer>& pages);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    // The answer's Markdown source of a row.
    Q_INVOKABLE [[nodiscard]] QString answerAt(int row) const;

private:
    QList<WrittenQuestionAnswer> m_pages;
};

} // namespace vantoro
