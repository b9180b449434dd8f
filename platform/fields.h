// The field syntax of the program's text files: fields separated by commas or line breaks
// (CR LF, LF or CR); a number also ends at a blank; blanks and line breaks before a field are
// skipped; a text field may be quoted and then holds commas and blanks. The line structure
// carries no meaning: only the order of the fields counts. No Qt here.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace platform {

class FieldReader {
public:
    explicit FieldReader(std::istream& in);

    // Each reads the next field. On failure it returns false and Problem() says what was
    // wrong ("the file ends before field 12", "field 12 is not a whole number").
    bool ReadText(std::string& text);
    bool ReadInteger(std::int16_t& value);

    int FieldsRead() const { return fieldsRead_; }
    const std::string& Problem() const { return problem_; }

private:
    int Peek();
    int Get();
    void SkipSpaceAndBreaks();
    void SkipSeparator();
    bool Fail(const std::string& what);

    std::istream& in_;
    int fieldsRead_ = 0;
    std::string problem_;
};

// One line of decimal values separated by commas and ended by CR LF.
std::string WriteIntegerLine(const std::vector<int>& values);

}  // namespace platform
