// The fields named in messages: in English exactly the model's words, for
// every field, inside a list and outside.

#include "app/document/field_text.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(FieldTextTest, EnglishIsTheModelsTextForEveryField) {
    for (int i = 0; i <= static_cast<int>(orv::Field::email_address); ++i) {
        const auto field = static_cast<orv::Field>(i);
        for (const std::size_t position : {0u, 2u})
            EXPECT_EQ(orv::doc::FieldText(field, position).toStdString(), orv::field_description(field, position))
                << "field " << i << " at " << position;
        EXPECT_EQ(orv::doc::FieldTooLongText(field).toStdString(), orv::field_too_long_message(field))
            << "field " << i;
    }
}

}  // namespace
}  // namespace orv::test
