#pragma once

#include <QApplication>
#include <QTest>

// Makes the private HOME and XDG folders that CTest points the test at, and sets up the
// application as the program does.
void PrepareTestEnvironment();
void ConfigureTestApplication();

#define PIXARO_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        PrepareTestEnvironment();                                                                                      \
        QApplication app(argc, argv);                                                                                  \
        ConfigureTestApplication();                                                                                    \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
