#pragma once

#include <QString>

// The calls between the app and the web page program, on one channel in both directions.
namespace vantoro::web_page_protocol {

inline const QString channel = u"com.tervask.vantoro/web_page"_qs;

// App to program.
inline const QString open = u"open"_qs; // a `WebPageSetup` map
inline const QString place = u"place"_qs; // {window, x, y, width, height, screenX, screenY, visible}
inline const QString loadHtml = u"loadHtml"_qs; // {html}
inline const QString reload = u"reload"_qs; // nothing

// Program to app.
inline const QString message = u"message"_qs; // {message}: what the page's script posted
// {url, userInitiated}: a way off the page it did not take; userInitiated only right after the
// user pressed on the page.
inline const QString leave = u"leave"_qs;
inline const QString loaded = u"loaded"_qs; // {ok, error, code}

// The program's one argument names the descriptor of its end of the channel.
inline const QString channelFdArgument = u"--channel-fd"_qs;

} // namespace vantoro::web_page_protocol
