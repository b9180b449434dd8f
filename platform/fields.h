// The field syntax of the program's text files: fields separated by commas or line breaks
// (CR LF, LF or CR); a number also ends at a blank; blanks and line breaks before a field are
// skipped; a text field may be quoted and then holds commas and blanks. The line structure
// carries no meaning: only the order of the fields counts. A UTF-8 byte-order mark at the
// start is skipped. The reader pulls only the characters it needs, so a huge or damaged file
// costs no more than its first fields. No Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace platform {

// The longest field read, in characters: far above any real field, it stops a file of garbage
// with no separators from being read into memory whole.
inline constexpr std::size_t kLongestField = 4096;

class FieldReader {
  public:
    explicit FieldReader(std::istream& in);

    // Each reads the next field. On failure it returns false, leaves the value alone and
    // Problem() says what was wrong: "ends after field 300" (or "is empty") when the text ran
    // out, to follow the file's name, and EndedEarly() is then true; otherwise a phrase about
    // the field ("field 12 is not a whole number", "field 12 is too large", "field 12 is too
    // long", "field 12 has no closing quote").
    bool ReadText(std::string& text);
    bool ReadInteger(std::int16_t& value);

    int FieldsRead() const { return fieldsRead_; }
    const std::string& Problem() const { return problem_; }
    bool EndedEarly() const { return endedEarly_; }

  private:
    void SkipByteOrderMark();
    int Peek();
    int Get();
    void SkipSpaceAndBreaks();
    void SkipSeparator();
    bool ReadQuoted(std::string& text);
    bool ReadUnquoted(std::string& text, bool blankEnds);
    bool Ended();
    bool Fail(const std::string& what);

    std::istream& in_;
    std::string pending_;  // bytes taken from the stream that are still to be read
    int fieldsRead_ = 0;
    bool endedEarly_ = false;
    std::string problem_;
};

// One line of decimal values separated by commas and ended by CR LF.
std::string WriteIntegerLine(const std::vector<int>& values);

}  // namespace platform
