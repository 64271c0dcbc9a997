#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

namespace vantoro {

class WebPageOpener;

// The terms of use and the privacy policy: pages of the product's web site, opened in
// the app's web page above the current page. Nothing waits for them to close.
class AgreementDocuments : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given to the pages that ask for consent")

public:
    static constexpr QStringView termsPath = u"/agreement";
    static constexpr QStringView privacyPath = u"/agreement_privacy";

    AgreementDocuments(const WebPageOpener& opener, QUrl site, QObject* parent = nullptr);

    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();

    // In the language shown at the time of asking.
    [[nodiscard]] static QString termsTitle();
    [[nodiscard]] static QString privacyTitle();
    [[nodiscard]] QUrl addressOf(QStringView path) const;

private:
    void open(const QString& title, QStringView path);

    const WebPageOpener& m_opener;
    QUrl m_site;
};

} // namespace vantoro
