#pragma once

#include "utils/page_navigator.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

namespace vantoro {

class UrlLauncher;

// Shows pages of the product's web site above the current page, outside the route table.
class WebPageOpener {
public:
    WebPageOpener(PageNavigator& navigator, UrlLauncher& launcher, QUrl site, bool platformEmbeds);

    [[nodiscard]] PageRoute webPageRoute(const QString& title, const QUrl& address) const;
    // Completes when the page is closed.
    [[nodiscard]] QCoro::Task<QVariant> openWebPage(const QString& title, const QUrl& address) const;

private:
    PageNavigator& m_navigator;
    UrlLauncher& m_launcher;
    QUrl m_site;
    bool m_platformEmbeds;
};

} // namespace vantoro
