/*
 * Opens device contexts, either for information only or for a PDF document, and carries a document
 * through to its file. DevOpenDC enters a Device in the table under its handle, DevEscape starts
 * the document, adds pages and ends or aborts it, and DevCloseDC decides whether the file is kept.
 * The calls must come in that order: the target is replaced only at close, and only if the
 * document was ended and nothing failed on the way.
 */
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gpi/Surface.h"
#include "platform/pmdev.h"
#include "platform/pmdos.h"
#include "platform/pmtest.h"
#include "platform/text/Text.h"
#include "platform/win/Window.h"

namespace {

// The pixels of a screen, so that what is drawn for a window draws the same here.
constexpr int PixelsPerInch = 96;

// The order of the members matters: they are destroyed from the last to the first, so the painter
// goes before the writer it paints on, and the writer before the file it writes to.
struct Device {
    Surface surface;
    // Only a document has these.
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    bool started = false;
    bool ended = false;
    // Nothing clears this, so one failed page keeps the file from being committed even if later
    // calls succeed.
    bool failed = false;
    std::string target;  // the file the name stood for when it was opened
};

// Devices are held by pointer because CreateSurfaceDC is given the address of the surface inside,
// which must stay put when ownership moves into the table and out again.
std::unordered_map<HDC, std::unique_ptr<Device>>& Devices()
{
    static std::unordered_map<HDC, std::unique_ptr<Device>> devices;
    return devices;
}

Device* DeviceOf(HDC hdc)
{
    const auto found = Devices().find(hdc);
    return found == Devices().end() ? nullptr : found->second.get();
}

// Letter where the locale measures in inches or is Canada's, A4 elsewhere.
QPageSize LocalePaper()
{
    const QLocale locale;
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem
                        || locale.territory() == QLocale::Canada;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

// A document goes to a new file or over a regular one only: never into a
// device, a pipe, a socket or a folder, and never renamed over one.
bool TakesADocument(const char* path)
{
    FILESTATUS3 status{};
    const APIRET rc = DosQueryPathInfo(path, FIL_STANDARD, &status, sizeof status);
    return rc == ERROR_FILE_NOT_FOUND || (rc == NO_ERROR && status.attrFile == FILE_NORMAL);
}

bool OpenDocument(Device& device, const char* path)
{
    CHAR target[CCHMAXPATH * 4];
    if (!TakesADocument(path) || DosQueryPathInfo(path, FIL_QUERYFULLNAME, target, sizeof target) != NO_ERROR)
        return false;
    device.target = target;
    // QSaveFile writes to a temporary file and renames it on commit, so an existing document keeps
    // its contents until then. The resolved name is used here and again at close, so both concern
    // the same target.
    device.file = std::make_unique<QSaveFile>(QFile::decodeName(QByteArray(target)));
    if (!device.file->open(QIODevice::WriteOnly))
        return false;
    device.writer = std::make_unique<QPdfWriter>(device.file.get());
    device.writer->setResolution(PixelsPerInch);
    device.writer->setPageLayout(QPageLayout(LocalePaper(), QPageLayout::Portrait, QMarginsF()));
    device.writer->setCreator(QStringLiteral("Quizzle"));
    const QRectF millimetres = device.writer->pageLayout().fullRect(QPageLayout::Millimeter);
    // The surface gets the page's size in pixels: A4 is 210 by 297 mm, which at 96 per inch rounds
    // to 794 by 1123.
    device.surface.width = LONG(std::lround(millimetres.width() / 25.4 * PixelsPerInch));
    device.surface.height = LONG(std::lround(millimetres.height() / 25.4 * PixelsPerInch));
    return true;
}

}  // namespace

HDC DevOpenDC(HAB, LONG lType, PCSZ, LONG lCount, const DEVOPENSTRUC* pdopData, HDC)
{
    if (pmtest::ShouldFail("DevOpenDC")) {
        SetLastError(PMERR_CALL_FAILED);
        return 0;
    }
    auto device = std::make_unique<Device>();
    if (lType == OD_DIRECT) {
        // Two fields of the structure are read, so the caller must declare at least two.
        if (lCount < 2 || !pdopData || !pdopData->pszLogAddress || !pdopData->pszDriverName
            || std::strcmp(pdopData->pszDriverName, "PDF") != 0) {
            SetLastError(PMERR_INVALID_PARAMETER);
            return 0;
        }
        if (!OpenDocument(*device, pdopData->pszLogAddress)) {
            SetLastError(PMERR_CALL_FAILED);
            return 0;
        }
    } else if (lType != OD_INFO) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    const HDC hdc = CreateSurfaceDC(&device->surface);
    Devices().emplace(hdc, std::move(device));
    return hdc;
}

LONG DevEscape(HDC hdc, LONG lCode, LONG lInCount, PCSZ pbInData, LONG*, PSZ)
{
    Device* device = DeviceOf(hdc);
    if (!device)
        return DEVESC_ERROR;
    // An OD_INFO context has no writer, so no document escape applies to it.
    if (!device->writer)
        return DEVESC_NOTIMPLEMENTED;
    switch (lCode) {
    case DEVESC_STARTDOC:
        if (device->started)
            return DEVESC_ERROR;
        // Takes at most lInCount bytes and stops at a terminator: "Test" passed with a count of 10
        // gives a title of 4 bytes.
        if (pbInData && lInCount > 0)
            device->writer->setTitle(FromProgramText(pbInData, int(std::min<LONG>(lInCount, int(strnlen(pbInData, size_t(lInCount)))))));
        device->started = device->painter.begin(device->writer.get());
        if (!device->started) {
            device->failed = true;
            return DEVESC_ERROR;
        }
        // Lines, arcs and circles smooth, as on the screen.
        device->painter.setRenderHint(QPainter::Antialiasing);
        device->painter.setRenderHint(QPainter::TextAntialiasing);
        // The surface only borrows the painter. Each way of ending the document takes it back
        // before end(), so the surface is not left with a painter that has finished.
        device->surface.painter = &device->painter;
        return DEV_OK;
    case DEVESC_NEWFRAME:
        if (!device->started || device->ended)
            return DEVESC_ERROR;
        if (!device->writer->newPage()) {
            device->failed = true;
            return DEVESC_ERROR;
        }
        return DEV_OK;
    case DEVESC_ENDDOC:
    case DEVESC_ABORTDOC:
        if (!device->started || device->ended)
            return DEVESC_ERROR;
        device->surface.painter = nullptr;
        device->ended = true;
        if (!device->painter.end())
            device->failed = true;
        // The abort itself answers DEV_OK; its effect comes at DevCloseDC, which then discards the
        // file and returns DEV_ERROR.
        if (lCode == DEVESC_ABORTDOC)
            device->failed = true;
        return DEV_OK;
    default:
        return DEVESC_NOTIMPLEMENTED;
    }
}

LONG DevCloseDC(HDC hdc)
{
    auto& devices = Devices();
    const auto found = devices.find(hdc);
    if (found == devices.end())
        return DEV_ERROR;
    // Taken out of the table before the entry is erased, since erasing would destroy the Device
    // while DestroySurfaceDC and the steps below still need it.
    std::unique_ptr<Device> device = std::move(found->second);
    devices.erase(found);
    DestroySurfaceDC(hdc);
    if (!device->writer)
        return DEV_OK;
    // A document closed between its start and its end counts as failed. The painter still has to
    // finish before the writer is destroyed.
    if (device->started && !device->ended) {
        device->surface.painter = nullptr;
        device->painter.end();
        device->failed = true;
    }
    // The writer points at the file, so it goes before the file is committed or cancelled.
    device->writer.reset();
    // What took the name's place meanwhile is not renamed over either.
    const bool written =
        device->ended && !device->failed && TakesADocument(device->target.c_str()) && device->file->commit();
    // Also reached by a document that was opened but never started: ended is false, the old file
    // stays and the caller gets DEV_ERROR.
    if (!written)
        device->file->cancelWriting();
    return written ? DEV_OK : DEV_ERROR;
}
