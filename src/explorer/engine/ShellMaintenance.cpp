#include "explorer/engine/ShellMaintenance.h"

#include "platform/text/Decimal.h"

#include <QProcess>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QtConcurrent/QtConcurrentRun>

namespace ExplorerEngine {

std::optional<QString> decodeStrictUtf8(const QByteArray& bytes) {
    // Stateless, so a multi-byte sequence cut off at the end is an error instead of waiting for more
    // input; a leading byte-order mark is kept as the character it encodes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

QString firstGraphemes(const QString& text, int count) {
    if (count <= 0) return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int taken = 0; taken < count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) return text;
        end = next;
    }
    return text.left(end);
}

MaintenanceResult maintenanceResultFromOutput(const LanguageTexts& title, const QByteArray& standardOutput,
                                                 const QByteArray& standardError, int status) {
    const QString joined = (decodeStrictUtf8(standardOutput).value_or(QString()) + u'\n' +
                            decodeStrictUtf8(standardError).value_or(QString()))
                               .trimmed();
    if (!joined.isEmpty()) return {title, firstGraphemes(joined, kMaintenanceDetailLength), status == 0};
    if (status != 0) {
        const QString code = Decimal::text(status);
        return {title,
                LanguageTexts(QStringLiteral("Exit code ") + code, QStringLiteral("退出码 ") + code,
                              QStringLiteral("結束代碼 ") + code, QStringLiteral("終了コード ") + code),
                false};
    }
    return {title,
            LanguageTexts(QStringLiteral("Completed successfully"), QStringLiteral("已成功完成"), QStringLiteral("已成功完成"),
                          QStringLiteral("正常に完了しました")),
            true};
}

LanguageTexts pastDeadlineDetail(const QString& executable, int deadlineMs) {
    const QString name = executable.mid(executable.lastIndexOf(u'/') + 1);
    const QString seconds = Decimal::text((deadlineMs + 999) / 1000);
    return LanguageTexts(name + QStringLiteral(" did not finish within ") + seconds + QStringLiteral(" s and was stopped"),
                         name + QStringLiteral(" 未在 ") + seconds + QStringLiteral(" 秒内完成，已被终止"),
                         name + QStringLiteral(" 未在 ") + seconds + QStringLiteral(" 秒內完成，已被終止"),
                         name + QStringLiteral(" が ") + seconds + QStringLiteral(" 秒以内に終わらなかったため停止しました"));
}

MaintenanceResult runShellMaintenanceBlocking(const QString& executable, const QStringList& arguments,
                                                 const LanguageTexts& title, int deadlineMs) {
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), QString::fromLatin1(kMaintenanceSearchPath));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // An empty standard input: a command that unexpectedly asks a question reads end-of-file and
    // goes on (or fails) instead of waiting for an answer nobody can give.
    process.setStandardInputFile(QProcess::nullDevice());

    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) return {title, process.errorString(), false};

    // QProcess drains both pipes while it waits, so a child writing megabytes cannot stall.
    if (!process.waitForFinished(deadlineMs < 0 ? -1 : deadlineMs) && process.state() != QProcess::NotRunning) {
        // A command that hangs (a stop job that never ends, a bus that does not answer) must not hold the
        // power tools, nor what waits for it, for good.
        process.kill();
        process.waitForFinished(-1);
        return {title, pastDeadlineDetail(executable, deadlineMs), false};
    }
    const QByteArray standardOutput = process.readAllStandardOutput();
    const QByteArray standardError = process.readAllStandardError();
    // A child killed by a signal reports the signal number as its status, never 0.
    int status = process.exitCode();
    if (process.exitStatus() == QProcess::CrashExit && status == 0) status = -1;
    return maintenanceResultFromOutput(title, standardOutput, standardError, status);
}

QFuture<MaintenanceResult> runShellMaintenance(const QString& executable, const QStringList& arguments,
                                                  const LanguageTexts& title, int deadlineMs) {
    return QtConcurrent::run([executable, arguments, title, deadlineMs] {
        return runShellMaintenanceBlocking(executable, arguments, title, deadlineMs);
    });
}

}  // namespace ExplorerEngine
