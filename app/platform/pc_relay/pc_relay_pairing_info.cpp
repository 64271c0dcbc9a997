/*
 * Writes pairing addresses and reads them back strictly. The reader narrows the text step by step:
 * size and characters, URL shape, host rules, query keys, credentials, pin. It then writes the
 * address again from the parsed fields and compares it with the input, so writer and reader must
 * change together. Its own error texts are fixed and never repeat the input, which holds secrets.
 */
#include "platform/pc_relay/pc_relay_pairing_info.h"

#include "utils/format_error.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace vantoro {

namespace {

constexpr qsizetype kMaxPayloadUnits = 512;
constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kDelete = 127;

// The name a strict reader's messages give the address it reads.
QString subject(PcRelayWirePurpose purpose)
{
    return purpose == PcRelayWirePurpose::writtenTest ? u"Written-test"_qs : u"Interview"_qs;
}

Error uriError(PcRelayWirePurpose purpose, const QString& what)
{
    return formatError(subject(purpose) + u" pairing URI "_qs + what);
}

bool isPrintable(const QString& text)
{
    // Space (32) passes, while tab, newline and delete (127) do not. Units above 127 pass here and
    // are left to the later checks.
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar unit) { return unit.unicode() >= kFirstPrintable && unit.unicode() != kDelete; });
}

bool isSecret(const QString& text)
{
    // 32 bytes are 256 bits at 6 bits a character, which takes 43 characters; tokens and SHA-256
    // pins both have that size.
    static const QRegularExpression base64Url(u"^[A-Za-z0-9_-]{43}$"_qs);
    return base64Url.match(text).hasMatch();
}

constexpr QStringView kSchemePrefix = u"wss://";

// QUrl lowers the scheme's case and rewrites the host, so both are also read as written.
bool hasCanonicalShape(const QString& text, const QUrl& uri)
{
    // QUrl reports port -1 when none is written, so the port must be explicit even where a default
    // would do.
    return text.startsWith(kSchemePrefix) && uri.isValid() && uri.scheme() == u"wss"_qs && !uri.host().isEmpty() && uri.port() != -1
        && uri.userInfo().isEmpty() && !uri.hasFragment() && uri.path() == u"/"_qs;
}

// Each of the four keys exactly once, and nothing else.
bool hasExactKeys(const QUrlQuery& query)
{
    const auto items = query.queryItems(QUrl::FullyDecoded);
    // The total and the single counts work together: with v twice and pin missing there are still
    // four items, but the count for v is 2.
    if (items.size() != 4)
        return false;
    for (const QString& key : {u"v"_qs, u"purpose"_qs, u"token"_qs, u"pin"_qs}) {
        if (query.allQueryItemValues(key, QUrl::FullyDecoded).size() != 1)
            return false;
    }
    return true;
}

} // namespace

QUrl PcRelayPairingInfo::webSocketUri() const
{
    QUrl uri;
    uri.setScheme(u"wss"_qs);
    uri.setHost(host);
    uri.setPort(port);
    uri.setPath(u"/"_qs);
    return uri;
}

QString PcRelayPairingInfo::pairingAddress() const
{
    QUrlQuery query;
    // The order of these calls is part of the format, as parseSecure compares the whole text.
    query.addQueryItem(u"v"_qs, QString::number(protocolVersion));
    query.addQueryItem(u"purpose"_qs, wireValue(purpose));
    query.addQueryItem(u"token"_qs, token);
    query.addQueryItem(u"pin"_qs, certificatePin);
    QUrl uri = webSocketUri();
    uri.setQuery(query);
    return uri.toString(QUrl::FullyEncoded);
}

Result<PcRelayPairingInfo> PcRelayPairingInfo::parseSecure(const QString& text, PcRelayWirePurpose expected,
                                                           PcRelayHostRules rules)
{
    if (text.isEmpty() || text.size() > kMaxPayloadUnits || !isPrintable(text))
        return formatError(u"Invalid "_qs + subject(expected).toLower() + u" pairing payload"_qs);
    // Only spaces can be trimmed here among the ASCII characters, since control characters were
    // refused above.
    const QString trimmed = text.trimmed();
    const QUrl uri(trimmed, QUrl::StrictMode);
    if (!hasCanonicalShape(trimmed, uri))
        return uriError(expected, u"must use the canonical wss format"_qs);
    const qsizetype hostEnd = trimmed.indexOf(u':', kSchemePrefix.size());
    const QString writtenHost = trimmed.mid(kSchemePrefix.size(), hostEnd - kSchemePrefix.size());
    if (auto valid = rules.validate(writtenHost, uri.port()); valid.error())
        return *valid.error();
    const QUrlQuery query(uri);
    if (!hasExactKeys(query))
        return uriError(expected, u"has invalid query parameters"_qs);
    const QString token = query.queryItemValue(u"token"_qs, QUrl::FullyDecoded);
    // The namespace is spelled out because the member protocolVersion hides the free function of
    // that name here.
    if (query.queryItemValue(u"v"_qs, QUrl::FullyDecoded) != QString::number(vantoro::protocolVersion(expected))
        || query.queryItemValue(u"purpose"_qs, QUrl::FullyDecoded) != wireValue(expected) || !isSecret(token))
        return uriError(expected, u"has invalid credentials"_qs);
    const QString pin = query.queryItemValue(u"pin"_qs, QUrl::FullyDecoded);
    if (!isSecret(pin))
        return uriError(expected, u"has an invalid certificate pin"_qs);
    PcRelayPairingInfo info{
        .host = uri.host(),
        .port = uri.port(),
        .protocolVersion = vantoro::protocolVersion(expected),
        .purpose = expected,
        .token = token,
        .certificatePin = pin,
    };
    // Catches what the single checks let through, such as token written before purpose or a letter
    // given as a percent escape.
    if (info.pairingAddress() != trimmed)
        return uriError(expected, u"must use the canonical encoding"_qs);
    return Ok{std::move(info)};
}

} // namespace vantoro
