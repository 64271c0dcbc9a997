#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

namespace vantoro {

inline namespace knowledge_import_enums {
Q_NAMESPACE

// On the wire as the value's name.
enum class KnowledgeImportBatchStatus {
    queued,
    running,
    succeeded,
    failed,
};
Q_ENUM_NS(KnowledgeImportBatchStatus)

enum class KnowledgeImportSaveAttemptStatus {
    queued,
    running,
    succeeded,
    failed,
};
Q_ENUM_NS(KnowledgeImportSaveAttemptStatus)
} // namespace knowledge_import_enums

// "queued" … "failed"; none for any other text, the empty one included.
[[nodiscard]] std::optional<KnowledgeImportBatchStatus> knowledgeImportBatchStatusFromName(const QString& name);
[[nodiscard]] std::optional<KnowledgeImportSaveAttemptStatus>
knowledgeImportSaveAttemptStatusFromName(const QString& name);
[[nodiscard]] QString knowledgeImportBatchStatusName(KnowledgeImportBatchStatus status);
[[nodiscard]] bool isActive(KnowledgeImportBatchStatus status);

// A PDF picked for import, held once in memory.
struct KnowledgeImportFile {
    QString name{};
    QByteArray bytes{};
    QString contentType = u"application/pdf"_qs;
};

// Where the service wants one import's bytes.
struct KnowledgeImportUploadTarget {
    qint64 uploadId = 0;
    QString uploadRef{};
    QString uploadUrl{};
    QString method{};
    // In the service's order.
    QList<std::pair<QString, QString>> headers{};
    QDateTime expiresAt{};
    qint64 maxBytes = 0;

    [[nodiscard]] static QString typeName() { return u"KnowledgeImportUploadTarget"_qs; }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const KnowledgeImportUploadTarget&, const KnowledgeImportUploadTarget&) = default;
};

struct KnowledgeImportCandidate {
    QString question{};
    QString answer{};
    // The excerpt of the document the candidate was taken from; never sent back.
    QString evidence{};

    [[nodiscard]] static QString typeName() { return u"KnowledgeImportCandidate"_qs; }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const KnowledgeImportCandidate&, const KnowledgeImportCandidate&) = default;
};

struct KnowledgeImportSourceFile {
    QString fileName{};

    friend bool operator==(const KnowledgeImportSourceFile&, const KnowledgeImportSourceFile&) = default;
};

struct KnowledgeImportBatchSource {
    QList<KnowledgeImportSourceFile> files{};

    friend bool operator==(const KnowledgeImportBatchSource&, const KnowledgeImportBatchSource&) = default;
};

// A batch keeps at most this many of the candidates the service sends. Each becomes a draft
// the user reads and edits one by one, so a few hundred is more than anyone reviews, while a
// service sending a hundred thousand would otherwise have them all held, drafted and listed.
inline constexpr qsizetype kMaxKeptImportCandidates = 500;

// One PDF import on the service: its candidates once extracted.
struct KnowledgeImportBatch {
    qint64 id = 0;
    KnowledgeImportBatchStatus status = KnowledgeImportBatchStatus::queued;
    // The first `kMaxKeptImportCandidates` the service sent, in its order.
    QList<KnowledgeImportCandidate> candidates{};
    // How many more the service sent than were kept.
    qsizetype candidatesLeftOut = 0;
    std::optional<QString> documentQuality{};
    QList<QString> warnings{};
    std::optional<qint64> extractedCount{};
    std::optional<KnowledgeImportBatchSource> source{};
    std::optional<QString> errorMessage{};
    std::optional<QDateTime> createdAt{};

    [[nodiscard]] static QString typeName() { return u"KnowledgeImportBatch"_qs; }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const KnowledgeImportBatch&, const KnowledgeImportBatch&) = default;
};

// The service storing reviewed candidates as knowledge items.
struct KnowledgeImportSaveAttempt {
    qint64 id = 0;
    KnowledgeImportSaveAttemptStatus status = KnowledgeImportSaveAttemptStatus::queued;
    qint64 insertedCount = 0;
    std::optional<QString> errorCode{};
    std::optional<QString> errorMessage{};

    [[nodiscard]] static QString typeName() { return u"KnowledgeImportSaveAttempt"_qs; }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const KnowledgeImportSaveAttempt&, const KnowledgeImportSaveAttempt&) = default;
};

} // namespace vantoro
