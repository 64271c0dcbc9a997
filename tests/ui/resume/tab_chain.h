#pragma once

#include "support/printers.h"
#include "ui/keyboard_focus.h"
#include "ui/qml_window.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro::test {

// Tab from the start of the window visits `chain` in order, and Backtab walks it back; every
// stop shows its focus ring.
inline void expectTabChain(QmlWindow& window, const QStringList& chain)
{
    EXPECT_EQ(tabThrough(window, chain, static_cast<int>(chain.size())), chain);
    for (qsizetype stop = chain.size() - 1; stop >= 0; --stop) {
        const QQuickItem* focused = window.window().activeFocusItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focusedName(window, chain), chain[stop]);
        EXPECT_TRUE(showsFocus(*focused)) << chain[stop].toStdString();
        QTest::keyClick(&window.window(), Qt::Key_Backtab);
        window.settle();
    }
}

} // namespace vantoro::test
