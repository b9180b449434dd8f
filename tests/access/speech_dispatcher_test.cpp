// The spoken prompts once through the real speech-dispatcher: a server of the test's own, on a
// socket in the test's folder, whose only voice writes each text it is given into a file, so
// what the program said can be read back. Skipped, saying why, where the server is not
// installed or does not start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "app/operations/preferences.h"
#include "keyboard/spoken_keys.h"
#include "platform/speech.h"
#include "tests/support/running_program.h"

namespace {

constexpr const char* kGenericModule = "/usr/lib/speech-dispatcher-modules/sd_generic";

// The server's settings: one output module, the generic one, whose "synthesis" appends the
// text to said.txt, and ALSA's null device for the sound it would play.
void WriteServerSettings(const QDir& folder) {
    folder.mkpath("conf/modules");
    QFile settings(folder.filePath("conf/speechd.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(
        "AddModule \"recorder\" \"sd_generic\" \"recorder.conf\"\n"
        "DefaultModule recorder\n"
        "LanguageDefaultModule \"en\" \"recorder\"\n"
        "AudioOutputMethod \"alsa\"\n"
        "AudioALSADevice \"null\"\n");
    QFile module(folder.filePath("conf/modules/recorder.conf"));
    ASSERT_TRUE(module.open(QIODevice::WriteOnly));
    module.write(("GenericExecuteSynth \"echo \\'$DATA\\' >> " +
                  folder.filePath("said.txt").toStdString() + "\"\n" +
                  "AddVoice \"en\" \"MALE1\" \"plain\"\n")
                     .c_str());
}

QString Said(const QDir& folder) {
    QFile said(folder.filePath("said.txt"));
    return said.open(QIODevice::ReadOnly) ? QString::fromUtf8(said.readAll()) : QString();
}

struct RealSpeechDispatcher : testing::Test {
    QTemporaryDir scratch{QDir::tempPath() + "/sd-XXXXXX"};  // short: a socket path has a limit
    QProcess server;

    void SetUp() override {
        const QString program = QStandardPaths::findExecutable("speech-dispatcher");
        if (program.isEmpty()) GTEST_SKIP() << "speech-dispatcher is not installed";
        if (!QFile::exists(kGenericModule))
            GTEST_SKIP() << "speech-dispatcher's generic module is not installed";
        ASSERT_TRUE(scratch.isValid());
        const QDir folder(scratch.path());
        WriteServerSettings(folder);
        const QString socket = folder.filePath("speechd.sock");
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(program, {"--run-single", "--timeout", "0", "--communication-method",
                               "unix_socket", "--socket-path", socket, "--config-dir",
                               folder.filePath("conf"), "--log-dir", folder.path()});
        if (!server.waitForStarted(10000)) GTEST_SKIP() << "speech-dispatcher did not start";
        for (int wait = 0; wait < 100 && !QFile::exists(socket); ++wait) {
            if (server.state() == QProcess::NotRunning) break;
            QTest::qWait(100);
        }
        if (!QFile::exists(socket)) {
            GTEST_SKIP() << "speech-dispatcher did not open its socket: "
                         << server.readAll().toStdString();
        }
        // Read by speech-dispatcher's library when the program opens the speech.
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).toLocal8Bit().constData(), 1);
    }

    void TearDown() override {
        platform::CloseSpeech();
        unsetenv("SPEECHD_ADDRESS");
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(5000)) server.kill();
            server.waitForFinished(5000);
        }
    }
};

TEST_F(RealSpeechDispatcher, SaysTheLessonsFirstKeyAndItsFinger) {
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    SetPreference(run.w().settings.preferences, kSayTheKeys, true);
    run.ClickOn("cmdMenu(0)");
    run.ClickOn("cmdLearn(1)");
    run.ClickOn("cmdNext(1)");
    run.ClickOn("cmdNext(1)");
    ASSERT_EQ(run.w().input.expectedKey, 'a');
    const QDir folder(scratch.path());
    for (int wait = 0; wait < 100 && !Said(folder).contains("left little finger"); ++wait)
        QTest::qWait(100);
    EXPECT_EQ(platform::CurrentSpeechStatus().state, platform::SpeechState::kReady)
        << platform::CurrentSpeechStatus().problem;
    const QStringList lines = Said(folder).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << Said(folder).toStdString();
    EXPECT_EQ(lines[0].trimmed(), "a") << "the key, named by the service";
    EXPECT_EQ(lines[1].trimmed(), "left little finger");
}

}  // namespace
