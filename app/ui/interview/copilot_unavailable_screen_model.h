#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class PageNavigator;

// The way out of a copilot feature this edition does not offer: home, with the pages that
// led here discarded, so going back cannot return to it.
class CopilotUnavailableScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The unavailable routes make it")

public:
    explicit CopilotUnavailableScreenModel(PageNavigator& navigator, QObject* parent = nullptr);

    Q_INVOKABLE void goHome();

private:
    // The page may outlive the router while it closes.
    QPointer<PageNavigator> m_navigator;
};

} // namespace vantoro
