/*
 * Two tables drive two predicates of the store: whether a text opens as a record, judged by its
 * first character past blanks, and whether a stored value can be read back.
 */
#include <gtest/gtest.h>

#include "engine/storage/record.h"

namespace qs {
namespace {

TEST(RecordTest, ATextOpensAsARecordWhereItsFirstCharacterPastBlanksBeginsAnObjectOrAList) {
    const struct {
        const char* text;
        bool opens;
    } cases[] = {
        // A blank text opens as none: it reads as no record, in the save and in either copy.
        {"", false},   {" \t\r\n", false}, {"{}", true},    {"[1,", true},   {"\n\t {\"cut", true},
        {"42", false}, {"\"{}\"", false},  {"x[1]", false}, {"null", false},
    };
    for (const auto& [text, opens] : cases) EXPECT_EQ(detail::OpensAsRecord(text), opens) << '"' << text << '"';
}

// Only a string that opens as a record is put to the proof: "plain" and the empty text read as
// ordinary strings, while `{"cut` opens an object that never closes and so fails.
TEST(RecordTest, AStoredValueReadsUnlessItsTextOpensAsARecordAndIsNone) {
    const struct {
        PrefValue value;
        bool reads;
    } cases[] = {
        {7, true},
        {1.5f, true},
        {std::string(""), true},
        {std::string("plain"), true},
        {std::string("{}"), true},
        {std::string(" [1]"), true},
        {std::string("{\"cut"), false},
        {std::string("[1,"), false},
    };
    for (const auto& [value, reads] : cases) EXPECT_EQ(detail::ReadsAsStored(value), reads);
}

}  // namespace
}  // namespace qs
