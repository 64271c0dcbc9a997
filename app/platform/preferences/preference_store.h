#pragma once

#include "utils/result.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace vantoro {

// The kinds of value a preference holds; each reads back with the kind it was written with.
using PreferenceValue = std::variant<QString, qint64, double, bool, QStringList>;

template<typename T>
concept PreferenceType = std::is_same_v<T, QString> || std::is_same_v<T, qint64> || std::is_same_v<
    T, double> || std::is_same_v<T, bool> || std::is_same_v<T, QStringList>;

// The device's key-value preferences. Reads of a missing key yield an empty `Ok`; a value
// of another kind is a format `Error`; a write the storage refuses is an `Error`.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    [[nodiscard]] virtual Result<std::optional<PreferenceValue>> value(const QString& key) = 0;
    [[nodiscard]] virtual Result<void> setValue(const QString& key, PreferenceValue value) = 0;
    // Removing a missing key succeeds.
    [[nodiscard]] virtual Result<void> remove(const QString& key) = 0;
    [[nodiscard]] virtual Result<QStringList> keys() = 0;

    template<PreferenceType T>
    [[nodiscard]] Result<std::optional<T>> get(const QString& key)
    {
        auto stored = value(key);
        if (stored.error())
            return *stored.error();
        const auto& found = stored.value();
        if (!found)
            return Ok{};
        if (const T* typed = std::get_if<T>(&*found))
            return Ok{std::optional<T>(*typed)};
        return Error{wrongKind(key)};
    }

    template<PreferenceType T>
    [[nodiscard]] Result<void> set(const QString& key, T value)
    {
        return setValue(key, PreferenceValue(std::move(value)));
    }

protected:
    PreferenceStore() = default;

private:
    [[nodiscard]] static Failure wrongKind(const QString& key);
};

} // namespace vantoro
