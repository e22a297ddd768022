#include "platform/TextFile.h"

#include "core/TextLines.h"
#include "platform/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::vector<std::string> SplitLines(std::string_view text) {
    return core::SplitTextLines(text);
}

std::string JoinLines(const std::vector<std::string>& lines, bool finalLineEnd) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (finalLineEnd || i + 1 < lines.size()) out += "\r\n";
    }
    return out;
}

std::string ReadFileBytes(const std::string& path, std::int64_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw FileError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw FileError("Cannot read file \"" + path + "\". " + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw FileRefused(core::FileRefusal::NotRegularFile, maxBytes);
    if (st.st_size > maxBytes) throw FileRefused(core::FileRefusal::TooLarge, maxBytes);
    std::string bytes;
    try {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw FileError("Cannot read file \"" + path + "\". " + std::strerror(errno));
            }
            if (n == 0) break;
            // The size can grow while it is read.
            if (static_cast<std::int64_t>(bytes.size()) + n > maxBytes)
                throw FileRefused(core::FileRefusal::TooLarge, maxBytes);
            bytes.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        throw FileRefused(core::FileRefusal::OutOfMemory, maxBytes);
    }
    return bytes;
}

std::vector<std::string> ReadTextLines(const std::string& path, std::int64_t maxBytes) {
    const std::string bytes = ReadFileBytes(path, maxBytes);
    try {
        return SplitLines(bytes);
    } catch (const std::bad_alloc&) {
        throw FileRefused(core::FileRefusal::OutOfMemory, maxBytes);
    }
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> temp = WriteTempBeside(path, bytes);
    auto failed = [&](int e) {
        return FileError("Cannot write file \"" + path + "\". " + std::strerror(e),
                         std::strerror(e));
    };
    if (!temp) throw failed(errno);
    if (::rename(temp->c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp->c_str());
        throw failed(e);
    }
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Code points of bytes 0x80..0xFF in code page 1251 (0x98 is unassigned).
constexpr char16_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        if (b < 0x80)
            out += static_cast<char>(b);
        else if (kHigh[b - 0x80] != 0)
            AppendUtf8(out, kHigh[b - 0x80]);
        else
            out += '?';
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view text, bool* lossy) {
    std::string out;
    if (lossy) *lossy = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t cp;
        int len;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            cp = 0xFFFD;
            len = 1;
        }
        if (i + len > text.size()) {
            cp = 0xFFFD;
            len = 1;
        } else {
            for (int k = 1; k < len; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        }
        i += len;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 128; ++k)
            if (kHigh[k] == cp) {
                found = k;
                break;
            }
        if (found < 0) {
            out += '?';
            if (lossy) *lossy = true;
        } else {
            out += static_cast<char>(0x80 + found);
        }
    }
    return out;
}

} // namespace platform
