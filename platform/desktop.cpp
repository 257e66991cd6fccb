/*
 * Holds the process-wide Desktop, by default one that calls QDesktopServices and writes launcher
 * files. setDesktop can replace it. writeShortcutFile builds the Desktop Entry text, with
 * escapedValue for Name and Comment and quotedExec for Exec. It saves the file through QSaveFile,
 * marks it executable and throws Error naming the file on any failure.
 */
#include "desktop.h"

#include "errors.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDevice>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

class SystemDesktop final : public Desktop {
public:
    void openUrl(const QUrl &url) override { QDesktopServices::openUrl(url); }
    void writeShortcut(const Shortcut &shortcut) override { writeShortcutFile(shortcut); }
};

std::unique_ptr<Desktop> &current()
{
    // Created on the first call and kept for the process; setDesktop swaps the object it holds.
    static std::unique_ptr<Desktop> desktop = std::make_unique<SystemDesktop>();
    return desktop;
}

// Exec arguments are quoted with double quotes, inside which '"', '`', '$' and '\' are escaped;
// a literal '%' is doubled. The whole value then gets the string escaping of the format.
QString quotedExec(const QString &path)
{
    QString quoted;
    // Example: a$b becomes a\$b, then "a\$b" once quoted, and "a\\$b" after the final doubling at
    // the return.
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // Doubling '%' keeps a path character from reading as a field code such as %f.
    quoted.replace(u'%', u"%%"_s);
    quoted = u'"' + quoted + u'"';
    return quoted.replace(u'\\', u"\\\\"_s);
}

// Values of the format may not hold line breaks; they are written as escapes.
QString escapedValue(QString value)
{
    // Backslashes go first, so those added for \n, \r and \t are not doubled again.
    value.replace(u'\\', u"\\\\"_s);
    value.replace(u'\n', u"\\n"_s);
    value.replace(u'\r', u"\\r"_s);
    value.replace(u'\t', u"\\t"_s);
    return value;
}

} // namespace

Desktop &desktop() { return *current(); }

void setDesktop(std::unique_ptr<Desktop> desktop)
{
    // A null argument restores the real services, so desktop() always has an object to
    // dereference.
    current() = desktop ? std::move(desktop) : std::make_unique<SystemDesktop>();
}

QString desktopEntryText(const Shortcut &shortcut)
{
    return u"[Desktop Entry]\n"
           "Type=Application\n"
           "Name=%1\n"
           "Comment=%2\n"
           "Exec=%3\n"
           "Terminal=false\n"_s.arg(escapedValue(shortcut.name), escapedValue(shortcut.comment),
                                    quotedExec(shortcut.executable));
}

void writeShortcutFile(const Shortcut &shortcut)
{
    const QString path = QDir(shortcut.folder).filePath(shortcut.fileName);
    auto fail = [&](const QString &cause) {
        throw Error(u"Не удалось записать ярлык \"%1\": %2"_s.arg(QDir::toNativeSeparators(path), cause));
    };
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(shortcut.folder))
        fail(u"папка недоступна"_s);
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing launcher
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    file.write(desktopEntryText(shortcut).toUtf8());
    if (!file.commit())
        fail(file.errorString());
    // Adds execute permission for everyone and keeps the other permission bits.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                    | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

} // namespace platform
