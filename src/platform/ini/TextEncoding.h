#pragma once
// Conversions between the text encodings initialisation files come in and the UTF-8 used inside
// the program. Invalid input never fails: each bad unit becomes U+FFFD.

#include <string>
#include <string_view>

namespace tamblo {

enum class TextEncoding { Utf8, Utf16Le, Utf16Be, Gb18030 };

bool IsValidUtf8(std::string_view bytes);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Bytes of one encoded piece of text <-> UTF-8.
std::string DecodeText(std::string_view bytes, TextEncoding encoding);
std::string EncodeText(std::string_view utf8, TextEncoding encoding);

// Length in UTF-16 units of the longest prefix of utf8 that fits in maxUnits without splitting a
// character; returned as a byte count into utf8.
std::size_t Utf8PrefixForUnits(std::string_view utf8, std::size_t maxUnits);

}  // namespace tamblo
