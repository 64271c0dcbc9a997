#pragma once

#include "utils/file_chooser.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class DialogPresenter;

// What the file dialog asks for: its title and the name filter of the accepted extensions.
class FileChooserRequest final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The file chooser makes it")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QStringList nameFilters MEMBER m_nameFilters CONSTANT)

public:
    FileChooserRequest(QString title, const QStringList& extensions, QObject* parent = nullptr);

    // The dialog's answer as a local path; none for anything that is not a local file.
    [[nodiscard]] static std::optional<QString> localPathOf(const QVariant& answer);

private:
    QString m_title;
    QStringList m_nameFilters;
};

// Picks a file through the toolkit's file dialog, shown over the app's pages.
class DialogFileChooser final : public FileChooser {
public:
    explicit DialogFileChooser(DialogPresenter& dialogs);

    [[nodiscard]] QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override;

private:
    DialogPresenter& m_dialogs;
};

} // namespace vantoro
