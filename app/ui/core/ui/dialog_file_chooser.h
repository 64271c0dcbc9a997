#pragma once

#include "utils/file_chooser.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

namespace vantoro {

class DialogPresenter;
class PreferenceStore;

// What the file dialog asks for: its title, the name filter of the accepted extensions and the
// folder it opens in (none: the toolkit's own choice).
class FileChooserRequest final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The file chooser makes it")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QStringList nameFilters MEMBER m_nameFilters CONSTANT)
    Q_PROPERTY(QUrl folder MEMBER m_folder CONSTANT)

public:
    FileChooserRequest(QString title, const QStringList& extensions, QUrl folder = {}, QObject* parent = nullptr);

    // The dialog's answer as a local path; none for anything that is not a local file.
    [[nodiscard]] static std::optional<QString> localPathOf(const QVariant& answer);

private:
    QString m_title;
    QStringList m_nameFilters;
    QUrl m_folder;
};

// Picks a file through the toolkit's file dialog, shown over the app's pages; each dialog opens
// in the folder of the file picked last, from any screen.
class DialogFileChooser final : public FileChooser {
public:
    static constexpr auto kLastFolderKey = u"FILE_CHOOSER_LAST_FOLDER";

    DialogFileChooser(DialogPresenter& dialogs, PreferenceStore& preferences);

    [[nodiscard]] QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override;

private:
    [[nodiscard]] QUrl lastFolder();
    void rememberFolderOf(const QString& path);

    DialogPresenter& m_dialogs;
    PreferenceStore& m_preferences;
};

} // namespace vantoro
