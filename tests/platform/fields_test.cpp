/*
 * Feeds short texts to a FieldReader and checks the fields, the count and the problem text it
 * gives back. The tables give each row a fresh stream and reader, because a reader carries its
 * place and its field number from call to call. A failed read returns false, leaves the caller's
 * value alone and explains itself through Problem(), while EndedEarly() tells the end of the text
 * from bad content. The last test writes a line with WriteIntegerLine and reads it back.
 */
#include "platform/fields.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

using platform::FieldReader;

namespace {

// Reads until the first failure, whatever its cause; the caller can ask the reader about that. The
// limit of 20 values, above what the cases hold, makes a reader that never fails give a wrong
// result instead of hanging the test.
std::vector<int> ReadAllIntegers(FieldReader& reader) {
    std::vector<int> values;
    std::int16_t value = 0;
    while (values.size() < 20 && reader.ReadInteger(value)) values.push_back(value);
    return values;
}

std::vector<std::string> ReadAllTexts(FieldReader& reader) {
    std::vector<std::string> texts;
    std::string text;
    while (texts.size() < 20 && reader.ReadText(text)) texts.push_back(text);
    return texts;
}

// An endless source of one character that counts what it hands out, standing in for a
// huge file that holds no separator at all.
class EndlessSource : public std::streambuf {
  public:
    explicit EndlessSource(char fill) { block_.assign(512, fill); }
    std::size_t handedOut() const { return handedOut_; }

  protected:
    // Called when the characters of the block are used up: it hands out the same 512 again and
    // never reports an end. The count grows by whole blocks, so it includes characters handed out
    // but not yet read.
    int_type underflow() override {
        handedOut_ += block_.size();
        setg(block_.data(), block_.data(), block_.data() + block_.size());
        return traits_type::to_int_type(block_[0]);
    }

  private:
    std::string block_;
    std::size_t handedOut_ = 0;
};

}  // namespace

TEST(FieldReader, ReadsNumbersWhateverSeparatesThem) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> values;
    };
    // A blank or a line break ends a number just as a comma does. A run of blanks, or a comma with
    // a line break after it, is one separator, so 1,\r\n2 gives two fields and no empty one
    // between them.
    const Case cases[] = {
        {"commas", "1,2,3", {1, 2, 3}},
        {"CR LF line breaks", "1\r\n2\r\n3\r\n", {1, 2, 3}},
        {"LF line breaks", "1\n2\n3", {1, 2, 3}},
        {"CR line breaks", "1\r2\r3\r", {1, 2, 3}},
        {"blanks alone", "1 2   3", {1, 2, 3}},
        {"blanks and tabs around commas", "\t1 ,\t2 , 3 ", {1, 2, 3}},
        {"a comma before a line break counts once", "1,\r\n2,\n3,\r", {1, 2, 3}},
        {"empty lines before a field", "\r\n\r\n1\n\n\r2\r\n\r\n3", {1, 2, 3}},
        {"signs and the ends of the 16-bit range", "-32768,+32767,-0", {-32768, 32767, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        FieldReader reader(in);
        EXPECT_EQ(ReadAllIntegers(reader), c.values);
        EXPECT_EQ(reader.FieldsRead(), static_cast<int>(c.values.size()));
        // The loop stopped on a read past the last field, which counts as ending early even when
        // the text closes with a line break.
        EXPECT_TRUE(reader.EndedEarly());
    }
}

TEST(FieldReader, SkipsAByteOrderMarkAtTheStartOnly) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> texts;
    };
    // Kept as a string of its own and joined with +: inside one literal, the escape \xBF followed
    // by dad would take d, a and d as further hex digits.
    const std::string mark = "\xEF\xBB\xBF";
    const Case cases[] = {
        {"before a word", mark + "dad,sad", {"dad", "sad"}},
        {"before a quoted word", mark + "\"a, b\",c", {"a, b", "c"}},
        {"before a line break", mark + "\r\nx", {"x"}},
        {"alone", mark, {}},
        {"the first two bytes of one are kept", "\xEF\xBBx,y", {"\xEF\xBBx", "y"}},
        {"one byte of one is kept", "\xEF,y", {"\xEF", "y"}},
        {"one later in the file is kept", "x," + mark + "y", {"x", mark + "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        FieldReader reader(in);
        EXPECT_EQ(ReadAllTexts(reader), c.texts);
    }
    std::istringstream numbers(mark + "1,2");
    FieldReader reader(numbers);
    EXPECT_EQ(ReadAllIntegers(reader), (std::vector<int>{1, 2}));
}

TEST(FieldReader, NamesTheFieldThatIsNotANumber) {
    struct Case {
        const char* name;
        const char* text;
        int goodFields;
        const char* problem;
        bool endedEarly;
    };
    // The goodFields are read first, and the next read must fail with this problem. In 1,,3 the
    // reader takes 1, then finds field 2 empty and names it. In 1,2, nothing follows the last
    // comma, so the text ends after field 2 and there is no bad field 3.
    const Case cases[] = {
        {"empty field between commas", "1,,3", 1, "field 2 is not a whole number", false},
        {"letters after digits", "12abc", 0, "field 1 is not a whole number", false},
        {"a sign alone", "1,-", 1, "field 2 is not a whole number", false},
        {"a decimal point", "4\r\n1.5", 1, "field 2 is not a whole number", false},
        {"a quoted number", "\"7\"", 0, "field 1 is not a whole number", false},
        {"far too large", "1,70000", 1, "field 2 is too large", false},
        {"one above the range", "32768", 0, "field 1 is too large", false},
        {"one below the range", "-32769", 0, "field 1 is too small", false},
        {"digits that would overflow any integer", "99999999999999999999999999", 0,
         "field 1 is too large", false},
        {"the text runs out", "1,2", 2, "ends after field 2", true},
        {"a trailing comma", "1,2,", 2, "ends after field 2", true},
        {"nothing but blanks and line breaks", " \r\n \t\n", 0, "is empty", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        FieldReader reader(in);
        std::int16_t value = 0;
        for (int i = 0; i < c.goodFields; ++i) ASSERT_TRUE(reader.ReadInteger(value));
        value = 555;
        EXPECT_FALSE(reader.ReadInteger(value));
        EXPECT_EQ(value, 555) << "a failed read leaves the value alone";
        EXPECT_EQ(reader.Problem(), c.problem);
        EXPECT_EQ(reader.EndedEarly(), c.endedEarly);
        EXPECT_EQ(reader.FieldsRead(), c.goodFields);
    }
}

TEST(FieldReader, ReadsTextQuotedOrNot) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> fields;
    };
    // Text differs from numbers in two ways. Blanks inside it belong to it, so 12 34 is one field,
    // and an empty field is a good value, so a,,"",b gives four.
    const Case cases[] = {
        {"quoted text holds a comma", "\"salt, pepper\",cat", {"salt, pepper", "cat"}},
        {"quoted text holds blanks and a line break", "\" a\r\nb \"\r\ndog", {" a\r\nb ", "dog"}},
        {"unquoted text keeps inner blanks", "ice cream,x", {"ice cream", "x"}},
        {"unquoted text loses blanks at both ends", "  dad  ,\tglass \r\n", {"dad", "glass"}},
        {"a blank does not end text", "12 34,x", {"12 34", "x"}},
        {"empty fields", "a,,\"\",b", {"a", "", "", "b"}},
        {"line breaks of every kind", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        FieldReader reader(in);
        EXPECT_EQ(ReadAllTexts(reader), c.fields);
    }
}

TEST(FieldReader, MixesTextAndNumbers) {
    std::istringstream in("\"a, b\" , 5\r\n-6 7,word\r\n");
    FieldReader reader(in);
    std::string text;
    std::int16_t a = 0, b = 0, c = 0;
    ASSERT_TRUE(reader.ReadText(text));
    ASSERT_TRUE(reader.ReadInteger(a));
    // The blank after -6 ends the number, so 7 is the next field though no comma stands between
    // them.
    ASSERT_TRUE(reader.ReadInteger(b));
    ASSERT_TRUE(reader.ReadInteger(c));
    EXPECT_EQ(text, "a, b");
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, -6);
    EXPECT_EQ(c, 7);
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, "word");
    EXPECT_EQ(reader.FieldsRead(), 5);
}

TEST(FieldReader, RefusesAQuoteThatIsNeverClosed) {
    std::istringstream in("cat,\"dog\r\nbird");
    FieldReader reader(in);
    std::string text;
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_FALSE(reader.ReadText(text));
    EXPECT_EQ(text, "cat");
    EXPECT_EQ(reader.Problem(), "field 2 has no closing quote");
    // The stream did run out, inside the quotes, yet this is reported as bad content and not as an
    // early end.
    EXPECT_FALSE(reader.EndedEarly());
}

TEST(FieldReader, RefusesAFieldLongerThan4096Characters) {
    struct Case {
        const char* name;
        std::string text;
        bool asNumber;
        bool good;
    };
    // The limit counts the characters of the field without its separator. It comes before the
    // range check: 5000 digits are too long, while the shorter row of nines in the earlier test is
    // too large.
    const Case cases[] = {
        {"text of exactly 4096", std::string(4096, 'a') + ",b", false, true},
        {"text of 4097", std::string(4097, 'a') + ",b", false, false},
        {"quoted text of 5000", "\"" + std::string(5000, 'a') + "\"", false, false},
        {"a number of 5000 digits", std::string(5000, '1'), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        FieldReader reader(in);
        std::string text;
        std::int16_t value = 0;
        const bool read = c.asNumber ? reader.ReadInteger(value) : reader.ReadText(text);
        EXPECT_EQ(read, c.good);
        if (!c.good) {
            EXPECT_EQ(reader.Problem(), "field 1 is too long");
        }
    }
}

TEST(FieldReader, StopsEarlyInAnEndlessFieldOfGarbage) {
    for (const bool asNumber : {false, true}) {
        SCOPED_TRACE(asNumber ? "number" : "text");
        EndlessSource source('x');
        std::istream in(&source);
        FieldReader reader(in);
        std::string text;
        std::int16_t value = 0;
        EXPECT_FALSE(asNumber ? reader.ReadInteger(value) : reader.ReadText(text));
        EXPECT_EQ(reader.Problem(), "field 1 is too long");
        // 4097 characters are enough to refuse the field, and they take nine blocks of 512, or
        // 4608 characters. The bound of 8192 leaves room for some reading ahead.
        EXPECT_LT(source.handedOut(), 8192u);
    }
}

TEST(WriteIntegerLine, WritesOneLineTheReaderReadsBack) {
    struct Case {
        const char* name;
        std::vector<int> values;
        const char* line;
    };
    const Case cases[] = {
        {"settings", {1, 0, 0, 1, 1}, "1,0,0,1,1\r\n"},
        {"signed and wide values", {-32768, 2, 32767}, "-32768,2,32767\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = platform::WriteIntegerLine(c.values);
        EXPECT_EQ(line, c.line);
        std::istringstream in(line);
        FieldReader reader(in);
        // The round trip holds for values that fit 16 bits; the reader refuses wider ones.
        EXPECT_EQ(ReadAllIntegers(reader), c.values);
    }
}
