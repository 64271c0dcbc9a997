/*
 * Keeps a list of questions and answers with a current one, and sends that one, along with a
 * hotkey's on/off state, to a desktop overlay client. The mutators change local state first and
 * then go through pushIfChanged or syncHotkey, which compare with what was sent last, so repeating
 * a state sends nothing.
 */
#include "support/scripted_session_screen.h"

#include "utils/detached.h"

namespace vantoro::test {

ScriptedSessionScreen::ScriptedSessionScreen(DesktopOverlayClient& client)
    : m_client(client)
{
    m_client.setCommandHandler([this](const QString& action) { handleCommand(action); });
    syncHotkey();
}

ScriptedSessionScreen::~ScriptedSessionScreen()
{
    // The handler holds this and the client outlives the screen, so a command arriving later would
    // call into a destroyed object.
    m_client.setCommandHandler({});
    runDetached(this, m_client.setHotkeyEnabled(false));
}

void ScriptedSessionScreen::setConnected(bool connected)
{
    m_connected = connected;
    syncHotkey();
}

void ScriptedSessionScreen::addPair(Pair pair)
{
    m_pairs.push_back(std::move(pair));
    m_index = static_cast<int>(m_pairs.size()) - 1;
    pushIfChanged();
}

void ScriptedSessionScreen::setAnswer(int index, const QString& answer)
{
    m_pairs.at(index).answer = answer;
    pushIfChanged();
}

void ScriptedSessionScreen::select(int index)
{
    if (m_pairs.empty())
        return;
    // With three pairs, "next" on index 2 asks for 3 and is clamped back to 2; the content is then
    // equal and nothing is pushed.
    m_index = std::clamp(index, 0, static_cast<int>(m_pairs.size()) - 1);
    pushIfChanged();
}

void ScriptedSessionScreen::handleCommand(const QString& action)
{
    if (action == u"prev")
        select(m_index - 1);
    else if (action == u"next")
        select(m_index + 1);
}

void ScriptedSessionScreen::syncHotkey()
{
    if (m_connected == m_hotkeySent)
        return;
    m_hotkeySent = m_connected;
    runDetached(this, m_client.setHotkeyEnabled(m_connected));
    if (m_connected) {
        // Forgetting the last push makes a new connection send the card even when its content is
        // unchanged.
        m_pushed.reset();
        pushIfChanged();
    }
}

// Any of the five fields, so the card never keeps an old total, live dot or question.
void ScriptedSessionScreen::pushIfChanged()
{
    const OverlayContent current = content();
    if (m_pushed == current)
        return;
    m_pushed = current;
    ++m_pushes;
    runDetached(this, m_client.updateContent(current));
}

OverlayContent ScriptedSessionScreen::content() const
{
    const int total = static_cast<int>(m_pairs.size());
    if (m_index < 0)
        return {.index = -1, .total = total, .question = {}, .answer = {}, .isLive = false};
    const Pair& pair = m_pairs.at(m_index);
    return {.index = m_index,
            .total = total,
            .question = pair.question,
            .answer = pair.answer,
            .isLive = m_index == total - 1};
}

} // namespace vantoro::test
