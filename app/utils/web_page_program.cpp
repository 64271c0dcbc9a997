/*
 * Prefers an executable in the running program's own directory and otherwise returns the path
 * fixed at build time.
 */
#include "utils/web_page_program.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vantoro {

QString webPageProgram()
{
    // The application object must exist by now, as the directory comes from it.
    const QString beside = QCoreApplication::applicationDirPath() + u"/vantoro-web"_qs;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QString::fromUtf8(VANTORO_WEB_PAGE_PROGRAM);
}

} // namespace vantoro
