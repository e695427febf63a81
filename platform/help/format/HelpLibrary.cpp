/*
 * Converts a Library to and from its binary file form. WriteLibrary() appends header and panel
 * records to one string, then fills in the size and checksum once the records are complete.
 * ReadLibrary() goes the other way in stages: it settles the header, size and checksum before it
 * parses records through a Cursor, and it collects panels in a local Library that replaces the
 * caller's only after the last check. Crc32() serves both directions, so a change to it or to the
 * field order must keep writer and reader in step.
 */
#include "platform/help/format/HelpLibrary.h"

#include <array>
#include <set>

namespace help {

namespace {

constexpr std::string_view Magic("QZHLP\r\n\x1A", 8);
constexpr size_t HeaderSize = 32;
// The part of a panel record before its strings: id 2, level 2, keyword count 4. A string's own
// fixed part is its 4-byte length.
constexpr size_t PanelFixedSize = 8;
constexpr size_t StringFixedSize = 4;

// Shifting and masking fix the byte order whatever the machine's own: 0x1234 is written as 34 12.
void PutU16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Overwrites four bytes already present; `at + 4` must not exceed the string's size.
void SetU32(std::string& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutString(std::string& out, const std::string& s)
{
    PutU32(out, static_cast<uint32_t>(s.size()));
    out += s;
}

// Reads forward through the bytes; every read checks what is left first.
class Cursor {
public:
    // Holds only a view, so the bytes must outlive the cursor and every view that Bytes() hands
    // out.
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    size_t Left() const { return bytes_.size() - at_; }

    bool U16(uint16_t& v)
    {
        if (Left() < 2)
            return false;
        v = static_cast<uint16_t>(Byte(0) | (Byte(1) << 8));
        at_ += 2;
        return true;
    }

    bool U32(uint32_t& v)
    {
        if (Left() < 4)
            return false;
        v = Byte(0) | (Byte(1) << 8) | (Byte(2) << 16) | (Byte(3) << 24);
        at_ += 4;
        return true;
    }

    bool Bytes(size_t n, std::string_view& v)
    {
        // Compares with what is left rather than adding `n` to the position, so a huge length from
        // the file cannot wrap around.
        if (Left() < n)
            return false;
        v = bytes_.substr(at_, n);
        at_ += n;
        return true;
    }

    // A failure may leave the cursor past the length field; ReadLibrary() gives up at the first
    // failure, so the position no longer matters.
    bool Text(std::string& v)
    {
        uint32_t n = 0;
        std::string_view raw;
        if (!U32(n) || !Bytes(n, raw))
            return false;
        v.assign(raw);
        return true;
    }

private:
    // Going through unsigned char prevents sign extension: byte 0xFF gives 255, not a value with
    // all upper bits set. The 32-bit unsigned result also keeps the shift by 24 in U32() well
    // defined.
    uint32_t Byte(size_t i) const { return static_cast<unsigned char>(bytes_[at_ + i]); }

    std::string_view bytes_;
    size_t at_ = 0;
};

bool IsCleanText(const std::string& s)
{
    // A zero byte is valid UTF-8, so it needs a test of its own.
    return s.find('\0') == std::string::npos && IsValidUtf8(s);
}

}  // namespace

// Searches in order and returns a pointer into `panels`, good until that vector changes, or null.
// The id is 32 bits wide, so 65537 finds nothing instead of being cut down to 1.
const Panel* Library::Find(uint32_t id) const
{
    for (const Panel& panel : panels) {
        if (panel.id == id)
            return &panel;
    }
    return nullptr;
}

uint32_t Crc32(std::string_view bytes)
{
    // Built once, on the first call. Each entry is the effect of eight single-bit steps on one
    // byte value, so the loop below can take a whole byte at a time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count. Empty input gives 0, as the final
    // inversion undoes the start value.
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool IsValidUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t cp = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte's high bits tell how many continuation bytes follow, and its low bits
        // start the code point. For C3 A9, `extra` is 1 and `cp` starts at 3; A9 adds 0x29, giving
        // (3 << 6) | 0x29 = 0xE9.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        // The lead byte and its `extra` followers must all be present: E2 82 at the end leaves 2
        // bytes with `extra` 2 and is refused.
        if (text.size() - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Smallest code point that needs each length, indexed by `extra`; entry 0 is a placeholder
        // because ASCII was handled above. C0 80 decodes to 0, below 0x80, and is refused as
        // overlong; surrogates and values past 0x10FFFF fail too.
        static constexpr uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Writes what it is given without checking it; the rules on ids, levels and texts are enforced in
// ReadLibrary(). One panel titled "A" with body "Hi" and no keywords takes 32 + 8 + 5 + 6 = 51
// bytes.
std::string WriteLibrary(const Library& library)
{
    std::string out(Magic);
    PutU16(out, LibraryVersionMajor);
    PutU16(out, LibraryVersionMinor);
    PutU32(out, 0);  // size, set below
    PutU32(out, 0);  // checksum, set below
    PutU32(out, static_cast<uint32_t>(library.panels.size()));
    PutU16(out, library.usingHelpPanel);
    out.append(6, '\0');
    for (const Panel& panel : library.panels) {
        PutU16(out, panel.id);
        PutU16(out, panel.level);
        PutU32(out, static_cast<uint32_t>(panel.keywords.size()));
        PutString(out, panel.title);
        PutString(out, panel.body);
        for (const std::string& keyword : panel.keywords)
            PutString(out, keyword);
    }
    // Both values depend on the finished records, so nothing may be appended after this. Offset 12
    // follows the magic and two version fields; 16 follows the size.
    SetU32(out, 12, static_cast<uint32_t>(out.size()));
    SetU32(out, 16, Crc32(std::string_view(out).substr(HeaderSize)));
    return out;
}

bool ReadLibrary(std::string_view bytes, Library& library, std::string& error)
{
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    if (bytes.size() < HeaderSize || bytes.substr(0, Magic.size()) != Magic) {
        error = "not a help library";
        return false;
    }
    // The results of these reads can be ignored: the length check above guarantees the 24 bytes
    // they take, 2 + 2 + 4 + 4 + 4 + 2 + 6.
    Cursor header(bytes.substr(Magic.size(), HeaderSize - Magic.size()));
    uint16_t major = 0, minor = 0, usingHelp = 0;
    uint32_t size = 0, crc = 0, count = 0;
    std::string_view reserved;
    header.U16(major);
    header.U16(minor);
    header.U32(size);
    header.U32(crc);
    header.U32(count);
    header.U16(usingHelp);
    header.Bytes(6, reserved);
    // Tested before size and checksum, so a file of another major version is reported as
    // unsupported rather than as damaged. The minor version is not tested.
    if (major != LibraryVersionMajor) {
        error = "help library format " + std::to_string(major) + "." + std::to_string(minor) +
                " is not supported";
        return false;
    }
    if (size != bytes.size()) {
        error = size > bytes.size() ? "the help library is truncated" : "the help library has bytes after its end";
        return false;
    }
    if (crc != Crc32(bytes.substr(HeaderSize))) {
        error = "the help library is damaged (checksum)";
        return false;
    }
    if (reserved.find_first_not_of('\0') != std::string_view::npos) {
        error = "the help library header is damaged";
        return false;
    }
    if (count == 0) {
        error = "the help library holds no panels";
        return false;
    }

    Cursor body(bytes.substr(HeaderSize));
    // The smallest record is 16 bytes: 8 fixed and two empty strings of 4. With 160 bytes left, a
    // count above 10 is impossible, and refusing it here keeps reserve() from asking for absurd
    // amounts of memory.
    if (count > body.Left() / (PanelFixedSize + 2 * StringFixedSize)) {
        error = "the help library is damaged (panel count)";
        return false;
    }
    Library read;
    read.usingHelpPanel = usingHelp;
    read.panels.reserve(count);
    std::set<uint16_t> ids;
    uint16_t previousLevel = 0;
    for (uint32_t n = 0; n < count; ++n) {
        Panel panel;
        uint32_t keywordCount = 0;
        // The keyword count is tested last, when title and body are already consumed; each keyword
        // needs at least its 4-byte length, which bounds the resize below. The message gives the
        // record's position, since the id itself may not have been read.
        if (!body.U16(panel.id) || !body.U16(panel.level) || !body.U32(keywordCount) ||
            !body.Text(panel.title) || !body.Text(panel.body) || keywordCount > body.Left() / StringFixedSize) {
            error = "the help library is damaged (panel " + std::to_string(n + 1) + ")";
            return false;
        }
        panel.keywords.resize(keywordCount);
        for (std::string& keyword : panel.keywords) {
            if (!body.Text(keyword)) {
                error = "the help library is damaged (panel " + std::to_string(panel.id) + ")";
                return false;
            }
        }
        if (panel.id == 0 || !ids.insert(panel.id).second) {
            error = "the help library has a missing or repeated panel id " + std::to_string(panel.id);
            return false;
        }
        // `previousLevel` starts at 0, so the first panel must be at level 1. Levels 1, 2, 3, 1
        // pass, while 1, 3 fails because 3 exceeds 1 + 1; going back up may skip levels.
        if (panel.level < 1 || panel.level > MaxContentsLevel || panel.level > previousLevel + 1) {
            error = "panel " + std::to_string(panel.id) + " has a bad contents level";
            return false;
        }
        bool clean = IsCleanText(panel.title) && IsCleanText(panel.body);
        for (const std::string& keyword : panel.keywords)
            clean = clean && IsCleanText(keyword);
        if (!clean) {
            error = "panel " + std::to_string(panel.id) + " holds text that is not UTF-8";
            return false;
        }
        previousLevel = panel.level;
        read.panels.push_back(std::move(panel));
    }
    if (body.Left() != 0) {
        error = "the help library is damaged (bytes after the last panel)";
        return false;
    }
    // Has to wait until all ids are known, as the panel may stand anywhere in the file. Zero means
    // there is none.
    if (usingHelp != 0 && ids.count(usingHelp) == 0) {
        error = "the help library names a using-help panel it does not hold";
        return false;
    }
    // The only place the caller's library changes, which is why each failure above leaves it as it
    // was.
    library = std::move(read);
    return true;
}

}  // namespace help
