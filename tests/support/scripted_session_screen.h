#pragma once

#include "platform/overlay/desktop_overlay_client.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vantoro::test {

// Plays the running-session screen's side of the floating card on the main channel: the key
// follows the connection, the card's content is pushed whenever one of its fields changes, and
// the host's previous/next commands move the current question.
class ScriptedSessionScreen final : public QObject {
    Q_OBJECT

public:
    struct Pair {
        QString question;
        QString answer;
    };

    // The client must outlive the screen.
    explicit ScriptedSessionScreen(DesktopOverlayClient& client);
    ~ScriptedSessionScreen() override;

    void setConnected(bool connected);
    // A new pair becomes the current one, as when the screen follows new questions.
    void addPair(Pair pair);
    void setAnswer(int index, const QString& answer);
    void select(int index);

    [[nodiscard]] int currentIndex() const { return m_index; }
    [[nodiscard]] int pushes() const { return m_pushes; }

private:
    void handleCommand(const QString& action);
    void syncHotkey();
    void pushIfChanged();
    [[nodiscard]] OverlayContent content() const;

    DesktopOverlayClient& m_client;
    std::vector<Pair> m_pairs;
    int m_index = -1;
    bool m_connected = false;
    bool m_hotkeySent = false;
    std::optional<OverlayContent> m_pushed;
    int m_pushes = 0;
};

} // namespace vantoro::test
