#include "framework/MDITForm.h"
#include "platform/AppFolders.h"
#include "platform/Application.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    SetApplicationNames();
    const SingleInstanceLock instance(ProgramDataFolder());
    if (!instance.acquired())
        return 0;
    QApplication app(argc, argv);
    ConfigureApplication();

    MDITForm frame;
    frame.setWindowTitle("Varnholt Pixaro");
    InstallTerminationHandler([&frame] { frame.close(); });
    frame.showMaximisedOnScreen();
    return app.exec();
}
