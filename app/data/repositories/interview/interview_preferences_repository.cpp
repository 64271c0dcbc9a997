/*
 * Reads and writes the interview settings in the preference store, each under its own fixed key.
 * Simple values pass through the `read` and `write` helpers, which log the outcome; the address,
 * the instruction lists and the current instruction id have their own conversions. Getters with an
 * optional result report a value never saved as success with nothing in it, so callers can tell it
 * from a failure. The methods return tasks but wait for nothing: the store is called directly and
 * the work is done in one go.
 */
#include "data/repositories/interview/interview_preferences_repository.h"

#include "domain/models/interview/json_values.h"
#include "platform/preferences/preference_store.h"
#include "utils/bounded_json.h"
#include "utils/json_object_reader.h"
#include "utils/logging.h"

#include <QCryptographicHash>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcInterviewPreferencesRepository, "InterviewPreferencesRepository")

namespace {

// A stored value: its key and the words that name it in log lines.
struct Setting {
    // The name in the store. A changed key leaves values saved under the former one unread.
    QString key;
    QString words;
};

const Setting kSpeechLanguage{u"INTERVIEW_SPEECH_LANGUAGE"_qs, u"speech language"_qs};
const Setting kSilenceTimeout{u"INTERVIEW_SILENCE_TIMEOUT"_qs, u"silence timeout"_qs};
const Setting kModelTier{u"INTERVIEW_MODEL_TIER"_qs, u"model tier"_qs};
const Setting kKnowledgeBaseEnabled{u"INTERVIEW_KNOWLEDGE_BASE_ENABLED"_qs, u"knowledge base enabled"_qs};
const Setting kAutoJumpToNewQuestion{u"INTERVIEW_AUTO_JUMP_TO_NEW_QUESTION"_qs, u"auto jump to new question"_qs};
const Setting kLocalNetworkConnectionUrl{u"INTERVIEW_LOCAL_NETWORK_CONNECTION_URL"_qs,
                                         u"local network connection url"_qs};
// The doubled "INTERVIEW" is part of the key that lists are stored under, so it has to stay for
// them to be found.
const Setting kAnswerInstructions{u"INTERVIEW_INTERVIEW_ANSWER_INSTRUCTIONS"_qs, u"interview answer instructions"_qs};
const Setting kSimpleWrittenTestQuestionInstructions{u"INTERVIEW_SIMPLE_WRITTEN_TEST_QUESTION_INSTRUCTIONS"_qs,
                                                     u"simple written test question instructions"_qs};
const Setting kAlgoProgrammingLang{u"INTERVIEW_ALGO_PROGRAMMING_LANG"_qs, u"algo programming language"_qs};
const Setting kCurrentAnswerInstructionId{u"INTERVIEW_CURRENT_INTERVIEW_ANSWER_INSTRUCTION_ID"_qs,
                                          u"current interview answer instruction id"_qs};

// Stored in place of an id when the user has chosen the default prompt, so that this choice
// differs from having stored nothing. The getter and the setter of the current id translate it.
const QString kDefaultAnswerPromptMarkerText
    = QString::fromUtf16(InterviewPreferencesRepository::kDefaultAnswerPromptMarker);

template<typename T>
Result<T> warnOnError(Result<T> result, const QString& operation, const Setting& setting)
{
    // Logs a failure and hands the result on unchanged, so it can wrap a call in a return
    // statement.
    if (const Error* error = result.error())
        qCWarning(lcInterviewPreferencesRepository).noquote()
            << operation + setting.words + u": "_qs + error->error->toString();
    return result;
}

// Callers that pass a bare `Error` must name `T`, as it cannot be deduced from an error.
template<typename T>
Result<T> warnOnGetError(Result<T> result, const Setting& setting)
{
    return warnOnError(std::move(result), u"Failed to get "_qs, setting);
}

Result<void> warnOnSaveError(Result<void> result, const Setting& setting)
{
    return warnOnError(std::move(result), u"Failed to save "_qs, setting);
}

// The store's refusal of a write these two records depend on is reported in their own words.
Result<void> checkedWrite(Result<void> written, const Setting& setting)
{
    if (const Error* error = written.error()) {
        qCWarning(lcInterviewPreferencesRepository).noquote()
            << u"Preference store refused "_qs + setting.key + u": "_qs + error->error->toString();
        // The store's own reason stays in the log line above, and the caller gets a message naming
        // the setting. `warnOnSaveError`, wrapped around this, then logs that message too, so one
        // refused write leaves two warnings.
        return Error{makeFailure<StorageException>(u"Failed to save "_qs + setting.words)};
    }
    return written;
}

// Entries written before instructions had ids get one derived from their place and texts,
// so it stays the same across reads until the list is saved again.
QString legacyAnswerInstructionId(qsizetype position, const QString& name, const QString& description)
{
    // The zero characters keep the parts apart: without them, position 1 with name "2x" and
    // position 12 with name "x" would both begin "12x". The position gives two entries with equal
    // texts different ids.
    const QString source = QString::number(position) + QChar(u'\0') + name + QChar(u'\0') + description;
    const QByteArray digest = QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Twenty hex digits are 10 bytes of the digest, which makes an id of 27 characters with the
    // prefix.
    return u"legacy-"_qs + QString::fromLatin1(digest.left(20));
}

Result<InterviewAnswerInstruction> answerInstructionFromJson(const QString& text, qsizetype position)
{
    const Result<Json> parsed = parseBoundedJson(text.toUtf8(), u"interview answer instruction");
    if (const Error* error = parsed.error())
        return *error;
    const Json& json = parsed.value();
    if (!json.is_object())
        return Error{makeFailure<FormatException>(u"interview answer instruction must be an object"_qs)};

    JsonObjectReader reader(json, u"InterviewAnswerInstruction"_qs);
    // `text` returns a plain string, not a result, so trouble with either field can only come out
    // through `finish` at the end.
    const QString name = reader.text("name");
    const QString description = reader.text("description");
    std::optional<QString> id;
    // An id of another type, such as a number, counts as missing and does not fail the entry.
    if (const Json* storedId = reader.present("id"); storedId && storedId->is_string())
        id = QString::fromStdString(storedId->get_ref<const std::string&>());
    // A blank id is replaced as well, since it could not tell entries apart. Any other id is kept
    // as stored, with its surrounding spaces.
    if (!id || id->trimmed().isEmpty())
        id = legacyAnswerInstructionId(position, name, description);
    return reader.finish(InterviewAnswerInstruction(name, description, id));
}

QString answerInstructionToJson(const InterviewAnswerInstruction& instruction)
{
    // The id is written along with the texts, so the next read takes it from the entry and no
    // longer derives it from the position.
    const Json json{
        {"id", jsonText(instruction.id())},
        {"name", jsonText(instruction.name())},
        {"description", jsonText(instruction.description())},
    };
    return QString::fromStdString(json.dump());
}

QString portText(const QUrl& url)
{
    // `QUrl` gives -1 when the address names no port: 8080 is logged as "8080", -1 as "default".
    return url.port() < 0 ? u"default"_qs : QString::number(url.port());
}

template<typename T>
Result<std::optional<T>> read(PreferenceStore& preferences, const Setting& setting)
{
    // `T` must be the type the setting is saved with. A setting never saved is a success holding
    // an empty optional, and it is logged like any other value.
    auto stored = warnOnGetError(preferences.get<T>(setting.key), setting);
    if (stored.ok())
        qCDebug(lcInterviewPreferencesRepository).noquote()
            << u"Read "_qs + setting.words + u" from the preference store: "_qs + describe(stored.value());
    return stored;
}

template<typename T>
Result<void> write(PreferenceStore& preferences, const Setting& setting, T value)
{
    // The value is not moved into the store, as the log line below still needs it.
    auto written = warnOnSaveError(preferences.set(setting.key, value), setting);
    if (written.ok())
        qCDebug(lcInterviewPreferencesRepository).noquote()
            << u"Saved "_qs + setting.words + u": "_qs + describe(value);
    return written;
}

} // namespace

InterviewPreferencesRepository::InterviewPreferencesRepository(PreferenceStore& preferences)
    : m_preferences(preferences)
{
}

QCoro::Task<Result<std::optional<QString>>> InterviewPreferencesRepository::getSpeechLanguage()
{
    co_return read<QString>(m_preferences, kSpeechLanguage);
}

QCoro::Task<Result<void>> InterviewPreferencesRepository::saveSpeechLanguage(QString language)
{
    co_return write(m_preferences, kSpeechLanguage, std::move(language));
}

QCoro::Task<Result<std::optional<qint64>>> InterviewPreferencesRepository::getSilenceTimeout()
{
    // The number comes back as it was stored; neither this getter nor its setter checks a range,
    // so that is up to the caller.
    co_return read<qint64>(m_preferences, kSilenceTimeout);
}

QCoro::Task<Result<void>> InterviewPreferencesRepository::saveSilenceTimeout(qint64 timeout)
{
    co_return write(m_preferences, kSilenceTimeout, timeout);
}

QCoro::Task<Result<std::optional<QString>>> InterviewPreferencesRepository::getModelTier()
{
    // The id is not compared with the tiers on offer, so a caller must expect one that no longer
    // exists.
    co_return read<QString>(m_preferences, kModelTier);
}

QCoro::Task<Result<void>> InterviewPreferencesRepository::saveModelTier(QString tierId)
{
    co_return write(m_preferences, kModelTier, std::move(tierId));
}

QCoro::Task<Result<std::optional<bool>>> InterviewPreferencesRepository::getKnowledgeBaseEnabled()
{
    // The optional keeps "never saved" apart from a saved false; the default is the caller's to
    // choose.
    co_return read<bool>(m_preferences, kKnowledgeBaseEnabled);
}

QCoro::Task<Result<void>> InterviewPreferencesRepository::saveKnowledgeBaseEnabled(bool enabled)
{
    co_return write(m_preferences, kKnowledgeBaseEnabled, enabled);
}

QCoro::Task<Result<std::optional<bool>>> InterviewPreferencesRepository::getAutoJumpToNewQuestion()
{
    co_return read<bool>(m_preferences, kAutoJumpToNewQuestion);
}

QCoro::Task<Result<void>> InterviewPreferencesRepository::saveAutoJumpToNewQuestion(bool enabled)
{
    co_return write(m_preferences, kAutoJumpToNewQuestion, enabled);
}

QCoro::Task<Result<std::optional<QUrl>>> InterviewPreferencesRepository::getLocalNetworkConnectionUrl()
{
    // Does not use `read`, which would write the whole address to the debug log.
    const auto stored = m_preferences.get<QString>(kLocalNetworkConnectionUrl.key);
    if (const Error* error = stored.error())
        co_return warnOnGetError<std::optional<QUrl>>(*error, kLocalNetworkConnectionUrl);
    if (!stored.value())
        co_return Ok{};
    // Strict mode refuses malformed text, where the default mode would try to repair it and could
    // yield another address than the one saved.
    QUrl url(*stored.value(), QUrl::StrictMode);
    if (!url.isValid()) {
        // The stored text stays out of the message: addresses are not written to logs whole.
        co_return warnOnGetError<std::optional<QUrl>>(
            Error{makeFailure<FormatException>(u"The stored local network connection url is not an address"_qs)},
            kLocalNetworkConnectionUrl);
    }
    co_return Ok{std::optional<QUrl>(std::move(url))};
}

QCoro::Task<Result<void>> InterviewPreferencesRepository::saveLocalNetworkConnectionUrl(QUrl url)
{
    // Fully encoded text is what the strict parse in the getter accepts: a space in the path, for
    // example, is stored as "%20".
    auto written = warnOnSaveError(m_preferences.set(kLocalNetworkConnectionUrl.key, url.toString(QUrl::FullyEncoded)),
                                   kLocalNetworkConnectionUrl);
    // Only host and port are logged; the path and query stay out.
    if (written.ok())
        qCDebug(lcInterviewPreferencesRepository).noquote()
            << u"Saved local network connection url for "_qs + url.host() + u':' + portText(url);
    co_return written;
}

QCoro::Task<Result<QList<InterviewAnswerInstruction>>> InterviewPreferencesRepository::getInterviewAnswerInstructions()
{
    const auto stored = m_preferences.get<QStringList>(kAnswerInstructions.key);
    if (const Error* error = stored.error())
        co_return warnOnGetError<QList<InterviewAnswerInstruction>>(*error, kAnswerInstructions);
    // A list never saved reads as an empty one, so callers cannot tell the two apart.
    const QStringList texts = stored.value().value_or(QStringList());
    QList<InterviewAnswerInstruction> instructions;
    instructions.reserve(texts.size());
    for (qsizetype position = 0; position < texts.size(); ++position) {
        // One unreadable entry fails the whole read, so a caller never takes a shortened list for
        // the full one. The position counts from 0 and goes into the id of entries stored without
        // one.
        auto instruction = answerInstructionFromJson(texts.at(position), position);
        if (const Error* error = instruction.error())
            co_return warnOnGetError<QList<InterviewAnswerInstruction>>(*error, kAnswerInstructions);
        instructions.append(instruction.value());
    }
    co_return Ok{std::move(instructions)};
}

QCoro::Task<Result<void>>
InterviewPreferencesRepository::saveInterviewAnswerInstructions(QList<InterviewAnswerInstruction> instructions)
{
    QStringList texts;
    texts.reserve(instructions.size());
    for (const InterviewAnswerInstruction& instruction : instructions)
        texts.append(answerInstructionToJson(instruction));
    // The whole list is replaced under one key. `texts` is moved away here, so the log line below
    // describes `instructions`.
    auto written = warnOnSaveError(
        checkedWrite(m_preferences.set(kAnswerInstructions.key, std::move(texts)), kAnswerInstructions),
        kAnswerInstructions);
    if (written.ok())
        qCDebug(lcInterviewPreferencesRepository).noquote()
            << u"Saved interview answer instructions: "_qs + describe(instructions);
    co_return written;
}

QCoro::Task<Result<std::optional<QString>>> InterviewPreferencesRepository::getCurrentInterviewAnswerInstructionId()
{
    auto stored
        = warnOnGetError(m_preferences.get<QString>(kCurrentAnswerInstructionId.key), kCurrentAnswerInstructionId);
    // Three outcomes are possible: nothing stored gives an empty optional, the marker gives an
    // empty string, and anything else is the id itself. An empty optional never equals the marker,
    // so it passes through below.
    if (stored.ok() && stored.value() == kDefaultAnswerPromptMarkerText)
        co_return Ok{std::optional<QString>(QString())};
    co_return stored;
}

QCoro::Task<Result<void>>
InterviewPreferencesRepository::saveCurrentInterviewAnswerInstructionId(std::optional<QString> id)
{
    // No id means the default prompt and is stored as the marker. It therefore reads back as an
    // empty string and not as an empty optional, which is left for users who never chose.
    auto written = warnOnSaveError(
        checkedWrite(m_preferences.set(kCurrentAnswerInstructionId.key, id.value_or(kDefaultAnswerPromptMarkerText)),
                     kCurrentAnswerInstructionId),
        kCurrentAnswerInstructionId);
    if (written.ok())
        qCDebug(lcInterviewPreferencesRepository).noquote()
            << u"Saved current interview answer instruction id: "_qs + describe(id);
    co_return written;
}

QCoro::Task<Result<QList<SimpleWrittenTestQuestionInstruction>>>
InterviewPreferencesRepository::getSimpleWrittenTestQuestionInstructions()
{
    const auto stored = m_preferences.get<QStringList>(kSimpleWrittenTestQuestionInstructions.key);
    if (const Error* error = stored.error())
        co_return warnOnGetError<QList<SimpleWrittenTestQuestionInstruction>>(*error,
                                                                              kSimpleWrittenTestQuestionInstructions);
    QList<SimpleWrittenTestQuestionInstruction> instructions;
    for (const QString& text : stored.value().value_or(QStringList())) {
        auto instruction = SimpleWrittenTestQuestionInstruction::fromJsonText(text);
        // Unlike the answer instructions, an unreadable entry is left out with a warning and the
        // others are kept: of five entries with a broken third, four are returned in their order.
        if (const Error* error = instruction.error()) {
            qCWarning(lcInterviewPreferencesRepository).noquote()
                << u"Skipped an unreadable simple written test question instruction: "_qs + error->error->toString();
            continue;
        }
        instructions.append(instruction.value());
    }
    co_return Ok{std::move(instructions)};
}

QCoro::Task<Result<void>> InterviewPreferencesRepository::saveSimpleWrittenTestQuestionInstructions(
    QList<SimpleWrittenTestQuestionInstruction> instructions)
{
    QStringList texts;
    texts.reserve(instructions.size());
    for (const SimpleWrittenTestQuestionInstruction& instruction : instructions)
        texts.append(instruction.toJsonText());
    // Written without `checkedWrite`, so a caller sees the store's own error here.
    auto written = warnOnSaveError(m_preferences.set(kSimpleWrittenTestQuestionInstructions.key, std::move(texts)),
                                   kSimpleWrittenTestQuestionInstructions);
    if (written.ok())
        qCDebug(lcInterviewPreferencesRepository).noquote()
            << u"Saved simple written test question instructions: "_qs + describe(instructions);
    co_return written;
}

QCoro::Task<Result<WrittenTestAlgoProgrammingLang>> InterviewPreferencesRepository::getAlgoProgrammingLang()
{
    const auto stored = read<QString>(m_preferences, kAlgoProgrammingLang);
    // `read` has already logged the failure, so it is only passed on.
    if (const Error* error = stored.error())
        co_return *error;
    // The stored text is matched against the same `describe` text that the setter writes. Those
    // texts are thus a storage format: if one changes, values saved earlier no longer match.
    for (const WrittenTestAlgoProgrammingLang lang : kWrittenTestAlgoProgrammingLangs) {
        if (stored.value() == describe(lang))
            co_return Ok{lang};
    }
    // Reached when nothing was saved or the text matches no language; both give Python without a
    // warning.
    co_return Ok{WrittenTestAlgoProgrammingLang::python};
}

QCoro::Task<Result<void>> InterviewPreferencesRepository::saveAlgoProgrammingLang(WrittenTestAlgoProgrammingLang lang)
{
    co_return write(m_preferences, kAlgoProgrammingLang, describe(lang));
}

} // namespace vantoro
