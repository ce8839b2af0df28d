#include "app/FormProcedureTable.h"
#include "framework/MDITForm.h"
#include "platform/AppFolders.h"
#include "platform/Application.h"
#include "platform/SingleInstance.h"
#include "shell/CommandLine.h"
#include "shell/MainFrame.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char* argv[])
{
    SetApplicationNames();
    const SingleInstanceLock instance(ProgramDataFolder());
    if (!instance.acquired())
        return 0;
    QApplication app(argc, argv);
    ConfigureApplication();
    RegisterFormProcedures();

    MDITForm frame;
    QObject::connect(&frame, &MDITForm::closing, &frame, UnloadMainFrame);
    InstallTerminationHandler([&frame] { frame.close(); });
    LoadMainFrame(frame);
    const QString commandLine = CommandLineText(QCoreApplication::arguments().mid(1), QDir::currentPath());
    QTimer::singleShot(0, &frame, [commandLine] { ActivateMainFrame(commandLine); });
    return app.exec();
}
