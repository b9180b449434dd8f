/*
 * Reads fields one after another, straight from the stream's buffer by way of Peek and Get. Each
 * read skips leading blanks and breaks, collects the field's characters, takes the separator after
 * them and counts the field. A failure stops where it is noticed: Ended or Fail sets the problem
 * text and returns false, and characters already taken are not put back.
 */
#include "platform/fields.h"

#include <cstddef>
#include <limits>
#include <streambuf>
#include <string_view>

namespace platform {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

bool IsBlank(int c) {
    return c == ' ' || c == '\t';
}
bool IsBreak(int c) {
    return c == '\r' || c == '\n';
}
bool EndsText(int c) {
    return c == kEnd || c == ',' || IsBreak(c);
}

enum class NumberCheck { Whole, NotWhole, TooLarge, TooSmall };

// Sets the value only when the result is Whole. One sign may lead, so "+5" is 5, while an empty
// token or a sign alone is NotWhole.
NumberCheck ParseInteger(const std::string& token, std::int16_t& value) {
    std::size_t at = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (!token.empty() && (token[0] == '-' || token[0] == '+')) at = 1;
    if (at == token.size()) return NumberCheck::NotWhole;
    // Capped so that a long run of digits cannot overflow; anything past the cap is out of
    // range anyway.
    long magnitude = 0;
    for (; at < token.size(); ++at) {
        const char c = token[at];
        if (c < '0' || c > '9') return NumberCheck::NotWhole;
        // The cap is tested before the digit is added, so the magnitude can reach 1000009 at most,
        // which a 32-bit long holds. Characters past the cap must still be digits.
        if (magnitude <= 100000) magnitude = magnitude * 10 + (c - '0');
    }
    // The sign goes on before the range is checked, as the range is lopsided: -32768 passes, 32768
    // is TooLarge.
    const long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int16_t>::max()) return NumberCheck::TooLarge;
    if (signedValue < std::numeric_limits<std::int16_t>::min()) return NumberCheck::TooSmall;
    value = static_cast<std::int16_t>(signedValue);
    return NumberCheck::Whole;
}

}  // namespace

FieldReader::FieldReader(std::istream& in) : in_(in) {
    SkipByteOrderMark();
}

// Many editors write a UTF-8 byte-order mark at the start of a text file. The bytes of a
// start that only looks like one are kept and read as the first field's.
void FieldReader::SkipByteOrderMark() {
    static constexpr char kMark[] = "\xEF\xBB\xBF";
    std::streambuf* buffer = in_.rdbuf();
    if (!buffer) return;
    for (const char byte : std::string_view(kMark)) {
        // The buffer gives bytes as 0 to 255, while a plain char may be negative. For the bytes EF
        // BB 41 the loop stops at 41 with the first two in pending_, where Peek and Get find them
        // first.
        if (buffer->sgetc() != static_cast<unsigned char>(byte)) return;
        pending_.push_back(static_cast<char>(buffer->sbumpc()));
    }
    pending_.clear();
}

int FieldReader::Peek() {
    // Made unsigned first, or a byte FF could come out as -1 and pass for the end of the text.
    if (!pending_.empty()) return static_cast<unsigned char>(pending_.front());
    std::streambuf* buffer = in_.rdbuf();
    return buffer ? buffer->sgetc() : kEnd;
}

int FieldReader::Get() {
    if (!pending_.empty()) {
        const int c = static_cast<unsigned char>(pending_.front());
        pending_.erase(0, 1);
        return c;
    }
    std::streambuf* buffer = in_.rdbuf();
    return buffer ? buffer->sbumpc() : kEnd;
}

void FieldReader::SkipSpaceAndBreaks() {
    while (IsBlank(Peek()) || IsBreak(Peek())) Get();
}

void FieldReader::SkipSeparator() {
    while (IsBlank(Peek())) Get();
    const int c = Peek();
    // At most one separator is taken. In "1,,2" the second comma stays, so ReadText gives an empty
    // field there and ReadInteger fails.
    if (c == ',' || c == '\n') {
        Get();
    } else if (c == '\r') {
        Get();
        if (Peek() == '\n') Get();
    }
}

bool FieldReader::ReadQuoted(std::string& text) {
    Get();
    for (int c = Get(); c != '"'; c = Get()) {
        if (c == kEnd) return Fail("has no closing quote");
        // Tested before the character is added, so a field of exactly kLongestField characters
        // still passes.
        if (text.size() == kLongestField) return Fail("is too long");
        text.push_back(static_cast<char>(c));
    }
    return true;
}

// Leaves the character that ended the field for SkipSeparator. With blankEnds "12 7" is two
// numbers; without it "a b ," is the one text "a b".
bool FieldReader::ReadUnquoted(std::string& text, bool blankEnds) {
    for (int c = Peek(); !EndsText(c) && !(blankEnds && IsBlank(c)); c = Peek()) {
        if (text.size() == kLongestField) return Fail("is too long");
        text.push_back(static_cast<char>(Get()));
    }
    while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) text.pop_back();
    return true;
}

bool FieldReader::ReadText(std::string& text) {
    SkipSpaceAndBreaks();
    if (Peek() == kEnd) return Ended();
    std::string field;
    const bool read = Peek() == '"' ? ReadQuoted(field) : ReadUnquoted(field, false);
    if (!read) return false;
    SkipSeparator();
    ++fieldsRead_;
    text = std::move(field);
    return true;
}

bool FieldReader::ReadInteger(std::int16_t& value) {
    SkipSpaceAndBreaks();
    if (Peek() == kEnd) return Ended();
    std::string token;
    if (!ReadUnquoted(token, true)) return false;
    switch (ParseInteger(token, value)) {
        case NumberCheck::NotWhole:
            return Fail("is not a whole number");
        case NumberCheck::TooLarge:
            return Fail("is too large");
        case NumberCheck::TooSmall:
            return Fail("is too small");
        case NumberCheck::Whole:
            break;
    }
    SkipSeparator();
    ++fieldsRead_;
    return true;
}

bool FieldReader::Ended() {
    endedEarly_ = true;
    problem_ = fieldsRead_ == 0 ? "is empty" : "ends after field " + std::to_string(fieldsRead_);
    return false;
}

bool FieldReader::Fail(const std::string& what) {
    endedEarly_ = false;
    // The field being read is not counted yet: after 11 good ones this says "field 12".
    problem_ = "field " + std::to_string(fieldsRead_ + 1) + " " + what;
    return false;
}

std::string WriteIntegerLine(const std::vector<int>& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(values[i]);
    }
    return line + "\r\n";
}

}  // namespace platform
