// The serial ports of the workstation: the device chosen for each COM port, kept in the
// workstation's settings file on drive C, and where a port goes when none is chosen.
#include "platform/files.h"
#include "platform/porte_seriali.h"
#include "support/temp_drives.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace velmo;

namespace {

struct Ambiente {
    explicit Ambiente(const char* nome) : nome_(nome), prima_(qgetenv(nome)), c_(qEnvironmentVariableIsSet(nome)) {}
    ~Ambiente() {
        if (c_)
            qputenv(nome_, prima_);
        else
            qunsetenv(nome_);
    }
    const char* nome_;
    QByteArray prima_;
    bool c_;
};

TEST(PorteSeriali, TheChoiceIsKeptPerPortAndTheOthersKeepTheirDefault) {
    velmo::testing::TempDrives drives;
    Ambiente com2("VELMO_COM2");
    qputenv("VELMO_COM2", "/tmp/com2.txt");
    // Nothing chosen: the environment, else the host's serial port of the same order.
    EXPECT_EQ(porte::dispositivo(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(porte::dispositivo(2), QStringLiteral("/tmp/com2.txt"));
    EXPECT_EQ(porte::dispositivo(9), QStringLiteral("/dev/ttyS8"));
    EXPECT_EQ(porte::dispositivoImpostato(1), QString());

    ASSERT_TRUE(porte::impostaDispositivo(1, QStringLiteral(" /dev/ttyUSB0 ")));
    ASSERT_TRUE(porte::impostaDispositivo(2, QStringLiteral("/home/negozio/scontrini.txt")));
    EXPECT_EQ(drives.readFile(porte::fileImpostazioni()),
              QByteArray("COM1=/dev/ttyUSB0\r\nCOM2=/home/negozio/scontrini.txt\r\n"));
    // The choice wins over the environment.
    EXPECT_EQ(porte::dispositivo(1), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(porte::dispositivo(2), QStringLiteral("/home/negozio/scontrini.txt"));
    EXPECT_EQ(porte::dispositivo(3), QStringLiteral("/dev/ttyS2"));

    // An empty choice gives the port back to its default; the other port stays.
    ASSERT_TRUE(porte::impostaDispositivo(2, QString()));
    EXPECT_EQ(porte::dispositivo(2), QStringLiteral("/tmp/com2.txt"));
    EXPECT_EQ(drives.readFile(porte::fileImpostazioni()), QByteArray("COM1=/dev/ttyUSB0\r\n"));

    // A file written by hand: spaces, lower case, lines that name no port are passed over.
    drives.writeFile(porte::fileImpostazioni(), "# cassa\r\ncom3 = /dev/ttyACM0\r\nCOMX=/dev/null\r\nCOM12=/x\r\n");
    EXPECT_EQ(porte::dispositivo(3), QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(porte::dispositivo(1), QStringLiteral("/dev/ttyS0"));
}

TEST(PorteSeriali, WhatCannotBeAPortIsRefusedAndNothingIsWritten) {
    velmo::testing::TempDrives drives;
    struct Caso {
        int porta;
        const char* dispositivo;
    } casi[] = {{0, "/dev/ttyS0"}, {10, "/dev/ttyS0"}, {1, "/dev/tty\nS0"}, {1, "a=b"}};
    for (const Caso& c : casi) {
        EXPECT_FALSE(porte::impostaDispositivo(c.porta, QString::fromLatin1(c.dispositivo))) << c.porta << c.dispositivo;
        EXPECT_FALSE(files::fileExists(porte::fileImpostazioni())) << c.dispositivo;
    }
    EXPECT_EQ(porte::dispositivo(0), QString());
    EXPECT_EQ(porte::dispositivo(10), QString());
    // A drive C that cannot take the file: the choice is not reported as made.
    ASSERT_TRUE(QDir(drives.host(QStringLiteral("C:\\"))).mkpath(QStringLiteral("REGCASSA.velmo")));
    EXPECT_FALSE(porte::impostaDispositivo(1, QStringLiteral("/dev/ttyUSB0")));
}

} // namespace
