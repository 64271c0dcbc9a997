#pragma once

#include "l10n/app_localizations.h"
#include "support/eventually.h"
#include "ui/qml_window.h"
#include "utils/page_navigator.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantoro::test {

// Counts the pages an editor closes; what it pushes is not looked at.
class PopCountingNavigator final : public PageNavigator {
public:
    void go(const QString& /*location*/, const QVariant& /*extra*/) override { }
    QCoro::Task<QVariant> pushLocation(QString /*location*/, QVariant /*extra*/) override { co_return QVariant(); }
    QCoro::Task<QVariant> push(PageRoute /*route*/) override { co_return QVariant(); }
    void pop(const QVariant& /*result*/) override { ++pops; }
    [[nodiscard]] QString location() const override { return {}; }
    [[nodiscard]] QString path() const override { return {}; }
    [[nodiscard]] bool canPop() const override { return true; }

    int pops = 0;
};

// A window in English with what the editor tests find, type and click in it.
class EditorWindow {
public:
    explicit EditorWindow(QSize size)
        : window(size)
    {
        EXPECT_TRUE(texts.apply(AppLocale::parse(u"en"_qs), window.engine()));
    }

    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        for (QQuickItem* found : window.findAll(name)) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }
    [[nodiscard]] bool visible(const QString& name) const { return item(name) != nullptr; }
    [[nodiscard]] QString textOf(const QString& name) const
    {
        const QQuickItem* found = item(name);
        return found ? found->property("text").toString() : u"(none)"_qs;
    }
    // The visible items of that name from top to bottom.
    [[nodiscard]] QList<QQuickItem*> column(const QString& name) const
    {
        QList<QQuickItem*> shown;
        for (QQuickItem* found : window.findAll(name)) {
            if (found->isVisible())
                shown.append(found);
        }
        std::sort(shown.begin(), shown.end(), [](const QQuickItem* a, const QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return shown;
    }
    void click(const QString& name)
    {
        QQuickItem* found = item(name);
        ASSERT_NE(found, nullptr) << name.toStdString();
        window.click(found);
    }
    // Types at the end of the field, as the keyboard does.
    static void typeInto(QQuickItem* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        field->setProperty("cursorPosition", field->property("length"));
        for (const QChar typed : text)
            QTest::keyClick(field->window(), typed.toLatin1());
    }
    void type(const QString& name, const QString& text) { typeInto(item(name), text); }
    void press(Qt::Key key) { QTest::keyClick(&window.window(), key); }
    // A tap on the dimmed page beside a dialog.
    void tapOutside() { QTest::mouseClick(&window.window(), Qt::LeftButton, {}, QPoint(4, 4)); }

    AppLocalizations texts;
    QmlWindow window;
};

} // namespace vantoro::test
