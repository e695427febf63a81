#pragma once
// The compiled help library: one file of panels, each with an id, a title,
// its text in help markup (HelpMarkup.h) and its index keywords.
//
// Layout, all integers little-endian, all texts UTF-8 without terminator:
//
//   header, 32 bytes
//     0   8  magic 51 5A 48 4C 50 0D 0A 1A ("QZHLP", CR, LF, Ctrl+Z)
//     8   2  format version, major (1); a reader rejects any other major
//    10   2  format version, minor (0); additions that old readers may ignore
//    12   4  size of the whole file in bytes
//    16   4  CRC-32 (the zlib polynomial) of every byte after the header
//    20   4  number of panels, at least 1
//    24   2  id of the panel that explains the help viewer itself, or 0
//    26   6  zero
//   then one record per panel, in contents order:
//     2  panel id, 1 to 65535, unique
//     2  contents level, 1 (top) to 8; never deeper than one below the panel before
//     4  number of index keywords
//     string title, string body, then one string per keyword
//   where a string is a 4-byte byte count followed by that many bytes.
//
// Nothing follows the last record.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace help {

inline constexpr uint16_t LibraryVersionMajor = 1;
inline constexpr uint16_t LibraryVersionMinor = 0;
inline constexpr uint16_t MaxContentsLevel = 8;

struct Panel {
    uint16_t id = 0;
    uint16_t level = 1;
    std::string title;
    std::string body;
    std::vector<std::string> keywords;
};

struct Library {
    uint16_t usingHelpPanel = 0;
    std::vector<Panel> panels;

    const Panel* Find(uint32_t id) const;
};

std::string WriteLibrary(const Library& library);

// Accepts only a complete, undamaged library; otherwise leaves `library`
// untouched and says why in `error`.
bool ReadLibrary(std::string_view bytes, Library& library, std::string& error);

uint32_t Crc32(std::string_view bytes);
bool IsValidUtf8(std::string_view text);

}  // namespace help
