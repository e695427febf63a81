// The help manager's calls and the window procedure of a help instance.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/help/Help.h"
#include "platform/help/HelpViewer.h"
#include "platform/pmhelp.h"
#include "platform/pmnls.h"
#include "platform/pmtest.h"
#include "platform/pmwin.h"

namespace {

// Names the window class that ties each help instance's window to HelpInstanceProc; it must be
// registered before the window is created.
constexpr char InstanceClass[] = "HelpManagerInstance";

// Far beyond any real library; stops a stray huge file from being read whole.
constexpr qint64 MaxLibraryBytes = 64 * 1024 * 1024;

// The folders a relative library name is looked for in, in order: beside
// the program, where the build tree keeps it; ../share/quizzle/, where an
// installed program finds it wherever the tree was moved; and quizzle/ in
// the desktop's data folders ($XDG_DATA_HOME, $XDG_DATA_DIRS: /usr/local/share,
// /usr/share), for a program started from elsewhere.
QStringList LibraryFolders()
{
    // applicationDirPath needs an application object. Without one the running binary's link is
    // resolved and its last part cut off, so /opt/q/bin/app gives /opt/q/bin.
    QString dir;
    if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    else
        dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    QStringList folders{dir, QDir::cleanPath(QDir(dir).filePath(QStringLiteral("../share/quizzle")))};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder = QDir::cleanPath(QDir(data).filePath(QStringLiteral("quizzle")));
        // The share folder beside the program can also be one of the data folders: a program in
        // /usr/bin gives /usr/share/quizzle both ways. It is kept once, at its earlier place in
        // the order.
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

// An absolute name is taken as it is; a relative one is the first found in
// LibraryFolders, or empty.
QString LibraryPath(const char* name)
{
    const QString file = QFile::decodeName(name);
    if (QFileInfo(file).isAbsolute())
        return file;
    for (const QString& folder : LibraryFolders()) {
        const QString path = QDir(folder).filePath(file);
        // isFile passes over a folder that happens to have the library's name, so the search goes
        // on to the next place.
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// "Quizzle.HLP" in German is "Quizzle.de.HLP", where it can be read; the
// English library otherwise.
QString LanguageLibraryName(const char* name)
{
    const QString file = QFile::decodeName(name);
    const QString language = QString::fromUtf8(WinNlsQueryLanguage());
    // A name with no dot (-1) or only a leading one (0) has no extension to put the language
    // before, and neither has one whose last dot lies in a folder name, as in "lib.d/Quizzle". An
    // empty result tells the caller not to try a translation.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    if (language == QLatin1String("en") || dot <= 0 || file.lastIndexOf(QLatin1Char('/')) > dot)
        return {};
    return file.left(dot) + QLatin1Char('.') + language + file.mid(dot);
}

// False covers a file that is absent, too large, unreadable or not parsed; the parser's message is
// dropped. An empty path, which LibraryPath gives for a library it didn't find, fails at the open.
bool ReadLibraryFile(const QString& path, help::Library& library)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxLibraryBytes)
        return false;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so only this test tells a short read from a
    // whole file.
    if (file.error() != QFileDevice::NoError)
        return false;
    std::string error;
    return help::ReadLibrary(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), library, error);
}

// Answers 0 when a panel is shown or queued and an HMERR code otherwise. A null mp1 asks for the
// panel on using help, where panel 0 means that the library names none.
ULONG DisplayHelp(help::Instance& instance, MPARAM mp1, MPARAM mp2)
{
    if (mp1 == nullptr) {
        const uint16_t usingHelp = instance.library.usingHelpPanel;
        return usingHelp != 0 && help::ShowPanel(instance, usingHelp, "help using") ? 0 : HMERR_RES_NOT_FOUND;
    }
    if (LONGFROMMP(mp2) != HM_RESOURCEID)
        return HMERR_RES_NOT_FOUND;  // the library has no panel names
    const ULONG id = LONGFROMMP(mp1);
    return help::ShowPanel(instance, id, "help panel " + std::to_string(id)) ? 0 : HMERR_RES_NOT_FOUND;
}

// Goes from the active window to its id, from the id to the help table entry, and from there to
// the general panel. Having no window, or no entry with such a panel, gives a different code from
// having no table at all.
ULONG ExtendedHelp(help::Instance& instance)
{
    const HWND app = help::ActiveWindow(instance);
    if (app == 0)
        return HMERR_INVALID_QUERY_APP_WND;
    if (!instance.table)
        return HMERR_NO_HELP_TABLE;
    const HELPTABLEENTRY* entry = help::FindHelpTableEntry(instance, WinQueryWindowUShort(app, QWS_ID));
    if (!entry || entry->idExtPanel == 0)
        return HMERR_INVALID_QUERY_APP_WND;
    const ULONG panel = entry->idExtPanel;
    return help::ShowPanel(instance, panel, "help general " + std::to_string(panel)) ? 0 : HMERR_RES_NOT_FOUND;
}

// The application names its keys panel when asked; a frame asks its client.
ULONG KeysHelp(help::Instance& instance)
{
    const HWND app = help::ActiveWindow(instance);
    if (app == 0)
        return HMERR_INVALID_QUERY_APP_WND;
    const HWND client = WinWindowFromID(app, FID_CLIENT);
    // The panel number is the low 16 bits of the reply, and 0 means that the application has none
    // to offer.
    const ULONG panel = SHORT1FROMMR(WinSendMsg(client ? client : app, HM_QUERY_KEYS_HELP, nullptr, nullptr));
    if (panel == 0)
        return HMERR_RES_NOT_FOUND;
    return help::ShowPanel(instance, panel, "help keys " + std::to_string(panel)) ? 0 : HMERR_RES_NOT_FOUND;
}

// The instance is looked up by handle on each message. While WinCreateWindow is still running, and
// after RemoveInstance, there is none to find, so those messages get the default handling.
MRESULT HelpInstanceProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    help::Instance* instance = help::FindInstance(hwnd);
    if (!instance)
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
    case HM_DISPLAY_HELP:
        return MRFROMLONG(DisplayHelp(*instance, mp1, mp2));
    case HM_EXT_HELP:
        return MRFROMLONG(ExtendedHelp(*instance));
    case HM_KEYS_HELP:
        return MRFROMLONG(KeysHelp(*instance));
    case HM_HELP_INDEX:
        help::ShowIndex(*instance);
        return MRFROMLONG(0);
    case HM_HELP_CONTENTS:
        help::ShowContents(*instance);
        return MRFROMLONG(0);
    case HM_SET_ACTIVE_WINDOW:
        // The handle is stored unchecked; ActiveWindow tests that the window still exists each
        // time it is used, and falls back to the associated windows.
        instance->active = HWNDFROMMP(mp1);
        return MRFROMLONG(0);
    case HM_DISMISS_WINDOW:
        // ViewerOf first carries out requests still waiting for the screen, so a panel asked for
        // earlier can't appear after the dismissal.
        if (help::Viewer* viewer = help::ViewerOf(hwnd))
            viewer->hide();
        return MRFROMLONG(0);
    case WM_DESTROY:
        // The returned pointer is dropped at once, which frees the instance, so `instance` must
        // not be used after this. The default handling below needs only the message's own
        // arguments.
        help::RemoveInstance(hwnd);
        break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

// Failures return 0 with the reason in ulReturnCode, except for a null structure, which has
// nowhere to put one. The instance is owned locally until its window exists, so an early return
// frees it and leaves nothing registered.
HWND WinCreateHelpInstance(HAB hab, HELPINIT* phinitHMInitStructure)
{
    HELPINIT* init = phinitHMInitStructure;
    if (!init)
        return 0;
    if (pmtest::ShouldFail("WinCreateHelpInstance")) {
        init->ulReturnCode = HMERR_LOAD_DLL;
        return 0;
    }
    auto instance = std::make_unique<help::Instance>();

    // The program gives its help table as a resource id: 0xFFFF in the high half.
    const auto table = reinterpret_cast<uintptr_t>(init->phtHelpTable);
    if (table != 0) {
        // 0xFFFF0007 asks for table 7. A value with anything else above the low 16 bits is
        // refused, not followed as a pointer. A null table is accepted, and general help then
        // answers HMERR_NO_HELP_TABLE.
        instance->table = (table >> 16) == 0xFFFF ? FindHelpTable(static_cast<ULONG>(table & 0xFFFF)) : nullptr;
        if (!instance->table) {
            init->ulReturnCode = HMERR_NO_HELP_TABLE;
            return 0;
        }
    }

    if (!init->pszHelpLibraryName || !*init->pszHelpLibraryName) {
        init->ulReturnCode = HMERR_OPEN_LIB_FILE;
        return 0;
    }
    const QString translated = LanguageLibraryName(init->pszHelpLibraryName);
    QString path = translated.isEmpty() ? QString() : LibraryPath(QFile::encodeName(translated).constData());
    // The translation is read into a library of its own, so a failed attempt leaves nothing behind
    // in the instance before the untranslated file is tried.
    help::Library inLanguage;
    if (!path.isEmpty() && ReadLibraryFile(path, inLanguage))
        instance->library = std::move(inLanguage);
    else if (path = LibraryPath(init->pszHelpLibraryName); !ReadLibraryFile(path, instance->library)) {
        init->ulReturnCode = HMERR_OPEN_LIB_FILE;
        return 0;
    }
    instance->libraryPath = path.toStdString();
    instance->title = init->pszHelpWindowTitle ? init->pszHelpWindowTitle : "";

    if (!WinRegisterClass(hab, InstanceClass, HelpInstanceProc, 0, 0)) {
        init->ulReturnCode = HMERR_LOAD_DLL;
        return 0;
    }
    // The window has no size and no visible style; it serves only as the handle that help messages
    // are sent to.
    const HWND hwnd =
        WinCreateWindow(HWND_DESKTOP, InstanceClass, "", 0, 0, 0, 0, 0, 0, HWND_TOP, 0, nullptr, nullptr);
    if (hwnd == 0) {
        init->ulReturnCode = HMERR_LOAD_DLL;
        return 0;
    }
    // AddInstance files the instance under this handle, so it has to be set first.
    instance->hwnd = hwnd;
    help::AddInstance(std::move(instance));
    init->ulReturnCode = 0;
    return hwnd;
}

// Writes the folders separated by newlines and returns the length without the closing zero. Text
// that doesn't fit is cut: with cchMax 10, at most 9 bytes and the zero are written. A null name
// counts as a relative one.
ULONG WinQueryHelpLibraryPlaces(PCSZ pszHelpLibraryName, PSZ pszPlaces, ULONG cchMax)
{
    if (!pszPlaces || cchMax == 0)
        return 0;
    const QString file = QFile::decodeName(pszHelpLibraryName ? pszHelpLibraryName : "");
    const QStringList places = QFileInfo(file).isAbsolute() ? QStringList{QFileInfo(file).path()} : LibraryFolders();
    const QByteArray text = QFile::encodeName(places.join(QLatin1Char('\n')));
    const ULONG length = std::min<ULONG>(static_cast<ULONG>(text.size()), cchMax - 1);
    memcpy(pszPlaces, text.constData(), length);
    pszPlaces[length] = '\0';
    return length;
}

BOOL WinDestroyHelpInstance(HWND hwndHelpInstance)
{
    // Taking the instance out first means the WM_DESTROY sent by WinDestroyWindow finds nothing to
    // remove. The instance lives until this function returns, after its window is gone.
    std::unique_ptr<help::Instance> instance = help::RemoveInstance(hwndHelpInstance);
    if (!instance)
        return FALSE;
    WinDestroyWindow(hwndHelpInstance);
    return TRUE;
}

// A window is served directly by at most one instance, so a new association replaces the old. A
// zero help handle only removes it.
BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp)
{
    if (pmtest::ShouldFail("WinAssociateHelpInstance"))
        return FALSE;
    if (hwndApp == 0 || !WinIsWindow(0, hwndApp))
        return FALSE;
    if (hwndHelpInstance == 0) {
        help::Dissociate(hwndApp);
        return TRUE;
    }
    help::Instance* instance = help::FindInstance(hwndHelpInstance);
    if (!instance)
        return FALSE;
    // Done only after the new instance is known to exist, so a bad handle leaves the present
    // association as it was. It also clears the window wherever it was the active one.
    help::Dissociate(hwndApp);
    instance->associated.push_back(hwndApp);
    return TRUE;
}

// The search climbs through parents and owners, so a control or dialog gets the instance
// associated with a window above it.
HWND WinQueryHelpInstance(HWND hwndApp)
{
    help::Instance* instance = help::InstanceServing(hwndApp);
    return instance ? instance->hwnd : 0;
}
