#include "app/AppIcon.h"
#include "app/FormProcedureTable.h"
#include "framework/MDITForm.h"
#include "platform/AppFolders.h"
#include "platform/Application.h"
#include "platform/InstanceSocket.h"
#include "platform/SingleInstance.h"
#include "shell/CommandLine.h"
#include "shell/MainFrame.h"
#include "shell/Settings.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

#include <memory>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Answered before the single-instance check and without a display.
    const QString reply = CommandLineReply(arguments);
    if (!reply.isEmpty()) {
        QTextStream(stdout) << reply;
        return 0;
    }
    SetApplicationNames();
    const QString dataFolder = ProgramDataFolder();
    const SingleInstanceLock instance(dataFolder);
    if (instance.heldElsewhere()) {
        // The running program opens the picture, or only comes to the front.
        const QCoreApplication handOver(argc, argv);
        HandToRunningInstance(dataFolder, CommandLineText(arguments, QDir::currentPath()));
        return 0;
    }
    // A data folder we cannot write to must not keep the program from starting.
    if (!instance.acquired()) {
        QTextStream(stderr) << "Pixaro: cannot use the data folder " << dataFolder << " (" << instance.problem()
                            << "); starting without the single-instance check, settings will not be saved\n";
    }
    QApplication app(argc, argv);
    // Listening before anything else, so that a later start never finds a killed run's socket.
    std::unique_ptr<InstanceListener> laterStarts;
    if (instance.acquired())
        laterStarts = std::make_unique<InstanceListener>(dataFolder);
    // The desktop entry and the theme icons are installed under this name.
    QGuiApplication::setDesktopFileName("pixaro");
    QApplication::setWindowIcon(AppIcon());
    ConfigureApplication();
    RegisterFormProcedures();

    MDITForm frame;
    QObject::connect(&frame, &MDITForm::closing, &frame, UnloadMainFrame);
    InstallTerminationHandler([&frame] { frame.close(); }, [] { SaveSettings(); });
    LoadMainFrame(frame);
    const QString commandLine = CommandLineText(QCoreApplication::arguments().mid(1), QDir::currentPath());
    QTimer::singleShot(0, &frame, [commandLine] { ActivateMainFrame(commandLine); });
    if (laterStarts)
        QObject::connect(laterStarts.get(), &InstanceListener::handedOver, &frame, TakeHandedCommandLine);
    return app.exec();
}
