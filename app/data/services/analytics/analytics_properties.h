#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace vantoro {

// The properties of an analytics event: text keys in the order they were first set, each
// with a value of any kind (an invalid `QVariant` is "none"). Setting a key again replaces
// its value where it stands.
class AnalyticsProperties {
public:
    using Entry = std::pair<QString, QVariant>;

    AnalyticsProperties() = default;
    AnalyticsProperties(std::initializer_list<Entry> entries);

    void set(const QString& key, QVariant value);
    // Sets every entry of `other`, in its order.
    void setAll(const AnalyticsProperties& other);

    // Invalid when the key is absent.
    [[nodiscard]] QVariant value(const QString& key) const;
    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }

    friend bool operator==(const AnalyticsProperties&, const AnalyticsProperties&) = default;

private:
    QList<Entry> m_entries;
};

} // namespace vantoro
