#pragma once

#include "utils/page_navigator.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// A pushed page that stands in for an analysis screen not yet part of the app: it names the
// screen and can only be left.
class ResumeAnalysisPlaceholderPage final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the resume screens")
    Q_PROPERTY(QString screenName READ screenName CONSTANT)

public:
    ResumeAnalysisPlaceholderPage(QString screenName, PageNavigator& navigator, QObject* parent = nullptr)
        : QObject(parent)
        , m_screenName(std::move(screenName))
        , m_navigator(&navigator)
    {
    }

    [[nodiscard]] const QString& screenName() const { return m_screenName; }

    Q_INVOKABLE void goBack()
    {
        if (m_navigator)
            m_navigator->pop();
    }

private:
    QString m_screenName;
    QPointer<PageNavigator> m_navigator;
};

} // namespace vantoro
