#include "main/entry_points.h"
#include "platform/channels/local_messenger_pair.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(u"Tervask"_qs);
    QGuiApplication::setOrganizationDomain(u"tervask.com"_qs);
    QGuiApplication::setApplicationName(u"Vantoro"_qs);
    QGuiApplication::setApplicationDisplayName(u"Vantoro"_qs);

    vantoro::LocalMessengerPair mainChannels;
    QQuickView mainWindow;
    mainWindow.setTitle(u"Vantoro"_qs);
    mainWindow.resize(1280, 832);

    QCoro::connect(vantoro::entry::main({mainWindow, mainChannels.appSide()}), &mainWindow,
                   [&mainWindow] { mainWindow.show(); });

    return QGuiApplication::exec();
}
