#include "ui/core/ui/dialog_file_chooser.h"

#include "utils/dialog_presenter.h"

#include <QUrl>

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

FileChooserRequest::FileChooserRequest(QString title, const QStringList& extensions, QObject* parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_nameFilters{nameFilterOf(extensions)}
{
}

std::optional<QString> FileChooserRequest::localPathOf(const QVariant& answer)
{
    const QUrl url = answer.toUrl();
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return std::nullopt;
    return url.toLocalFile();
}

DialogFileChooser::DialogFileChooser(DialogPresenter& dialogs)
    : m_dialogs(dialogs)
{
}

QCoro::Task<std::optional<QString>> DialogFileChooser::chooseFile(QString title, QStringList extensions)
{
    FileChooserRequest request(std::move(title), extensions);
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/core/ui/FileChooserDialog.qml"_qs),
                      .viewModel = &request};
    const QVariant answer = co_await m_dialogs.showDialog(std::move(route));
    co_return FileChooserRequest::localPathOf(answer);
}

} // namespace vantoro
