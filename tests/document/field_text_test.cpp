// SPDX-License-Identifier: MIT
// The fields named in messages: in English exactly the model's words, for
// every field, inside a list and outside.

#include "app/document/field_text.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(FieldTextTest, EnglishIsTheModelsTextForEveryField) {
    // Every field the model names; past the last it has no name.
    for (int i = 0; orv::field_description(static_cast<orv::Field>(i), 0) != "the "; ++i) {
        const auto field = static_cast<orv::Field>(i);
        for (const std::size_t position : {0u, 2u})
            EXPECT_EQ(orv::doc::FieldText(field, position).toStdString(), orv::field_description(field, position))
                << "field " << i << " at " << position;
        EXPECT_EQ(orv::doc::FieldTooLongText(field).toStdString(), orv::field_too_long_message(field)) << "field " << i;
    }
}

}  // namespace
}  // namespace orv::test
