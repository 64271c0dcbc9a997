#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantoro {

// What a picked file on disk is to the app, before a byte of it is read.
enum class FileIntake {
    accepted,
    empty, // no bytes to read: 0 bytes long, or gone since it was picked
    notAFile, // a folder, a device, a FIFO
    tooLarge,
};

// The app's one rule for each kind of file the user picks: the names it takes, with the
// content type each one travels as, and the largest size. The screen that picks a file
// checks it once there; later steps take their limits from here.
class FileIntakeRule {
public:
    struct Type {
        QString extension; // lower-case, without the dot
        QString contentType;
    };

    // A resume to import: PDF or DOCX, at most 8 MiB.
    [[nodiscard]] static const FileIntakeRule& resumeFile();
    // A document for the knowledge base: PDF, at most 8 MiB.
    [[nodiscard]] static const FileIntakeRule& knowledgePdf();
    // A screenshot of a job ad; its picture decides the type it is uploaded as.
    [[nodiscard]] static const FileIntakeRule& jdImage();

    // For the file dialog's filter.
    [[nodiscard]] QStringList extensions() const;
    [[nodiscard]] qint64 maxBytes() const { return m_maxBytes; }
    // By the name's extension, whatever its case and the white space around the name; none
    // for a name of another kind.
    [[nodiscard]] std::optional<QString> contentTypeOf(const QString& name) const;
    [[nodiscard]] bool acceptsName(const QString& name) const { return contentTypeOf(name).has_value(); }
    // The picked file's state on disk; its name is not looked at.
    [[nodiscard]] FileIntake check(const QString& path) const;
    [[nodiscard]] FileIntake checkSize(qint64 bytes) const;

private:
    FileIntakeRule(QList<Type> types, qint64 maxBytes);

    QList<Type> m_types;
    qint64 m_maxBytes;
};

} // namespace vantoro
