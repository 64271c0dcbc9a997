#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <string>

namespace vantoro::sandbox {

// A whole resume as the service keeps it: every section, two sections of the user's own and
// an avatar at `avatarUrl`. `variant` picks one of a few people, so records differ.
[[nodiscard]] nlohmann::ordered_json sandboxResumeDocument(int variant, const std::string& avatarUrl);

// The title the record of that document is listed under: its person and position.
[[nodiscard]] std::string sandboxResumeTitle(int variant);

// A resume with nothing filled in, as a new record starts.
[[nodiscard]] nlohmann::ordered_json emptyResumeDocument();

// The avatar's picture: a PNG of a few hundred bytes.
[[nodiscard]] QByteArray sandboxAvatarPng();

} // namespace vantoro::sandbox
