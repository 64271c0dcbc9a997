#pragma once

#include "domain/models/interview/simple_written_test_question_instruction.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantoro {

// The rows of the instruction list dialog: each instruction with whether it is the current
// one. The dialog's taps come back as requests for whoever shows it to carry out.
class WrittenTestInstructionListModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The instruction dialogs make it")
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, DescriptionRole, CurrentRole };
    enum class Action { select, add, edit, remove };
    // Which rows count as the current instruction.
    enum class CurrentMatch { nameAndDescription, name };

    struct Request {
        Action action;
        // None for adding.
        std::optional<SimpleWrittenTestQuestionInstruction> instruction;
    };

    using RequestHandler = std::function<void(const Request&)>;

    WrittenTestInstructionListModel(CurrentMatch match, RequestHandler onRequest, QObject* parent = nullptr);

    void setInstructions(const QList<SimpleWrittenTestQuestionInstruction>& instructions,
                         const std::optional<SimpleWrittenTestQuestionInstruction>& current);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] bool empty() const { return m_rows.isEmpty(); }

    Q_INVOKABLE void select(int row) { requestFor(Action::select, row); }
    Q_INVOKABLE void add() { m_onRequest({Action::add, std::nullopt}); }
    Q_INVOKABLE void edit(int row) { requestFor(Action::edit, row); }
    Q_INVOKABLE void remove(int row) { requestFor(Action::remove, row); }
    // Asks the dialog to close.
    void close() { emit closeRequested(); }

signals:
    void emptyChanged();
    void closeRequested();

private:
    struct Row {
        SimpleWrittenTestQuestionInstruction instruction;
        bool current = false;

        friend bool operator==(const Row&, const Row&) = default;
    };

    void requestFor(Action action, int row);

    CurrentMatch m_match;
    RequestHandler m_onRequest;
    QList<Row> m_rows;
};

} // namespace vantoro
