/*
 * Tests the drive helpers: filtering a mount table down to drive folders, finding the drive that
 * holds a path among fake drives, and checking the real system list.
 */
#include "platform/Volumes.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

class TestVolumes : public PixaroTest
{
    Q_OBJECT

private slots:
    void mountFilter();
    void driveOf_data();
    void driveOf();
    void systemListStartsWithRoot();
};

void TestVolumes::mountFilter()
{
    // Only "/", "/home", the removable-media mount and the NFS share are expected to pass. Pseudo
    // filesystems, loop mounts, /boot/efi, fuse.other, /dev/shm and the duplicate "/home/" with
    // its trailing slash must all be dropped.
    const QList<MountEntry> mounts{
        {"/", "/dev/vda1", "ext4"},
        {"/proc", "proc", "proc"},
        {"/run/user/0", "tmpfs", "tmpfs"},
        {"/home", "/dev/vda2", "ext4"},
        {"/tmp", "tmpfs", "tmpfs"},
        {"/snap/core/1", "/dev/loop0", "squashfs"},
        {"/boot/efi", "/dev/vda3", "vfat"},
        {"/run/media/u/USB", "/dev/sdb1", "vfat"},
        {"/mnt/share", "server:/export", "nfs4"},
        {"/mnt/odd", "none", "fuse.other"},
        {"/home/", "/dev/vda2", "ext4"},
        {"/dev/shm", "/dev/shm", "ext4"},
    };
    QCOMPARE(FilterDriveMounts(mounts), QStringList({"/", "/home", "/run/media/u/USB", "/mnt/share"}));

    QList<MountEntry> many;
    // None of these 40 mounts is "/", yet the result holds 26 entries and starts with "/". So "/"
    // comes first even when absent, and the list stops at 26.
    for (int i = 0; i < 40; ++i)
        many.append({QString("/mnt/d%1").arg(i), QString("/dev/sd%1").arg(i), "ext4"});
    const QStringList drives = FilterDriveMounts(many);
    QCOMPARE(drives.size(), 26);
    QCOMPARE(drives.first(), QString("/"));
}

void TestVolumes::driveOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("drive");
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("plain folder") << "/usr/share"
                                  << "/";
    QTest::newRow("mount itself") << "/mnt/data"
                                  << "/mnt/data";
    QTest::newRow("inside mount") << "/mnt/data/Photos/a.jpg"
                                  << "/mnt/data";
    // With /mnt/data and /mnt/data/inner both drives, the longer matching drive wins.
    QTest::newRow("longest wins") << "/mnt/data/inner/x"
                                  << "/mnt/data/inner";
    // A match must end at a path component, so /mnt/database is not inside /mnt/data.
    QTest::newRow("not a component prefix") << "/mnt/database/x"
                                            << "/";
    // Empty and relative paths fall back to "/".
    QTest::newRow("empty") << ""
                           << "/";
    QTest::newRow("relative") << "mnt/data"
                              << "/";
}

void TestVolumes::driveOf()
{
    QFETCH(QString, path);
    QFETCH(QString, drive);
    // DriveOf is checked against the three drives given to FakeDrives.
    FakeDrives drives({"/", "/mnt/data", "/mnt/data/inner"});
    QCOMPARE(DriveOf(path), drive);
}

void TestVolumes::systemListStartsWithRoot()
{
    // The real mount list must be non-empty, start with "/", and contain nothing under /proc or
    // /sys.
    const QStringList drives = SystemDriveProvider().drives();
    QVERIFY(!drives.isEmpty());
    QCOMPARE(drives.first(), QString("/"));
    for (const QString& drive : drives)
        QVERIFY2(!drive.startsWith("/proc") && !drive.startsWith("/sys"), qPrintable(drive));
}

PIXARO_TEST_MAIN(TestVolumes)
#include "tst_volumes.moc"
