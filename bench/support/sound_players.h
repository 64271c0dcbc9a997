#pragma once

#include <QProcess>

#include <array>
#include <memory>

namespace vantoro::bench {

// Noise playing into both outputs of the sound server that scripts/bench starts, each its own
// (white into the speakers, pink into the microphone's feed), made by sox and played by pacat.
class SoundPlayers {
public:
    SoundPlayers() = default;
    ~SoundPlayers();
    SoundPlayers(const SoundPlayers&) = delete;
    SoundPlayers& operator=(const SoundPlayers&) = delete;

    // Whether a server answers and both players run.
    [[nodiscard]] bool start();

private:
    std::array<std::unique_ptr<QProcess>, 4> m_processes;
};

} // namespace vantoro::bench
