#pragma once

#include "ui/interview/interview_capture_mode.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace vantoro {

class InterviewMessageListModel;

// What a row of the wide transcript shows: its speech by the translation rules, or "..." for
// nothing.
[[nodiscard]] QString expandedTranscriptBody(const QString& text, const QString& translation, bool fromMicrophone,
                                             bool translating, ShowTranslation show);

// The wide transcript's "id:length|…" over the rows as they are shown, which tells its
// follow-bottom list that the transcript changed. It follows the list model's row signals and
// reads only the rows they name, so a new or growing row costs the same however long the
// transcript is.
class ExpandedTranscriptSignature final : public QObject {
    Q_OBJECT

public:
    ExpandedTranscriptSignature(const InterviewMessageListModel& rows, bool translating, ShowTranslation show,
                                QObject* parent = nullptr);

    // Measures every row again when the translation settings differ from the last ones.
    void setShown(bool translating, ShowTranslation show);

    // Changes whenever text() does and stays while it does not; 0 exactly while there are no
    // rows, so that it can stand for the text as a follow-bottom list's content key.
    [[nodiscard]] qint64 key() const { return m_entries.isEmpty() ? 0 : m_revision; }
    // Built from the rows as measured: a walk over all of them.
    [[nodiscard]] QString text() const;

private:
    struct Entry {
        QString id;
        qsizetype length = 0;

        bool operator==(const Entry&) const = default;
    };

    [[nodiscard]] Entry entryAt(int row) const;
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void updateRows(int first, int last);
    void rebuild();
    void bump() { ++m_revision; }

    QPointer<const InterviewMessageListModel> m_rows;
    bool m_translating;
    ShowTranslation m_show;
    QList<Entry> m_entries;
    // Starts above 0, which stands for no rows.
    qint64 m_revision = 1;
};

} // namespace vantoro
