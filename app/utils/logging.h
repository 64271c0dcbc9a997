#pragma once

#include <QLoggingCategory>

// Every log channel is silent until QT_LOGGING_RULES turns it on: the app installs no sink.
#define VANTORO_LOGGING_CATEGORY(name, channel) Q_LOGGING_CATEGORY(name, channel, QtFatalMsg)
