#include "ui/core/ui/dialog_file_chooser.h"

#include "platform/preferences/preference_store.h"
#include "utils/dialog_presenter.h"

#include <QDir>
#include <QFileInfo>

namespace vantoro {

namespace {

// "Files (*.pdf *.docx)": the dialog offers only what is accepted.
QString nameFilterOf(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.append(u"*."_qs + extension);
    return u"(%1)"_qs.arg(patterns.join(u' '));
}

} // namespace

FileChooserRequest::FileChooserRequest(QString title, const QStringList& extensions, QUrl folder, QObject* parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_nameFilters{nameFilterOf(extensions)}
    , m_folder(std::move(folder))
{
}

std::optional<QString> FileChooserRequest::localPathOf(const QVariant& answer)
{
    const QUrl url = answer.toUrl();
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return std::nullopt;
    return url.toLocalFile();
}

DialogFileChooser::DialogFileChooser(DialogPresenter& dialogs, PreferenceStore& preferences)
    : m_dialogs(dialogs)
    , m_preferences(preferences)
{
}

QCoro::Task<std::optional<QString>> DialogFileChooser::chooseFile(QString title, QStringList extensions)
{
    FileChooserRequest request(std::move(title), extensions, lastFolder());
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/core/ui/FileChooserDialog.qml"_qs),
                      .viewModel = &request};
    const QVariant answer = co_await m_dialogs.showDialog(std::move(route));
    std::optional<QString> path = FileChooserRequest::localPathOf(answer);
    if (path)
        rememberFolderOf(*path);
    co_return path;
}

QUrl DialogFileChooser::lastFolder()
{
    // A folder that went away since is left to the toolkit rather than opened empty.
    const auto stored = m_preferences.get<QString>(QString::fromUtf16(kLastFolderKey));
    if (!stored.ok() || !stored.value() || !QDir(*stored.value()).exists())
        return {};
    return QUrl::fromLocalFile(*stored.value());
}

void DialogFileChooser::rememberFolderOf(const QString& path)
{
    // Only a convenience: a store that refuses the write leaves the next dialog where it was.
    static_cast<void>(m_preferences.setValue(QString::fromUtf16(kLastFolderKey), QFileInfo(path).absolutePath()));
}

} // namespace vantoro
