#include "platform/preferences/json_file_preference_store.h"

#include "platform/preferences/salvage_copy.h"
#include "utils/bounded_json.h"
#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcPreferenceStore, "PreferenceStore")

namespace {

using Json = nlohmann::ordered_json;

Json toJson(const PreferenceValue& value)
{
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, QString>) {
                return v.toStdString();
            } else if constexpr (std::is_same_v<V, QStringList>) {
                Json list = Json::array();
                for (const QString& item : v)
                    list.push_back(item.toStdString());
                return list;
            } else {
                return v;
            }
        },
        value);
}

std::optional<PreferenceValue> fromJson(const Json& json)
{
    if (json.is_string())
        return QString::fromStdString(json.get<std::string>());
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number_integer())
        return json.get<qint64>();
    if (json.is_number_float())
        return json.get<double>();
    if (json.is_array()) {
        QStringList list;
        for (const Json& item : json) {
            if (!item.is_string())
                return std::nullopt;
            list.append(QString::fromStdString(item.get<std::string>()));
        }
        return list;
    }
    return std::nullopt;
}

Error storageError(const QString& message)
{
    return Error{makeFailure<StorageException>(message)};
}

} // namespace

JsonFilePreferenceStore::JsonFilePreferenceStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString JsonFilePreferenceStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/preferences.json"_qs;
}

Result<void> JsonFilePreferenceStore::load()
{
    if (m_document)
        return Ok{};
    QFile file(m_filePath);
    if (!file.exists()) {
        m_document = Json::object();
        return Ok{};
    }
    if (!file.open(QIODevice::ReadOnly))
        return storageError(u"Cannot read "_qs + m_filePath + u": "_qs + file.errorString());
    // A file too large to be the app's own is as unreadable as a damaged one.
    const QByteArray bytes = file.size() <= kMaxInputBytes ? file.readAll() : QByteArray();
    file.close();

    Result<Json> parsed = parseBoundedJson(bytes, u"The preferences file");
    Json document = parsed.ok() ? std::move(parsed).takeValue() : Json();
    if (!document.is_object()) {
        // Keep the unreadable file for inspection and start afresh rather than lock the
        // user out of every setting.
        const std::optional<QString> aside = moveToSalvageCopy(m_filePath);
        if (!aside)
            return storageError(u"Preferences file is not a JSON object and cannot be moved aside: "_qs + m_filePath);
        qCWarning(lcPreferenceStore) << "Preferences file was unreadable; moved to" << *aside;
        document = Json::object();
    }
    m_document = std::move(document);
    return Ok{};
}

Result<void> JsonFilePreferenceStore::save(const Json& document)
{
    const QFileInfo info(m_filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return storageError(u"Cannot create "_qs + info.absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return storageError(u"Cannot write "_qs + m_filePath + u": "_qs + file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const std::string text = document.dump(2);
    // The bytes sit in the file's buffer until the flush, and commit replaces the old file even
    // when that flush failed (a full disk): check it first and leave the old file in place.
    // Dropping the file uncommitted removes the partial copy.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.flush()
        || file.error() != QFileDevice::NoError || !file.commit())
        return storageError(u"Cannot write "_qs + m_filePath + u": "_qs + file.errorString());
    return Ok{};
}

Result<std::optional<PreferenceValue>> JsonFilePreferenceStore::value(const QString& key)
{
    if (auto loaded = load(); loaded.error())
        return *loaded.error();
    const auto it = m_document->find(key.toStdString());
    if (it == m_document->end() || it->is_null())
        return Ok{};
    auto converted = fromJson(*it);
    if (!converted)
        return Error{makeFailure<FormatException>(u"Preference holds a value of an unknown kind"_qs, key)};
    return Ok{std::move(converted)};
}

Result<void> JsonFilePreferenceStore::setValue(const QString& key, PreferenceValue value)
{
    if (auto loaded = load(); loaded.error())
        return loaded;
    Json updated = *m_document;
    updated[key.toStdString()] = toJson(value);
    // Memory follows the file only once the file has the change.
    if (auto saved = save(updated); saved.error())
        return saved;
    m_document = std::move(updated);
    return Ok{};
}

Result<void> JsonFilePreferenceStore::remove(const QString& key)
{
    if (auto loaded = load(); loaded.error())
        return loaded;
    if (!m_document->contains(key.toStdString()))
        return Ok{};
    Json updated = *m_document;
    updated.erase(key.toStdString());
    if (auto saved = save(updated); saved.error())
        return saved;
    m_document = std::move(updated);
    return Ok{};
}

Result<QStringList> JsonFilePreferenceStore::keys()
{
    if (auto loaded = load(); loaded.error())
        return *loaded.error();
    QStringList names;
    for (const auto& [name, unused] : m_document->items())
        names.append(QString::fromStdString(name));
    return Ok{names};
}

} // namespace vantoro
