#include "model/ModelState.h"

#include <gtest/gtest.h>

// The one instance is a default record; other tests reuse it, so the start
// is checked on a record made the same way.
TEST(ModelStateTest, StartsWithZerosAndEmptyTexts)
{
    const ModelStateRecord start {};
    EXPECT_EQ(start.ChemicalType, 0);
    EXPECT_EQ(start.SaveCount, 0);
    EXPECT_TRUE(start.VersionText.empty());
    EXPECT_EQ(start.ZValues[1][2], 0.0);
    EXPECT_EQ(start.GValues[15], 0.0f);
    EXPECT_EQ(start.ResponseTimesSedimentY[17], 0.0f);
    EXPECT_EQ(sizeof(start.PartitionCoefficientsLPerKg) / sizeof(float), 7u * 3u);
}
